#pragma once

namespace fenceline {

class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// The game is paused while the application is out of focus or in the background.
class IGamePauseService {
public:
    virtual ~IGamePauseService() = default;

    virtual bool IsPaused() const = 0;
    virtual void OnChangeApplicationFocus(bool hasFocus) = 0;
    virtual void OnChangeApplicationPause(bool pauseStatus) = 0;
    virtual void Register(IPauseHandler& item) = 0;
    virtual void Unregister(IPauseHandler& item) = 0;
};

} // namespace fenceline
