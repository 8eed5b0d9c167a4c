#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/TypeId.h"

namespace fenceline {

// The steps that introduce a part of the game, which stays hidden until its step is recorded.
class PressSpeedUpButtonStep;
class ShowFirstQuestStep;
class UseMissileSkillStep;

namespace TutorialConst {
/// The slow motion in which a step waits for the player.
inline constexpr float MIN_TIMESCALE = 0.001f;

namespace Msg {
inline constexpr std::string_view TAP_HERE = "Tap here";
inline constexpr std::string_view DRAG = "Drag";
} // namespace Msg
} // namespace TutorialConst

class ITutorialInfo {
public:
    virtual ~ITutorialInfo() = default;
    virtual bool IsAllTutorialCompleted() const = 0;
};

/// Steps are known by their class names, which is also how the save file lists them.
class ITutorialService : public ITutorialInfo {
public:
    virtual bool IsRunning() const = 0;
    virtual void CompletedAllTutors() = 0;
    virtual void TryStartTutorials() = 0;
    /// Cuts the tutorial off and restores screen, time and input.
    virtual void StopForce() = 0;

    template <class Step>
    bool IsTutorCompleted() const {
        return IsStepRecorded(TypeOf<Step>()->name);
    }

    template <class Step>
    bool IsAllTutorCompletedIncludingStep() const {
        return AreStepsRecordedUpTo(TypeOf<Step>()->name);
    }

    template <class Step>
    Task<> TryShowNonMainTutorial() {
        return ShowNonMainStep(TypeOf<Step>()->name);
    }

    Event<> AllTutorialsCompletedEvent;
    Event<> TutorialStepCompletedEvent;

private:
    virtual bool IsStepRecorded(std::string_view step) const = 0;
    virtual bool AreStepsRecordedUpTo(std::string_view step) const = 0;
    virtual Task<> ShowNonMainStep(std::string_view step) = 0;
};

} // namespace fenceline
