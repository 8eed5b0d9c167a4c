/*
 * Takes the game over for a tutorial step and gives it back. A step clears the screen, flies the
 * camera, points the hand at something and waits, while time slows down if the player hesitates.
 * `Hold` marks the stage as taken, and `Restore` and `RestoreAsync` act only while that mark is
 * set. Smaller changes, such as a lifted button, are stored as undo actions that `Relax` runs at
 * the end of each wait, so a step can point several times within one hold.
 */
#include "Runtime/Services/Tutorials/TutorialStage.h"

#include "Engine/Core/Waits.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Cameras/IGameCamera.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/IResourceSourceViewModel.h"
#include "Runtime/Gameplay/Store/IStoreUpgradeInfo.h"
#include "Runtime/Gameplay/Store/Zones/IProductZoneModel.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Gameplay/UI/HUD/SettingsPanel.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetTrackingService.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/Input/IInputService.h"
#include "Runtime/Services/TimeUtil/ITimeService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"

namespace fenceline {
namespace {

constexpr float FLIGHT_SMOOTH_TIME = 0.2f;
constexpr float RETURN_SMOOTH_TIME = 0.01f;
constexpr float HOLE_SIZE = 300;

} // namespace

TutorialStage::TutorialStage(IHUDManager& hud, IHudScreenManager& screens, ITimeService& time, IGamePauseService& pause,
                             IInputService& input, IGameCamera& camera, IOverviewCameraTargetMover& cameraMover,
                             WindowManager& windows, IWidgetTrackingService& widgets, CustomDI& customDI)
    : _screens(screens), _time(time), _pause(pause), _input(input), _camera(camera), _cameraMover(cameraMover),
      _windows(windows), _widgets(widgets), _customDI(customDI),
      _settings(hud.RootCanvas().Object().GetInChildren<SettingsPanel>(Search::IncludeInactive)),
      _hudGroup(hud.RootCanvas().Object().GetComponent<CanvasGroup>()) {}

void TutorialStage::Hold(bool isPanStopped) {
    // Set by `Clear` as well, which makes it the usual way in. Without the mark, `Restore` would
    // return at once and leave panning off.
    _isHeld = true;
    if (isPanStopped)
        _cameraMover.SetEnableMoving(false);
}

void TutorialStage::Clear(bool isPanStopped) {
    Hold(isPanStopped);
    CloseWindows();
    _widgets.SendCloseAllWidgetRequest();
}

void TutorialStage::CloseWindows() const {
    _windows.CloseAll();
    if (_settings.Object().IsActiveSelf())
        _settings.Hide();
}

bool TutorialStage::IsClear(const IUpgradeZoneViewModel* except) const {
    // The exempt zone may have its menu open. With a null `except` no zone is exempt, so any open
    // menu counts.
    const auto isInTheWay = [except](const IUpgradeZoneViewModel* zone) {
        return zone != except && zone->MenuState() == UpgradeZoneState::ShowMenu;
    };
    return !_settings.Object().IsActiveSelf() &&
           std::ranges::none_of(_windows.AllCachedWindows(), &IWindow::IsOpened) &&
           std::ranges::none_of(_customDI.Resolve<IStoreUpgradeInfo>()->ProductZoneModels(), isInTheWay) &&
           std::ranges::none_of(_customDI.Resolve<IProductionManagerInfo>()->AllMineViewModels(), isInTheWay);
}

Task<> TutorialStage::FlyToAsync(Vector3 position, CancellationToken token) {
    // Forgotten until the new flight has ended, so a cancelled flight leaves no point for
    // `GiveBackCamera` to move the target to.
    _cameraPoint.reset();
    // The height is dropped and the mover adjusts the point first. The same point goes back to the
    // mover in `GiveBackCamera`, so it is one that the mover itself has given.
    const Vector3 point = _cameraMover.GetNearClampedPosition({position.x, 0, position.z});
    co_await _camera.ShowPointOnLocationAsync(point, FLIGHT_SMOOTH_TIME, token);
    _cameraPoint = point;
}

// Touches stay off until `PointAtWorld`, `PointAtScreen` or `Relax` turns them on, so a caller has
// to reach one of these.
void TutorialStage::BlockTouches() {
    _input.Disable();
    ShowScreen();
}

// Leaves the tutorial screen as it is, so the HUD group is switched off as well, and the stored
// undo switches it on again in `Relax`.
void TutorialStage::BlockTouchesUnseen() {
    _input.Disable();
    _hudGroup.SetInteractable(false);
    OnRelax([this] { _hudGroup.SetInteractable(true); });
}

TutorialScreen& TutorialStage::ShowScreen(bool isHideOtherScreens) const {
    _screens.ShowTutorialScreen(isHideOtherScreens);
    return _screens.GetTutorialScreen();
}

void TutorialStage::PointAtWorld(const Point& position) {
    TutorialScreen& screen = ShowScreen();
    screen.ShowClickZone(position(), ClickZoneController::TypeZone::CIRCLE, Vector2{HOLE_SIZE}, /*isHidePrevious=*/true,
                         /*isConvertToScreenPoint=*/true);
    // The hand starts from the position of this moment, and `Follow` then keeps it on target. Its
    // lambda holds a copy of `position`, since callers pass temporaries that are gone by the time
    // it is called.
    screen.ShowClickPointer(position(), /*isLoop=*/true, /*isLocalPos=*/true, /*isUnscaledTime=*/true);
    // The camera is still settling, and a coin may be in the air.
    screen.Follow([position] { return Camera::Main().WorldToScreen(position()); });
    // Comes last, so that touches return only when the hole and the hand are in place.
    _input.Enable();
}

void TutorialStage::Lift(Transform& element) {
    // Parent, index and life are read now, before the element moves to the tutorial screen, where
    // its old place could no longer be told.
    OnRelax([&element, parent = element.Parent(), index = element.SiblingIndex(), life = element.Object().Life()] {
        // A row of the shop that was bought has gone back to its pool.
        if (element.Object().Life() != life)
            return;
        // The parent goes first, because the index counts among that parent's children.
        element.SetParent(parent);
        element.SetSiblingIndex(index);
    });
    TutorialScreen& screen = ShowScreen();
    screen.HideClickZone();
    screen.ShowUIElementOverGreyBackground(element);
}

void TutorialStage::PointAtScreen(const Point& position, Vector2 handOffset) {
    TutorialScreen& screen = ShowScreen();
    screen.ShowClickPointer(position(), /*isLoop=*/true, /*isLocalPos=*/false, /*isUnscaledTime=*/true);
    screen.SetPointerOffset(handOffset.x, handOffset.y);
    screen.Follow(position);
    _input.Enable();
}

Task<> TutorialStage::WaitForPlayerAsync(float leadIn, Condition isOver, CancellationToken token) {
    // The lead-in runs at normal speed: with 0.5 the player has half a second to act before time
    // slows, with 0 it slows right away unless `isOver` already holds.
    co_await WaitUntil([&, end = Time::Now() + leadIn] { return isOver() || Time::Now() >= end; }, token);
    if (!isOver()) {
        _time.SetTimeScale(TutorialConst::MIN_TIMESCALE);
        // Passed by reference, as the condition lives in this coroutine for the whole wait.
        co_await WaitUntil(std::cref(isOver), token);
    }
    // Reached only when the wait ends by itself. After a cancel the slow motion and the lifted
    // elements stay until `Restore` calls `Relax`.
    Relax();
}

void TutorialStage::Relax() {
    // The newest goes first. If A and then B are lifted from places 2 and 3, B is stored with 2,
    // because A has already left. Putting B back at 2 and then A at 2 moves B to 3 again, while
    // the other order would swap them.
    for (; !_undo.empty(); _undo.pop_back())
        _undo.back()();
    _screens.GetTutorialScreen().ResetAllAnimation();
    _input.Enable();
    // A game that is paused at this point stays stopped instead of being set running by the end of
    // a hint.
    _pause.IsPaused() ? _time.StopGameTime() : _time.RestoreGameTime();
}

void TutorialStage::Restore() {
    // Clears the mark as it reads it, so a second call does nothing.
    if (!std::exchange(_isHeld, false))
        return;
    Relax();
    GiveBackCamera();
    // Started without waiting, so the screen is given back at once while the camera is still on
    // its way. `RestoreAsync` waits for the camera first.
    StartTask(_camera.ReturnToMainTarget(RETURN_SMOOTH_TIME));
    GiveBackScreen();
}

Task<> TutorialStage::RestoreAsync(CancellationToken token) {
    if (!_isHeld)
        co_return;
    Relax();
    GiveBackCamera();
    // Still held meanwhile: whoever cancels this gives everything back with `Restore`.
    co_await _camera.ReturnToMainTarget(RETURN_SMOOTH_TIME, token);
    _isHeld = false;
    GiveBackScreen();
}

void TutorialStage::GiveBackCamera() {
    // A drag from before the flight may have gone on pulling the player's target, unseen.
    if (_cameraPoint)
        _cameraMover.SetNextPositionImmediately(*std::exchange(_cameraPoint, std::nullopt));
}

void TutorialStage::GiveBackScreen() {
    // Panning is allowed again whether or not `Hold` was the one to stop it.
    _cameraMover.SetEnableMoving(true);
    _screens.HideTutorialScreen();
    _screens.ShowGameplayScreen();
}

} // namespace fenceline
