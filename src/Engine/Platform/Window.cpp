/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on the
 * screen, the touchscreen and the engine. PumpEvents keeps the state of the window itself and
 * hands the remaining events to ReportPointer, which treats the mouse as one more finger. Present
 * holds the CPU back by a fence that is kept from one call to the next. Native owns the SDL and GL
 * handles, so they are also released when the constructor throws half way.
 */
#include "Engine/Platform/Window.h"

#include "Engine/Input/Touchscreen.h"
#include "Engine/Platform/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace fenceline {
namespace {

// The lowest id of the type keeps the mouse apart from the fingers.
constexpr Touchscreen::ContactId MOUSE_CONTACT = std::numeric_limits<Touchscreen::ContactId>::min();
constexpr GLuint64 LONGEST_FRAME_WAIT = 1'000'000'000; ///< Nanoseconds.

// Reads SDL's last error, so call it straight after the SDL call that failed.
[[noreturn]] void Fail(const std::string& problem) { throw WindowError{problem + " (" + SDL_GetError() + ")"}; }

/// With no display SDL falls back on a driver that shows nothing.
bool IsUnseenFallback() {
    // Needs a successful SDL_Init, since the driver's name is null before it. A hint means that
    // such a driver was asked for, by the option or the environment, and then it is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

struct Window::Native {
    // Takes things down in the reverse order: the fence while its context still lives, then the
    // context, the window and SDL. A handle is null when the constructor threw before making it.
    ~Native() {
        if (lastFrame)
            glDeleteSync(lastFrame);
#if __has_feature(address_sanitizer)
        // Once the driver is unloaded, everything that it still held would look like a leak of ours.
        if (context)
            __lsan_do_leak_check();
#endif
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }

    glm::ivec2 PixelSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }

    /// From a share of the window's width and height.
    static Vector2 ToCanvas(Vector2 share) {
        // A share of (0.5, 0.25) in a window of 1080 by 1920 pixels is pixel (540, 480).
        return Screen::Get().FromWindow(share * Vector2{Screen::Get().WindowPixels()});
    }

    /// The mouse counts in points, which a dense display has fewer of than pixels.
    Vector2 MouseToCanvas(int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        // A click at 270 in a window 540 points wide is a share of 0.5, however many pixels a
        // point has. The lower limit of 1 prevents a division by zero.
        return ToCanvas(Vector2{x, y} / Vector2{glm::max(points, 1)});
    }

    void ReportPointer(const SDL_Event& event) const {
        Touchscreen& touches = Touchscreen::Get();
        // SDL already gives fingers as shares from 0 to 1. This is a lambda because the event is a
        // union, whose finger fields may be read only in the finger cases.
        const auto finger = [&event] { return ToCanvas({event.tfinger.x, event.tfinger.y}); };
        switch (event.type) {
        case SDL_FINGERDOWN: touches.Press(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERMOTION: touches.Move(event.tfinger.fingerId, finger()); break;
        case SDL_FINGERUP: touches.Release(event.tfinger.fingerId, finger()); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.Press(MOUSE_CONTACT, MouseToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A finger has no hovering, so the mouse moves a contact only while its left button is
            // down.
            if (event.motion.state & SDL_BUTTON_LMASK)
                touches.Move(MOUSE_CONTACT, MouseToCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.Release(MOUSE_CONTACT, MouseToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: touches.Scroll(event.wheel.preciseY); break;
        default: break;
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLsync lastFrame = nullptr;
};

Window::Window(const Options& options) : _native(std::make_unique<Native>()) {
    // The override outranks the environment variable of the same name. The driver is chosen in
    // SDL_Init, so the hint must come first.
    if (options.isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Through GLX a display without a driver for OpenGL ES kills the process with an X protocol error, where EGL
    // answers that it can't, and so lets us say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // A finger must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
    if (IsUnseenFallback())
        throw WindowError{"there is no display to open a window on"};

    // SDL uses these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                         options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_native->window)
        Fail("cannot open a window for OpenGL ES 3.0");
    _native->context = SDL_GL_CreateContext(_native->window);
    if (!_native->context)
        Fail("the display cannot draw with OpenGL ES 3.0");
    // SDL answers 0 if it could set the interval; otherwise the frame loop must pace itself.
    _isVsynced = !options.isOffscreen && SDL_GL_SetSwapInterval(1) == 0;
}

// Defaulted here because the unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::PumpEvents() {
    SDL_PumpEvents();
    // The size is brought up to date before any event is read, because ToCanvas scales pointer
    // positions by the screen's pixels.
    if (const glm::ivec2 size = _native->PixelSize(); size != Screen::Get().WindowPixels())
        Screen::Get().Resize(size);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: _isQuitRequested = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetHidden(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetHidden(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: SetHidden(true); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: SetHidden(false); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: _isExposed = true; break;
            default: break;
            }
            break;
        default: _native->ReportPointer(event);
        }
    }
}

// With null the event stays in the queue for PumpEvents. A wait of 0.25 becomes 250 milliseconds.
void Window::WaitForEvents(float seconds) { SDL_WaitEventTimeout(nullptr, RoundToInt(seconds * 1000)); }

void Window::Present() {
    SDL_GL_SwapWindow(_native->window);
    // One frame may be finished while the next is prepared; more would only add to the delay of a touch.
    const GLsync previous = std::exchange(_native->lastFrame, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // The wait below passes no flush flag, so the new fence is sent to the GPU here.
    glFlush();
    // After frame 5 is shown this waits for frame 4; on the first call there is no earlier fence.
    // The time limit lets the loop go on if the GPU is stuck.
    if (previous) {
        glClientWaitSync(previous, 0, LONGEST_FRAME_WAIT);
        glDeleteSync(previous);
    }
}

Bitmap Window::Capture() const {
    Bitmap picture{_native->PixelSize()};
    // Pixels of four bytes suit GL's default row alignment, so the rows lie without gaps, as in a
    // Bitmap.
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL gives the bottom row first. Of 5 rows, 0 changes places with 4 and 1 with 3, while 2
    // stays.
    for (int top = 0, bottom = picture.size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top + 1), &picture.At(0, bottom));
    // Alpha left over from blending would make a saved picture see-through.
    for (Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

void Window::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    // The release of a finger may not arrive once the focus is gone, so touches end here, before
    // listeners hear of the change.
    if (!hasFocus)
        Touchscreen::Get().CancelAll();
    Engine::Current().FocusChangeEvent.Raise(hasFocus);
}

void Window::SetHidden(bool isHidden) {
    // Several events can tell of one change, such as hidden and then minimised; the engine hears
    // of it once.
    if (std::exchange(_isHidden, isHidden) == isHidden)
        return;
    if (isHidden)
        Touchscreen::Get().CancelAll();
    Engine::Current().BackgroundChangeEvent.Raise(isHidden);
}

} // namespace fenceline
