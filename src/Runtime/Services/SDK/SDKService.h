/*
 * Reports the start, completion and failure of a level to the publisher's SDK. The three calls
 * differ only in the event they name and share one sending step.
 */
#pragma once

#include "Engine/Platform/PublisherSdk.h"

namespace fenceline {

/// Level progress for the publisher. The level number is the location's index.
class ISdkServices {
public:
    virtual ~ISdkServices() = default;

    virtual void LevelStarted(LevelType levelType, int currentLevel) = 0;
    virtual void LevelCompleted(LevelType levelType, int currentLevel) = 0;
    virtual void LevelFailed(LevelType levelType, int currentLevel) = 0;
};

class SDKService final : public ISdkServices {
public:
    void LevelStarted(LevelType levelType, int currentLevel) override {
        Send({LevelEvent::Started, levelType, currentLevel});
    }
    void LevelCompleted(LevelType levelType, int currentLevel) override {
        Send({LevelEvent::Completed, levelType, currentLevel});
    }
    void LevelFailed(LevelType levelType, int currentLevel) override {
        Send({LevelEvent::Failed, levelType, currentLevel});
    }

private:
    using LevelEvent = PublisherSdk::LevelEvent;

    // Nothing is queued: an event that comes before the SDK is ready is dropped and not sent
    // later. Callers therefore needn't check readiness, but can't tell whether an event went out.
    static void Send(const PublisherSdk::Notification& notification) {
        if (PublisherSdk& sdk = PublisherSdk::Get(); sdk.IsReady())
            sdk.Notify(notification);
    }
};

} // namespace fenceline
