/*
 * Runs the game one fixed step at a time and draws it only on request. A step moves both fingers,
 * then the engine, then counts the frame and reports a location that has just started. Drawing
 * sets up an offscreen window and renderer on first use, and screenshots build on it.
 */
#include "playtest/Session.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Renderer.h"
#include "Runtime/Gameplay/GameStartup.h"
#include "Runtime/Services/LoadingOperations/View/LoadingScreenView.h"

namespace fenceline {

Session::Session(const Options& options) : _options(options), _game(options.game) {
    Screen::Get().Resize(options.size);
}

// Defaulted here because unique_ptr needs Window and Renderer to be complete types when it deletes
// them.
Session::~Session() = default;

void Session::Step() {
    const float seconds = FrameSeconds();
    finger.Advance(seconds);
    secondFinger.Advance(seconds);
    _game.GetEngine().Step(seconds);
    ++_frames;

    // The exchange stores the new state and yields the old one, so the event is raised only on a
    // step that turns not playing into playing.
    if (const bool isPlaying = IsPlaying(); !std::exchange(_wasPlaying, isPlaying) && isPlaying)
        LocationStartEvent.Raise();
}

void Session::Draw() {
    if (!_renderer) {
        _window = std::make_unique<Window>(Window::Options{.size = _options.size, .isOffscreen = true});
        _renderer = std::make_unique<Renderer>();
    }
    _renderer->Draw();
    _window->Present();
}

Bitmap Session::Capture() {
    Draw();
    _renderer->Draw();
    return _window->Capture();
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
    const Bitmap picture = Capture();
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    picture.SavePng(file);
}

void Session::SetFocus(bool hasFocus) {
    if (!hasFocus)
        Touchscreen::Get().CancelAll();
    _game.GetEngine().FocusChangeEvent.Raise(hasFocus);
}

bool Session::IsPlaying() const {
    // The order matters: Get dereferences the resolver, so GameStartup is looked up only after the
    // resolver has been found.
    return ActiveScene().Name() == "Game" && ActiveScene().Resolver() && Get<GameStartup>().IsPlaying();
}

bool Session::IsBooted() const { return IsPlaying() && !LoadingScreenView::Instance()->IsShown(); }

} // namespace fenceline
