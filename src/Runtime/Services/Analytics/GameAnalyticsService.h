#pragma once

#include <fmt/core.h>

#include <string_view>

namespace fenceline {

/// Where an analytics service would be told of these moments. None is connected, so nothing leaves the device.
class GameAnalyticsService {
public:
    static GameAnalyticsService& Instance() {
        static GameAnalyticsService instance;
        return instance;
    }

    void OnStartTutorialStep(std::string_view step) { Print(fmt::format("OnStartTutorialStep => step: {}", step)); }
    void OnTutorialStepCompleted(std::string_view step) {
        Print(fmt::format("OnTutorialStepCompleted => step: {}", step));
    }
    void OnGameStart(bool /*isFirstStarted*/) {}
    void OnGamePaused(bool isPaused) { Print(fmt::format("OnGamePaused => {0}", isPaused)); }
    void Print(std::string_view /*msg*/) {}
};

} // namespace fenceline
