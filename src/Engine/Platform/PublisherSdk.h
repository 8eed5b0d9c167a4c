#pragma once

#include "Engine/Engine.h"

#include <functional>

namespace fenceline {

enum class LevelType { Tutorial, Regular };

/// Stands where a publisher's library would: it becomes ready a frame after it is initialised, keeps the
/// notifications that it gets, and uses no network.
class PublisherSdk final : public EngineSystem {
public:
    enum class LevelEvent { Started, Completed, Failed };

    struct Notification {
        LevelEvent event;
        LevelType levelType;
        int level;

        bool operator==(const Notification&) const = default;
    };

    static PublisherSdk& Get() { return Engine::System<PublisherSdk>(); }

    PublisherSdk() : EngineSystem(Phase::Input) {}

    void Initialize() { _isInitialized = true; }
    bool IsReady() const { return _isReady; }

    void Notify(const Notification& notification) { _notifications.push_back(notification); }
    const std::vector<Notification>& Notifications() const { return _notifications; }

    void Step() override {
        if (_isInitialized && !std::exchange(_isReady, true))
            ReadyEvent.Raise();
    }

    Event<> ReadyEvent;

private:
    std::vector<Notification> _notifications;
    bool _isInitialized = false;
    bool _isReady = false;
};

} // namespace fenceline
