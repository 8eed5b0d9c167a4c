/*
 * Computes what a tween shows at a given time and runs its callbacks. Seek turns the time into a
 * loop and a progress, Show eases that progress and applies it or passes it on to the children as
 * a time on their timeline, and Notify reports it. Callbacks can restart or kill the tween midway,
 * so the flags are tested again after them.
 */
#include "Engine/Tween/TweenState.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <limits>

namespace fenceline {

float TweenState::Length() const {
    return loops == Tween::FOREVER ? std::numeric_limits<float>::infinity()
                                   : delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    const bool isAtEnd = time >= Length();
    // A dead tween, one already completed at its end, or one still in its first delay just records
    // the time.
    if (!IsAlive() || (isAtEnd && isComplete) || (time < delay && !hasBegun)) {
        elapsed = time;
        return;
    }
    const bool isRewinding = time < std::exchange(elapsed, time);
    isComplete = isAtEnd;
    if (!std::exchange(hasBegun, true) && begin)
        apply = begin();

    const float loopsDone = duration > 0 ? std::max(time - delay, 0.0f) / duration : 1;
    // With a delay of 1 and a duration of 2, time 3.5 is 1.25 loops: loop 1 at 0.25, which a yoyo
    // shows as 0.75. The end is handled apart, since a whole number of loops would otherwise read
    // as the start of the next one.
    const int currentLoop = isAtEnd ? loops - 1 : static_cast<int>(loopsDone);
    const float progress = isAtEnd ? 1 : loopsDone - static_cast<float>(currentLoop);
    const auto isReturnLeg = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };

    // A timeline plays out the loop it leaves, so that no callback is skipped.
    if (const int left = std::exchange(loop, currentLoop); currentLoop > left && !children.empty()) {
        Show(isReturnLeg(left) ? 0 : 1, isReturnLeg(left));
        if (loopType == LoopType::Restart)
            for (std::size_t i = children.size(); i-- > 0;)
                children[i].tween->Rewind();
    }
    Show(isReturnLeg(loop) ? 1 - progress : progress, isReturnLeg(loop) != isRewinding);

    Notify(onUpdate);
    if (isAtEnd && isComplete)
        Notify(onComplete);
    // The callback may have restarted it.
    if (isComplete && isAutoKill && !isChild)
        Kill();
}

void TweenState::Show(float progress, bool isBackward) {
    const float eased = Evaluate(ease, progress);
    if (apply)
        apply(eased);

    // Against the clock the children are undone last first, as they may share a target.
    const float time = std::clamp(eased, 0.0f, 1.0f) * duration;
    for (std::size_t i = 0, count = children.size(); i < count && IsAlive(); ++i) {
        const auto [start, child] = children[isBackward ? count - 1 - i : i];
        // Passing the exact length makes a finished child complete despite rounding in the
        // subtraction. A child starting at 2 with length 1 gets 0.5 at time 2.5 and 1 at time 5.
        if (time >= start)
            child->Seek(time >= start + child->Length() ? child->Length() : time - start);
        else if (child->elapsed > 0)
            child->Rewind();
    }
}

void TweenState::Rewind() {
    // The begun flag and the stored function stay, so a replay uses the first start value.
    if (apply && IsAlive() && elapsed > 0)
        apply(0);
    for (std::size_t i = children.size(); i-- > 0;)
        children[i].tween->Rewind();
    elapsed = 0;
    loop = 0;
    isComplete = false;
}

void TweenState::Kill() {
    // Setting the flag first makes a repeated call, even from a kill callback, return at once.
    if (std::exchange(isKilled, true))
        return;
    for (const Child& child : children)
        child.tween->Kill();
    if (onKill && !targetLifetime.IsCancelled())
        Log::Guarded(onKill);
}

void TweenState::Notify(const Tween::Callback& callback) const {
    // A copy, since the callback may replace itself.
    if (callback && IsAlive())
        Log::Guarded(Tween::Callback{callback});
}

} // namespace fenceline
