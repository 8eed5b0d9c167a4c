#pragma once

#include "Runtime/Gameplay/UI/HUD/BaseHudScreen.h"
#include "Runtime/Gameplay/UI/Tutorial/ClickZoneController.h"

#include <functional>
#include <optional>

namespace fenceline {

class Camera;
class Text;
class TutorialArrow;
class TutorialPointer;

/// Dims the game but for one hole or one lifted element, and shows with a hand what to do there. One animation of the
/// hand or the arrow runs at a time, beside at most one real-time drag hint.
class TutorialScreen final : public BaseHudScreen {
public:
    struct Authored {
        Text* msgText = nullptr;
        TutorialPointer* pointer = nullptr;
        TutorialArrow* arrow = nullptr;
        ClickZoneController* clickZone = nullptr;
    };
    explicit TutorialScreen(Authored authored);

    /// In points of the screen.
    struct DragHint {
        Vector3 from;
        Vector3 to;
    };

    void Init() override { ResetAllAnimation(); }
    /// Stops and hides everything but the message line.
    void ResetAllAnimation();

    void ShowClickZone(const Vector3& worldPosition, ClickZoneController::TypeZone type, Vector2 size,
                       bool isHidePrevious, bool isConvertToScreenPoint);
    void HideClickZone() { _clickZone.Hide(); }
    /// The element keeps its place on the screen and alone takes taps. The caller puts it back under its parent.
    void ShowUIElementOverGreyBackground(Transform& uiElement);
    void ShowUIElementOverClearBackground(Transform& uiElement);

    /// The point is in the world when `isLocalPos` is set, and on the screen otherwise.
    void ShowClickPointer(const Vector3& worldPosition, bool isLoop, bool isLocalPos, bool isUnscaledTime,
                          std::string_view msg = {});
    void ShowClickPointer(const Vector3& worldPosition, const Vector3& rotation, bool isLoop, bool isLocalPos,
                          bool isUnscaledTime, std::string_view msg = {});
    /// After the call that shows the hand, which resets it.
    void SetPointerOffset(float xOffset, float yOffset);
    /// Keeps the hand and the cut-out on a target that may move, until the next reset.
    void Follow(std::function<Vector3()> screenPoint) { _followed = std::move(screenPoint); }

    void MoveBetweenPointsUnscaled(const Vector3& startPoint, const Vector3& endPoint, bool isLoop,
                                   bool isWorldPosition, std::string_view msg = {});
    void MoveBetweenPoints(const Vector3& startPoint, const Vector3& endPoint, bool isLoop, bool isWorldPosition,
                           std::string_view msg = {});
    void ShowHoldPointer(const Vector3& targetPosition, bool isLoop, std::string_view msg = {});
    void ShowPositionWithArrow(const Vector3& worldPosition, bool isLoop, bool isWorldPosition);
    /// The point is on the screen.
    void ShowInfinityPointer(const Vector3& worldPosition);

    /// An offset of 0 or less is a quarter of the screen's height.
    void SetMsg(std::string_view msg, float bottomScreenPixelOffset);
    void ClearMsg();

    const TutorialPointer& Pointer() const { return _pointer; }
    /// Empty unless the hand is demonstrating a drag.
    const std::optional<DragHint>& ShownDrag() const { return _shownDrag; }

    void OnLateFrame() override;

private:
    void OnCreate() override;
    void PreparePointer(std::string_view msg);
    Vector3 ToScreen(const Vector3& point, bool isWorldPosition) const;
    void RecalCulatePointerOrientation(const Vector3& screenPoint) const;

    Task<> ClickRoutine(Vector3 point, Vector3 rotation, bool isLoop, bool isWorldPosition, bool isUnscaledTime,
                        CancellationToken token);
    Task<> DragRoutine(Vector3 start, Vector3 end, bool isLoop, bool isWorldPosition, bool isUnscaledTime,
                       CancellationToken token);
    Task<> HoldRoutine(Vector3 point, bool isLoop, CancellationToken token);
    Task<> ArrowRoutine(Vector3 point, bool isLoop, bool isWorldPosition, CancellationToken token);

    Text& _msgText;
    TutorialPointer& _pointer;
    TutorialArrow& _arrow;
    ClickZoneController& _clickZone;
    const Camera* _mainCamera = nullptr;
    CancellationSource _animationRoutine;
    CancellationSource _movePointerProcessCts;
    std::function<Vector3()> _followed;
    std::optional<DragHint> _shownDrag;
};

} // namespace fenceline
