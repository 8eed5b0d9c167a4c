/*
 * Runs the tutorial's hints by combining the hand, the arrow, the cut-out overlay and a message
 * line. The click, drag, hold and arrow hints each start a coroutine that places its piece, plays
 * it and waits, once or in a loop until its token is cancelled. PreparePointer clears what an
 * earlier hint left on the hand, and ResetAllAnimation cancels the coroutines and hides the
 * pieces. While _followed is set, OnLateFrame keeps the cut-out and the hand on the point it
 * returns.
 */
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"

#include "Engine/Core/Waits.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialArrow.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialPointer.h"

namespace fenceline {
namespace {

/// The hand hangs down and to the right of its fingertip, and is mirrored this near those edges.
constexpr float MIRROR_MARGIN = 200;

// Real time lets a hint keep its pace while game time is slowed or stopped.
Task<> Pause(float seconds, bool isUnscaledTime, CancellationToken token) {
    if (isUnscaledTime)
        co_await UnscaledDelay(seconds, token);
    else
        co_await Delay(seconds, token);
}

} // namespace

TutorialScreen::TutorialScreen(Authored authored)
    : _msgText(*authored.msgText), _pointer(*authored.pointer), _arrow(*authored.arrow),
      _clickZone(*authored.clickZone) {}

// ToScreen needs this camera for world points, so OnCreate has to run before a hint that uses
// them.
void TutorialScreen::OnCreate() { _mainCamera = &Camera::Main(); }

void TutorialScreen::ResetAllAnimation() {
    // Both sources are cancelled before anything is hidden, so that a looping routine doesn't show
    // its piece again. The message line is left as it is; ClearMsg empties it.
    _animationRoutine.Cancel();
    _movePointerProcessCts.Cancel();
    PreparePointer({});
    _pointer.Hide();
    _pointer.ResetInvertPointerSprite();
    _arrow.Hide();
    _clickZone.Hide();
}

void TutorialScreen::ShowClickZone(const Vector3& worldPosition, ClickZoneController::TypeZone type, Vector2 size,
                                   bool isHidePrevious, bool isConvertToScreenPoint) {
    _clickZone.ShowZone(ToScreen(worldPosition, isConvertToScreenPoint), type, size, isHidePrevious);
}

void TutorialScreen::ShowUIElementOverGreyBackground(Transform& uiElement) {
    _clickZone.SetActiveGrayBackground(true);
    // The old parent isn't remembered here, so a caller that wants the element back in its place
    // has to keep it.
    uiElement.SetParent(&_clickZone.GrayBackgroundTransform());
}

void TutorialScreen::ShowUIElementOverClearBackground(Transform& uiElement) {
    _clickZone.SetActiveClearBackground(true);
    uiElement.SetParent(&_clickZone.ClearBackgroundTransform());
}

void TutorialScreen::ShowClickPointer(const Vector3& worldPosition, bool isLoop, bool isLocalPos, bool isUnscaledTime,
                                      std::string_view msg) {
    ShowClickPointer(worldPosition, Vector3{}, isLoop, isLocalPos, isUnscaledTime, msg);
}

void TutorialScreen::ShowClickPointer(const Vector3& worldPosition, const Vector3& rotation, bool isLoop,
                                      bool isLocalPos, bool isUnscaledTime, std::string_view msg) {
    PreparePointer(msg);
    // ClickRoutine takes isLocalPos as its isWorldPosition: true means a world point that the
    // camera converts, false a point already on the screen.
    StartRoutine(ClickRoutine(worldPosition, rotation, isLoop, isLocalPos, isUnscaledTime, _animationRoutine.Renew()));
}

void TutorialScreen::SetPointerOffset(float xOffset, float yOffset) {
    _pointer.SetIconCenterOffset({xOffset, yOffset});
}

void TutorialScreen::MoveBetweenPointsUnscaled(const Vector3& startPoint, const Vector3& endPoint, bool isLoop,
                                               bool isWorldPosition, std::string_view msg) {
    PreparePointer(msg);
    // Runs under its own cancellation source, apart from the one the other hints share, which is
    // why ResetAllAnimation cancels two.
    StartTask(DragRoutine(startPoint, endPoint, isLoop, isWorldPosition, true, _movePointerProcessCts.Renew()));
}

void TutorialScreen::MoveBetweenPoints(const Vector3& startPoint, const Vector3& endPoint, bool isLoop,
                                       bool isWorldPosition, std::string_view msg) {
    PreparePointer(msg);
    StartRoutine(DragRoutine(startPoint, endPoint, isLoop, isWorldPosition, false, _animationRoutine.Renew()));
}

void TutorialScreen::ShowHoldPointer(const Vector3& targetPosition, bool isLoop, std::string_view msg) {
    PreparePointer(msg);
    StartRoutine(HoldRoutine(targetPosition, isLoop, _animationRoutine.Renew()));
}

void TutorialScreen::ShowPositionWithArrow(const Vector3& worldPosition, bool isLoop, bool isWorldPosition) {
    SetPointerOffset(0, 0);
    StartRoutine(ArrowRoutine(worldPosition, isLoop, isWorldPosition, _animationRoutine.Renew()));
}

void TutorialScreen::ShowInfinityPointer(const Vector3& worldPosition) {
    // Passed on without ToScreen, so the point has to be in screen coordinates already.
    _pointer.PlayInfinityAnimation(worldPosition);
}

void TutorialScreen::SetMsg(std::string_view msg, float bottomScreenPixelOffset) {
    _msgText.SetText(msg);
    RectTransform& line = _msgText.GetRect();
    line.SetAnchors(Anchor::BOTTOM, Anchor::BOTTOM);
    // An offset of zero or less falls back to a quarter of the screen's height, such as 480 on a
    // screen 1920 high.
    line.SetAnchoredPosition({0, bottomScreenPixelOffset > 0 ? bottomScreenPixelOffset : Screen::Get().Size().y / 4});
}

void TutorialScreen::ClearMsg() { _msgText.SetText({}); }

void TutorialScreen::OnLateFrame() {
    if (!_followed)
        return;
    const Vector3 point = _followed();
    // One point drives both, so the hole and the hand stay together. With no cut-out open only the
    // hand moves.
    _clickZone.MoveZone(point);
    _pointer.PointerSetScreenPosition(point);
}

void TutorialScreen::PreparePointer(std::string_view msg) {
    // Otherwise OnLateFrame would pull the hand back to the old point on every frame, against the
    // new hint.
    _followed = nullptr;
    _shownDrag.reset();
    SetPointerOffset(0, 0);
    _pointer.SetMessage(msg);
}

Vector3 TutorialScreen::ToScreen(const Vector3& point, bool isWorldPosition) const {
    return isWorldPosition ? _mainCamera->WorldToScreen(point) : point;
}

void TutorialScreen::RecalCulatePointerOrientation(const Vector3& screenPoint) const {
    // Flipping only ever sets a mirror, so the last one has to be cleared first. On a screen 1080
    // wide, an x of 900 lies past 880 and mirrors the hand sideways; a y of 150 lies below 200 and
    // turns it upwards.
    _pointer.ResetInvertPointerSprite();
    if (screenPoint.x > Screen::Get().Size().x - MIRROR_MARGIN)
        _pointer.FlipSpriteX();
    if (screenPoint.y < MIRROR_MARGIN)
        _pointer.FlipSpriteY();
}

Task<> TutorialScreen::ClickRoutine(Vector3 point, Vector3 rotation, bool isLoop, bool isWorldPosition,
                                    bool isUnscaledTime, CancellationToken token) {
    do { // NOLINT(bugprone-infinite-loop): a looping hint goes on until its token is cancelled.
        // Converted anew each round, so a looping hint on a world point catches up with a camera
        // that has moved.
        const Vector3 screenPoint = ToScreen(point, isWorldPosition);
        _pointer.Hide();
        _pointer.PointerSetScreenPosition(screenPoint);
        RecalCulatePointerOrientation(screenPoint);
        _pointer.Show();
        // The extra 0.2 seconds are a rest between clicks: a click of 0.5 makes a round of 0.7.
        // Without a loop the hand stays on show afterwards.
        co_await Pause(_pointer.PlayClick(rotation) + 0.2f, isUnscaledTime, token);
    } while (isLoop);
}

Task<> TutorialScreen::DragRoutine(Vector3 start, Vector3 end, bool isLoop, bool isWorldPosition, bool isUnscaledTime,
                                   CancellationToken token) {
    constexpr float MOVE_SECONDS = 0.7f;
    do { // NOLINT(bugprone-infinite-loop): a looping hint goes on until its token is cancelled.
        const DragHint drag{ToScreen(start, isWorldPosition), ToScreen(end, isWorldPosition)};
        // Holds the converted ends of the current round, until PreparePointer clears it.
        _shownDrag = drag;
        // Hiding also kills the last move, which could otherwise carry the hand away from the
        // start.
        _pointer.Hide();
        _pointer.PointerSetScreenPosition(drag.from);
        co_await Pause(0.3f, isUnscaledTime, token);
        _pointer.Show();
        co_await Pause(0.3f, isUnscaledTime, token);
        if (isUnscaledTime)
            _pointer.MoveBetweenPointsUnscaled(drag.from, drag.to, MOVE_SECONDS);
        else
            _pointer.MoveBetweenPoints(drag.from, drag.to, MOVE_SECONDS);
        // Outlasts the move of 0.7 seconds, so the hand rests at the end for 0.5 before the next
        // round hides it. A whole round takes 0.3 + 0.3 + 1.2 = 1.8 seconds.
        co_await Pause(1.2f, isUnscaledTime, token);
    } while (isLoop);
}

Task<> TutorialScreen::HoldRoutine(Vector3 point, bool isLoop, CancellationToken token) {
    _pointer.Hide();
    do { // NOLINT(bugprone-infinite-loop): a looping hint goes on until its token is cancelled.
        // Used as it is, with no conversion from the world, and the waits below run on game time.
        _pointer.PointerSetScreenPosition(point);
        co_await Delay(0.5f, token);
        _pointer.Show();
        co_await Delay(_pointer.PlayHold() + 0.7f, token);
        // A hold that runs to its end leaves the hand hidden even without a loop, unlike a click
        // or a drag.
        _pointer.Hide();
    } while (isLoop);
}

Task<> TutorialScreen::ArrowRoutine(Vector3 point, bool isLoop, bool isWorldPosition, CancellationToken token) {
    constexpr float BOUNCE_SECONDS = 2;
    _arrow.Hide();
    do { // NOLINT(bugprone-infinite-loop): a looping hint goes on until its token is cancelled.
        _arrow.PointerSetScreenPosition(ToScreen(point, isWorldPosition));
        co_await Delay(0.5f, token);
        _arrow.Show();
        _arrow.PlayVerticalPointer(BOUNCE_SECONDS);
        // Waits exactly as long as the bounce, so the arrow is hidden as its second dip ends. Hide
        // then kills the sequence, which leaves the arrow at its origin for the next round.
        co_await Delay(BOUNCE_SECONDS, token);
        _arrow.Hide();
    } while (isLoop);
}

} // namespace fenceline
