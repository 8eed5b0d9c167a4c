#pragma once

#include "Engine/Core/Event.h"

#include <optional>
#include <string>

namespace fenceline {

struct QuestItemBase;
struct QuestState;

/// Counts towards one quest's goal, in the quest's saved state.
class QuestWorkerBase {
public:
    QuestWorkerBase(const QuestItemBase& config, QuestState& state) : _config(config), _state(state) {}
    virtual ~QuestWorkerBase() = default;

    const QuestItemBase& Item() const { return _config; }
    const std::string& Title() const;
    int ID() const;
    std::string ProgressText() const;
    float CurrentProgress() const;
    static float GetProgress(int currentValue, int targetValue);

    /// Whether this location has what the quest needs.
    virtual bool IsCanExecute() = 0;
    /// When the goal is met, also marks the quest complete and tells the listeners.
    bool IsConditionComplete();
    bool IsCompleted() const { return _isCompleted; }
    bool IsTakenReward() const { return _isTakenReward; }
    /// True only for the first time after the goal was met.
    bool TryTakeReward();

    /// Counts until the goal is met, then waits for the reward to be taken.
    Task<> WaitCompletedAsync(CancellationToken token);
    Task<> WaitTakeRewardAsync(CancellationToken token) const;

    void Stop() { _isWork = false; }
    /// Ends the subscriptions that `Start` made.
    void OnClear() { _listener.reset(); }
    void Dispose() {
        Stop();
        OnClear();
    }

    Event<QuestWorkerBase&> UpdateStateEvent;

protected:
    /// Subscribes, as `listener`, to what the quest counts.
    virtual void Start(Owner& listener) = 0;

    void Count();
    /// With no notification and no test of the goal.
    void SetCurrentValue(int value);

private:
    const QuestItemBase& _config;
    QuestState& _state;
    std::optional<Owner> _listener;
    bool _isWork = false;
    bool _isCompleted = false;
    bool _isTakenReward = false;
};

} // namespace fenceline
