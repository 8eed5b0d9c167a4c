/*
 * Checks tweens and sequences on the engine's clock: when start values are read, which callbacks
 * run, and how a tween ends. Note returns a callback that adds a word to the journal, so the
 * journal shows both the order and the number of calls. Await does the same once a tween lets go
 * of its waiter.
 */
#include "Engine/Core/Waits.h"
#include "Engine/Tween/Tweens.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using testing::ElementsAre;

struct TweenTest : EngineTest {
    Tween::Callback Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    Task<> Await(Tween tween) {
        co_await tween;
        journal.emplace_back("awaited");
    }

    SceneObject& object = SceneObject::Create("target");
    Transform& target = object.GetTransform();
    std::vector<std::string> journal;
};

TEST_F(TweenTest, TakesItsStartValueLateAndEndsExactly) {
    const Tween tween =
        Tweens::Move(target, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("done")).OnKill(Note("killed"));
    // Moved during the delay, so the tween must start from 2: half way through it is at 2 + 8 *
    // 0.75 = 8.
    target.SetPosition({2, 0, 0});
    Play(1);
    EXPECT_NEAR(target.Position().x, 8, 0.01f); // Out-quad is three quarters there at half time.
    Play(1);
    EXPECT_EQ(target.Position().x, 10);
    // The finished tween has already been killed; neither call may run a callback again.
    tween.Kill();
    tween.Complete();
    EXPECT_THAT(journal, ElementsAre("done", "killed"));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenAndReleasesWhoeverAwaitsIt) {
    const Owner waiter;
    waiter.StartTask(Await(Tweens::Move(target, UP, 1).OnComplete(Note("done"))));
    Play(0.2f);
    // The waiter must be released although the tween was cut short, and OnComplete must stay
    // silent.
    object.Destroy();
    Step();
    const Vector3 last = target.Position();
    Play(2);
    EXPECT_EQ(target.Position(), last);
    EXPECT_THAT(journal, ElementsAre("awaited"));
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCallbacks) {
    const Tween loop = Sequence{object}
                           .AppendCallback(Note("first"))
                           .Append(Tweens::Move(target, RIGHT, 0.5f))
                           .Join(Tweens::Scale(target, 2, 0.25f))
                           .Append(Tweens::Move(target, UP, 0.5f))
                           .AppendCallback(Note("last"))
                           .SetLoops(Tween::FOREVER);
    // A round lasts 1 second because the scaling runs beside the first move. At 1.25 the second
    // round is half way through that move, starting again from the origin.
    Play(1.25f);
    EXPECT_THAT(target.Position(), IsNear(RIGHT * 0.75f, 0.01f));
    EXPECT_THAT(journal, ElementsAre("first", "last", "first"));
    Tween::KillAll();
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTest, AKeptTweenCanBeReplayedOnTheUnscaledClock) {
    Time::SetScale(0);
    const Tween punch = Tweens::PunchScale(target, Vector3{1}, 0.3f, 2)
                            .SetUnscaledTime()
                            .SetAutoKill(false)
                            .OnComplete(Note("done"))
                            .Pause();
    // With the scale at zero and the tween paused, nothing may play yet.
    Play(1);
    for (int hit = 0; hit < 2; ++hit) {
        punch.Restart();
        // Half of 0.3 seconds is the peak of the first swing, 1 + 1 = 2; the next wait outlasts
        // the rest, and the scale returns to exactly 1.
        Play(0.15f);
        EXPECT_NEAR(target.LocalScale().x, 2, 0.01f);
        Play(0.3f);
        EXPECT_EQ(target.LocalScale().x, 1);
    }
    EXPECT_THAT(journal, ElementsAre("done", "done"));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
    const Sequence sequence{object};
    sequence.AppendInterval(0.1f)
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note("late"))
        .OnComplete(Note("done"));
    Play(1);
    EXPECT_TRUE(journal.empty());
}

} // namespace

} // namespace fenceline
