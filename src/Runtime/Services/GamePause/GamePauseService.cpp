/*
 * Tells registered handlers about pausing and resuming, then stops or restores game time unless
 * the tutorial's slow motion is in force.
 */
#include "Runtime/Services/GamePause/GamePauseService.h"

#include "Engine/Core/Math.h"
#include "Runtime/Services/TimeUtil/ITimeService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"

namespace fenceline {

// Registering twice has no effect, so a handler is called once per change.
void GamePauseService::Register(IPauseHandler& item) {
    if (std::ranges::find(_pausedItems, &item) == _pausedItems.end())
        _pausedItems.push_back(&item);
}

void GamePauseService::SetPaused(bool isPaused) {
    // Set first, so handlers that ask IsPaused see the new state.
    _isPaused = isPaused;
    // Loops over a copy, so handlers may register or unregister during the callback.
    for (IPauseHandler* item : std::vector{_pausedItems})
        isPaused ? item->OnPause() : item->OnResume();

    // The tutorial's slow motion survives both the pause and the return.
    if (_tutorialService.IsRunning() && Approximately(_timeService.GetCurrentTimeScale(), TutorialConst::MIN_TIMESCALE))
        return;
    isPaused ? _timeService.StopGameTime() : _timeService.RestoreGameTime();
}

} // namespace fenceline
