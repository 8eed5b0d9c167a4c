/*
 * Turns application focus and pause signals into one paused state, which it passes to handlers and
 * to the time service. The latest signal decides.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"

namespace fenceline {

class ITimeService;
class ITutorialService;

class GamePauseService final : public IGamePauseService, public IDisposable {
public:
    GamePauseService(ITimeService& timeService, ITutorialService& tutorialService)
        : _timeService(timeService), _tutorialService(tutorialService) {}

    bool IsPaused() const override { return _isPaused; }
    // Losing focus pauses, so the flag is inverted.
    void OnChangeApplicationFocus(bool hasFocus) override { SetPaused(!hasFocus); }
    void OnChangeApplicationPause(bool pauseStatus) override { SetPaused(pauseStatus); }
    void Register(IPauseHandler& item) override;
    void Unregister(IPauseHandler& item) override { std::erase(_pausedItems, &item); }
    void Dispose() override { _pausedItems.clear(); }

private:
    // Repeated signals are not filtered; handlers can hear the same state twice.
    void SetPaused(bool isPaused);

    ITimeService& _timeService;
    ITutorialService& _tutorialService;
    // Not owned: a handler must unregister before it is destroyed.
    std::vector<IPauseHandler*> _pausedItems;
    bool _isPaused = false;
};

} // namespace fenceline
