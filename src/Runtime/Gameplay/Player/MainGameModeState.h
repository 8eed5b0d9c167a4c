/*
 * Declares the state in which the player taps objects and drags the map. It is built once with its
 * services and then entered and left by the switcher; touches reach it by event and not through
 * OnInput.
 */
#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/Player/GameState.h"

namespace fenceline {

class Camera;
class IGamePauseService;
class IInputService;
class IMapController;
class OverviewCameraTargetMover;
struct WorldInteractConfig;

/// Play: a touch that begins on something tappable calls it, and any other drags the map.
class MainGameModeState final : public GameState {
public:
    // Creates the camera's target object and gives it to the game camera, so the resolver must
    // already work here.
    MainGameModeState(IGameStateSwitcher& switcher, IGameContext& context);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void OnInputHandler(const InputData& data);
    void OnStart(Vector2 pointer);
    void OnMove(const InputData& data);
    Bounds GetMapZoneBounds(const Vector3& targetPos) const;

    IInputService& _input;
    IGamePauseService& _gamePause;
    const WorldInteractConfig& _interactConfig;
    Camera& _camera;
    OverviewCameraTargetMover& _targetMover;
    // Not owned. Null until OnEnter finds the registered map.
    IMapController* _map = nullptr;
};

} // namespace fenceline
