/*
 * Turns a drag along the ground into build progress spread over the conveyor's segments. Starting
 * a build moves the camera if needed, stops game time and only then accepts touches. A drag sets
 * the progress, lifting the finger early rewinds it, and reaching the far end restores time,
 * returns the camera and raises OnBuildCompleted. Because game time stands still, the rewind and
 * the hint loop run on unscaled time. Init must come before StartBuildProcess, which uses the
 * services it resolves.
 */
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerBuilder.h"

#include "Engine/Core/Waits.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/Cameras/IGameCamera.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ConveyerLinePartView.h"
#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Services/Input/IInputService.h"
#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"
#include "Runtime/Services/TimeUtil/ITimeService.h"

namespace fenceline {

namespace {

constexpr float CAMERA_SMOOTH_TIME = 0.2f;
constexpr float REWIND_SPEED = 1.2f; ///< Whole conveyors per second.
constexpr float HINT_DELAY = 3;

// Empty when the ray through the screen point misses the plane.
std::optional<Vector3> GroundUnder(const Vector2& screenPoint) {
    return Plane{}.Intersect(Camera::Main().ScreenPointToRay(screenPoint));
}

} // namespace

void ConveyerBuilder::OnCreate() {
    _parts = Object().FindAllInChildren<ConveyerLinePartView>();
    for (ConveyerLinePartView* part : _parts)
        part->Init();
    Object().GetComponent<BoxCollider>().SetTrigger(true);
}

void ConveyerBuilder::Init(IObjectResolver& resolver, const Vector3& startConveyerPoint) {
    _startConveyerPoint = startConveyerPoint;
    _inputService = &resolver.Resolve<IInputService>();
    _timeService = &resolver.Resolve<ITimeService>();
    _tutorDataService = &resolver.Resolve<ITutorialDataService>();
    _hud = &resolver.Resolve<IHudScreenManager>();
    _gameCamera = &resolver.Resolve<IGameCamera>();
    // Brings the segments in line with the stored progress, so a value set earlier is kept.
    SetProgress(_progress);
}

void ConveyerBuilder::StartBuildProcess() {
    _isBuildCompleted = false;
    SetProgress(0);
    // Dropping the old subscription first keeps a repeated start from handling each touch twice.
    _inputService->InputTouchEvent.Unsubscribe(this);
    _inputService->InputTouchEvent.Subscribe(this, &ConveyerBuilder::OnTouch);
    StartTask(OfferAsync());
}

void ConveyerBuilder::SetBuildCompletedState() {
    SetProgress(1);
    _isBuildCompleted = true;
}

void ConveyerBuilder::SetProgress(float progress) {
    _progress = progress;
    // Each segment takes up to 1 from what is left. With 4 segments and a progress of 0.6 this
    // starts at 2.4, and they get 1, 1, 0.4 and 0.
    float segmentsLeft = progress * static_cast<float>(_parts.size());
    for (ConveyerLinePartView* part : _parts)
        part->SetBuildProgress(Clamp01(segmentsLeft--));
}

Task<> ConveyerBuilder::OfferAsync() {
    HideHint();
    if (IsCameraPastBuilder()) {
        // The midpoint between both ends, pulled back by 2.5 units.
        const Vector3 middle = (GetTransform().Position() + _startConveyerPoint - FORWARD * 5.0f) / 2.0f;
        co_await _gameCamera->ShowPointOnLocationAsync({0, middle.y, middle.z}, CAMERA_SMOOTH_TIME);
    }
    _timeService->StopGameTime();

    // Otherwise the first hint comes from the loop, after HINT_DELAY.
    if (!_tutorDataService->IsShowFirstBuildConveyer())
        ShowHint();
    StartTask(HintLoopAsync(_tutorCts.Renew()));
    // Set last, so touches during the camera move are ignored.
    _isCanBuild = true;
}

// Compares the builder's z with the spot the camera looks at; when the ray hits nothing the answer
// is no.
bool ConveyerBuilder::IsCameraPastBuilder() const {
    const Transform& eye = Camera::Main().GetTransform();
    const std::optional<RaycastHit> centre = Physics::Raycast({eye.Position(), eye.Forward()}, 1000);
    return centre && GetTransform().Position().z < centre->point.z;
}

void ConveyerBuilder::OnTouch(const InputData& touch) {
    // The touch subscription outlives the build, and these flags are what silence it afterwards.
    if (_isBuildCompleted || !_isCanBuild)
        return;
    if (touch.Phase == TouchPhase::Began) {
        BeginDrag(touch.StartPosition);
    } else if (touch.Phase == TouchPhase::Moved) {
        Drag(touch.EndPosition);
    } else if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
        _isMovingPointerProcess = false;
        StartTask(RewindAsync(_restoreCts.Renew()));
    }
}

void ConveyerBuilder::BeginDrag(const Vector2& screenPoint) {
    // A rewind still running would pull the progress back against the new drag.
    _restoreCts.Cancel();
    _userPressedPointer = true;
    HideHint();
    if (const std::optional<Vector3> ground = GroundUnder(screenPoint)) {
        _startPosition = *ground;
        _isMovingPointerProcess = true;
    }
}

void ConveyerBuilder::Drag(const Vector2& screenPoint) {
    const std::optional<Vector3> ground = GroundUnder(screenPoint);
    if (!_isMovingPointerProcess || !ground)
        return;
    // Only z counts, so sideways movement has no effect. From a start at 2 to a far end at 10, a
    // finger at 4 gives 0.25. A new drag measures from its own start, whatever an interrupted
    // rewind had left.
    SetProgress(InverseLerp(_startPosition.z, _startConveyerPoint.z, ground->z));
    if (_progress >= 1)
        StartTask(CompleteAsync());
}

Task<> ConveyerBuilder::RewindAsync(CancellationToken token) {
    while (_progress > 0) {
        // From 0.6 the way back takes half a second.
        SetProgress(MoveTowards(_progress, 0, REWIND_SPEED * Time::UnscaledDeltaTime()));
        co_await NextFrame(token);
    }
}

Task<> ConveyerBuilder::CompleteAsync() {
    SetBuildCompletedState();
    _isCanBuild = _isMovingPointerProcess = false;
    // Stops the hint loop, so it cannot bring the hint back after HideHint below.
    _tutorCts.Cancel();
    _timeService->RestoreGameTime();
    co_await NextFrame();
    co_await _gameCamera->ReturnToMainTarget(CAMERA_SMOOTH_TIME);
    HideHint();
    OnBuildCompleted.Raise(*this);
}

Task<> ConveyerBuilder::HintLoopAsync(CancellationToken token) {
    co_await UnscaledDelay(HINT_DELAY, token);
    ShowHint();
    while (!_isBuildCompleted) {
        // Cleared before each wait, so a press during the delay postpones the hint by another
        // round. Once the hint is up, the loop rests until the next press.
        _userPressedPointer = false;
        co_await UnscaledDelay(HINT_DELAY, token);
        if (_userPressedPointer)
            continue;
        ShowHint();
        co_await WaitUntil([this] { return _inputService->IsPressDown(); }, token);
    }
}

void ConveyerBuilder::ShowHint() {
    // A hint already on screen is left to play on and not restarted.
    if (std::exchange(_isShowTutor, true))
        return;
    _hud->ShowTutorialScreen(false);
    const Vector3 start = GetTransform().Position();
    // Keeps the builder's own x, so the hint runs straight along the conveyor.
    const Vector3 end{start.x, _startConveyerPoint.y, _startConveyerPoint.z};
    _hud->GetTutorialScreen().MoveBetweenPointsUnscaled(start, end, true, true);
}

void ConveyerBuilder::HideHint() {
    _hud->GetTutorialScreen().ResetAllAnimation();
    _hud->ShowGameplayScreen();
    _isShowTutor = false;
}

} // namespace fenceline
