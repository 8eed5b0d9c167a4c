#pragma once

#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"

#include <vector>

// What a task can `co_await` besides another task or a tween. None of these ends without giving up the thread once.
namespace fenceline {

/// Goes on at time scale 0.
class NextFrame final : public Wait {
public:
    explicit NextFrame(CancellationToken token = {}) : Wait(std::move(token)) {}

private:
    bool IsOver() override { return Time::FrameCount() > _frame; }

    std::int64_t _frame = Time::FrameCount();
};

/// Seconds on one of the two clocks; at least until the next frame.
template <double (*Clock)()>
class TimedWait final : public Wait {
public:
    explicit TimedWait(float seconds, CancellationToken token = {})
        : Wait(std::move(token)), _end(Clock() + seconds - ROUNDING) {}

private:
    /// Keeps 0.1 s at six frames of 1/60 s, whichever way the floats round.
    static constexpr double ROUNDING = 1e-6;

    bool IsOver() override { return Clock() >= _end && Time::FrameCount() > _frame; }

    double _end;
    std::int64_t _frame = Time::FrameCount();
};

using Delay = TimedWait<Time::Now>;
using UnscaledDelay = TimedWait<Time::UnscaledNow>;

/// Asks `condition` once a frame, at any time scale.
template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition, CancellationToken token = {})
        : Wait(std::move(token)), _condition(std::move(condition)) {}

private:
    bool IsOver() override { return _condition(); }

    Condition _condition;
};

/// The tasks run side by side, as each began when it was made.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks)
        co_await task;
}

} // namespace fenceline
