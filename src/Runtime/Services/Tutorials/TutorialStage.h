#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"
#include "Engine/Core/Task.h"

#include <functional>
#include <optional>
#include <vector>

namespace fenceline {

class CanvasGroup;
class CustomDI;
class IGameCamera;
class IGamePauseService;
class IHUDManager;
class IHudScreenManager;
class IInputService;
class IOverviewCameraTargetMover;
class ITimeService;
class IUpgradeZoneViewModel;
class IWidgetTrackingService;
class SettingsPanel;
class Transform;
class TutorialScreen;
class WindowManager;

/// Everything that a tutorial step takes from the player goes through here: the camera, the pace, the touches and the
/// lifted element. So one call gives it all back, however the step ends.
class TutorialStage final : public Owner {
public:
    using Condition = std::function<bool()>;
    using Point = std::function<Vector3()>;

    TutorialStage(IHUDManager& hud, IHudScreenManager& screens, ITimeService& time, IGamePauseService& pause,
                  IInputService& input, IGameCamera& camera, IOverviewCameraTargetMover& cameraMover,
                  WindowManager& windows, IWidgetTrackingService& widgets, CustomDI& customDI);

    /// From `Hold` to `Restore`.
    bool IsHeld() const { return _isHeld; }
    /// Stops the drag pan, unless told otherwise.
    void Hold(bool isPanStopped = true);
    /// `Hold`, and closes every window and panel.
    void Clear(bool isPanStopped = true);
    void CloseWindows() const;
    /// No window is open, and no zone's panel but that of `except`.
    bool IsClear(const IUpgradeZoneViewModel* except = nullptr) const;
    /// The player may still tap on the way, so what held before the flight must be asked again after it.
    Task<> FlyToAsync(Vector3 position, CancellationToken token);
    /// Of the world, until something is pointed at or the stage relaxes. Nothing shows it yet, so the interface still
    /// answers: the player may have aimed at a button before the lesson began.
    void BlockTouches();
    /// Of the world and of the interface, which is shown as it is, but none of it answers.
    void BlockTouchesUnseen();

    /// Shows the tutorial screen, over the rest of the HUD or in its place.
    TutorialScreen& ShowScreen(bool isHideOtherScreens = false) const;
    /// Cuts a hole round a thing in the world, with the hand on it.
    void PointAtWorld(const Point& position);
    /// Raises an element over the grey, where it alone takes taps, until the stage relaxes.
    void Lift(Transform& element);
    /// Puts the hand on a lifted element.
    void PointAtScreen(const Point& position, Vector2 handOffset);

    /// Plays on for `leadIn` seconds and then in slow motion, until `isOver`; then relaxes. As nothing else can be
    /// tapped or earned meanwhile, `isOver` must also hold once the player is unable to do what is asked.
    Task<> WaitForPlayerAsync(float leadIn, Condition isOver, CancellationToken token);

    /// For a change that the step makes itself: `undo` runs when the stage next relaxes.
    void OnRelax(std::function<void()> undo) { _undo.push_back(std::move(undo)); }
    /// Between two phases of a step: normal pace, no overlay, and everything back in its place.
    void Relax();
    /// `Relax`, and the camera and the screen are the player's again.
    void Restore();
    /// The same at the end of a step, which also waits for the camera to be back on the player's target, so that the
    /// next step starts from there.
    Task<> RestoreAsync(CancellationToken token);

private:
    void GiveBackCamera();
    void GiveBackScreen();

    IHudScreenManager& _screens;
    ITimeService& _time;
    IGamePauseService& _pause;
    IInputService& _input;
    IGameCamera& _camera;
    IOverviewCameraTargetMover& _cameraMover;
    WindowManager& _windows;
    IWidgetTrackingService& _widgets;
    CustomDI& _customDI;
    SettingsPanel& _settings;
    CanvasGroup& _hudGroup; ///< Over the whole interface.

    std::vector<std::function<void()>> _undo;
    std::optional<Vector3> _cameraPoint; ///< Where the last flight arrived.
    bool _isHeld = false;
};

} // namespace fenceline
