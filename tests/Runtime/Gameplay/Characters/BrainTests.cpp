/*
 * Runs a small brain whose states write to one shared string, so that the order of entries, exits
 * and finished processes can be compared as text.
 */
#include "Engine/Core/Container.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Characters/FSM/CharacterFSMBase.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

/// Writes its name into the diary: upper case on entry, lower case on exit, and "!" after a second in the state.
template <char NAME>
class Diarist final : public UnitState<std::string> {
public:
    using UnitState::UnitState;

    void OnEnter() override {
        _unit += NAME;
        StartProcess(RingAsync());
    }
    void OnExit() override { _unit += static_cast<char>(std::tolower(NAME)); }

private:
    Task<> RingAsync() {
        co_await Delay(1);
        _unit += '!';
    }
};

class DiaryBrain final : public CharacterFSMBase {
public:
    DiaryBrain(IObjectResolver& resolver, std::string& diary) : CharacterFSMBase(resolver) {
        BuildStates<Diarist<'A'>, Diarist<'B'>>(diary);
    }
};

class BrainTest : public EngineTest {
protected:
    Container container;
    std::string diary;
    DiaryBrain brain{container, diary};
};

TEST_F(BrainTest, LeavingAStateStopsItsProcessesEvenWhenItIsEnteredAgain) {
    brain.OnEnter();
    Play(0.6f);
    brain.SwitchState<Diarist<'B'>>();
    Play(0.6f);
    brain.SwitchState<Diarist<'B'>>();
    Play(0.6f);
    // B was first entered 1.2 seconds ago, so a process left over from that entry would have
    // written its "!" by now; the one from the second entry is 0.6 seconds old.
    EXPECT_EQ(diary, "AaBbB");
    Play(0.6f);
    EXPECT_EQ(diary, "AaBbB!");
}

TEST_F(BrainTest, AnUnknownStateLeavesItBlankUntilItIsReset) {
    brain.OnEnter();
    brain.SwitchState<Diarist<'C'>>();
    // C is not among the built states: A is left, which writes "a", and with no state current
    // neither the update nor the exit adds anything.
    brain.OnUpdate();
    brain.OnExit();
    EXPECT_EQ(diary, "Aa");
    brain.Reset();
    brain.OnEnter();
    EXPECT_EQ(diary, "AaA");
}

} // namespace

} // namespace fenceline
