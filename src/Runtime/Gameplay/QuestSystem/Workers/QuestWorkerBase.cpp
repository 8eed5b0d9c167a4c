/*
 * Tracks one quest's count against its goal. Count raises the saved value, reports it and tests
 * the goal, while the coroutines poll the flags until the goal is met and the reward taken.
 */
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerBase.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Data/Persistent/LocationData.h"
#include "Runtime/Gameplay/QuestSystem/QuestItemBase.h"

namespace fenceline {
namespace {

constexpr float POLL_SECONDS = 0.1f;

// An empty or negative span gives 0 instead of a division by zero.
float Fraction(double done, double span) { return span <= 0 ? 0 : Clamp01(static_cast<float>(done / span)); }

} // namespace

const std::string& QuestWorkerBase::Title() const { return _config.Title; }

int QuestWorkerBase::ID() const { return _state.ID; }

std::string QuestWorkerBase::ProgressText() const {
    return fmt::format("{0}/{1}", std::min(_config.Value, static_cast<float>(_state.CurrentValue)), _config.Value);
}

float QuestWorkerBase::CurrentProgress() const {
    const double origin = _state.StartValue;
    // With a start of 2, a goal of 5 and a count of 3 the bar shows (3 - 2) / (5 - 2) = 1/3, while
    // the text shows 3 of 5.
    return Fraction(_state.CurrentValue - origin, std::trunc(_config.Value) - origin);
}

float QuestWorkerBase::GetProgress(int currentValue, int targetValue) { return Fraction(currentValue, targetValue); }

bool QuestWorkerBase::IsConditionComplete() {
    if (_config.Value > static_cast<float>(_state.CurrentValue))
        return false;
    _isCompleted = true;
    UpdateStateEvent.Raise(*this);
    return true;
}

// Before completion the first test fails and the flag is left alone, so an early tap doesn't use
// up the reward.
bool QuestWorkerBase::TryTakeReward() { return _isCompleted && !std::exchange(_isTakenReward, true); }

Task<> QuestWorkerBase::WaitCompletedAsync(CancellationToken token) {
    _isWork = true;
    Start(_listener.emplace());
    UpdateStateEvent.Raise(*this);
    // Start may already have brought the count to the goal through SetCurrentValue, which tests
    // nothing itself.
    IsConditionComplete();
    while (!_isWork || !_isCompleted)
        co_await Delay(POLL_SECONDS, token);
    co_await WaitTakeRewardAsync(token);
}

Task<> QuestWorkerBase::WaitTakeRewardAsync(CancellationToken token) const {
    while (!_isTakenReward)
        co_await Delay(POLL_SECONDS, token);
}

void QuestWorkerBase::Count() {
    SetCurrentValue(RoundToInt(_state.CurrentValue + 1.0));
    UpdateStateEvent.Raise(*this);
    if (IsConditionComplete())
        OnClear();
}

void QuestWorkerBase::SetCurrentValue(int value) { _state.CurrentValue = value; }

} // namespace fenceline
