/*
 * Turns touches into taps on objects or drags of the overview camera. Input arrives through an
 * event that is subscribed only between OnEnter and OnExit, and a switch on the phase passes it to
 * the handlers. A press casts a ray through the screen point: what it hits is told to interact,
 * and a press that hits nothing starts a drag. The target mover does the dragging, with the map
 * supplying its bounds.
 */
#include "Runtime/Gameplay/Player/MainGameModeState.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/WorldInteractConfig.h"
#include "Runtime/Gameplay/Cameras/IGameCamera.h"
#include "Runtime/Gameplay/Cameras/OverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/WorldInteract/IInteractable.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {
namespace {

constexpr float TAP_RAY_LENGTH = 1000;

} // namespace

MainGameModeState::MainGameModeState(IGameStateSwitcher& switcher, IGameContext& context)
    : GameState(switcher, context), _input(context.Resolver().Resolve<IInputService>()),
      _gamePause(context.Resolver().Resolve<IGamePauseService>()),
      _interactConfig(context.Resolver().Resolve<WorldInteractConfig>()), _camera(Camera::Main()),
      _targetMover(context.Resolver().Resolve<OverviewCameraTargetMover>()) {
    // The camera follows this empty object, and the mover shifts it, so dragging never moves the
    // camera directly.
    Transform& cameraTarget = SceneObject::Create("[CAMERA_TARGET]").GetTransform();
    context.Resolver().Resolve<IGameCamera>().SetTrackTarget(cameraTarget);
    // Bounds are handed over as a callback because the map isn't known yet at construction; _map
    // is filled in OnEnter.
    _targetMover.Setup(cameraTarget, std::bind_front(&MainGameModeState::GetMapZoneBounds, this));
}

void MainGameModeState::OnEnter() {
    // Looked up on the first entry and kept. If no map was found, the next entry tries again.
    if (!_map)
        _map = _context.Resolver().Resolve<CustomDI>().Resolve<IMapController>();
    _input.InputTouchEvent.Subscribe(this, &MainGameModeState::OnInputHandler);
}

void MainGameModeState::OnUpdate() {
    if (!_gamePause.IsPaused())
        _targetMover.OnUpdate();
}

void MainGameModeState::OnExit() { _input.InputTouchEvent.Unsubscribe(this); }

void MainGameModeState::OnInputHandler(const InputData& data) {
    switch (data.Phase) {
    case TouchPhase::Began: OnStart(data.StartPosition); break;
    case TouchPhase::Moved: OnMove(data); break;
    case TouchPhase::Ended:
    // A cancelled touch ends the drag just as a release does. Pause isn't checked, so a drag begun
    // before a pause can still stop during it.
    case TouchPhase::Canceled: _targetMover.OnStop(); break;
    case TouchPhase::None:
    case TouchPhase::Stationary: break;
    }
}

// Tap or drag is decided here, once, so a tap acts on the press and never waits for the release.
void MainGameModeState::OnStart(Vector2 pointer) {
    const Ray ray = _camera.ScreenPointToRay(pointer);
    // RaycastAll reports what lies along the whole ray and not just the nearest hit, so
    // interactables behind one another all react to one tap.
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll(ray, TAP_RAY_LENGTH, _interactConfig.InteractableLayerMask);
    for (const RaycastHit& hit : hits)
        if (auto* interactable = hit.collider->Object().FindComponent<IInteractable>())
            interactable->Interact();
    // The test is for hits, not for interactables: an object on the layer mask that has no
    // IInteractable still keeps the drag from starting. Pause holds back the drag but not the taps
    // above.
    if (hits.empty() && !_gamePause.IsPaused())
        _targetMover.OnStart(ray);
}

// Called for moves after any press, including one that hit something and so never reached the
// mover's OnStart.
void MainGameModeState::OnMove(const InputData& data) {
    _targetMover.OnMove(_camera.ScreenPointToRay(data.EndPosition));
}

// Uses _map unchecked, so the mover may ask for bounds only once OnEnter has found the map.
Bounds MainGameModeState::GetMapZoneBounds(const Vector3& targetPos) const { return _map->GetBounds(targetPos); }

} // namespace fenceline
