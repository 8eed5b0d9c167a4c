#pragma once

#include "Engine/Rendering/Bitmap.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace fenceline {

/// There is no display, or it can't draw with OpenGL ES 3.0.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window and its drawing context. It tells the running engine of its size, the fingers and the focus.
class Window {
public:
    struct Options {
        std::string title = "Fenceline";
        glm::ivec2 size{540, 960};
        bool isOffscreen = false; ///< Draws into memory, and needs no display.
    };

    /// Throws a `WindowError`. If an engine is running, call `PumpEvents` before its first frame.
    explicit Window(const Options& options);
    ~Window();

    /// Hands what has happened since the last call to the running engine.
    void PumpEvents();
    /// Sleeps until there is something for `PumpEvents`, or the time is up.
    void WaitForEvents(float seconds);

    bool IsQuitRequested() const { return _isQuitRequested; }
    /// True until the window is first seen to lose it.
    bool HasFocus() const { return _hasFocus; }
    /// Minimised or in the background: there is no point in drawing.
    bool IsHidden() const { return _isHidden; }
    /// Whether `Present` waits for the display; if not, the frame loop has to pace itself.
    bool IsVsynced() const { return _isVsynced; }
    /// True once after the window has been uncovered or resized, when what it shows has to be drawn again.
    bool TakeExposure() { return std::exchange(_isExposed, false); }

    /// Shows what has been drawn.
    void Present();
    /// What has been drawn and not yet presented.
    Bitmap Capture() const;

private:
    struct Native;

    void SetFocus(bool hasFocus);
    void SetHidden(bool isHidden);

    std::unique_ptr<Native> _native;
    bool _isQuitRequested = false;
    bool _hasFocus = true;
    bool _isHidden = false;
    bool _isVsynced = false;
    bool _isExposed = false;
};

} // namespace fenceline
