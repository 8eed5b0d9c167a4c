#include "Runtime/Gameplay/Cameras/ArrivalFraming.h"

#include "Engine/Core/Extent.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FollowCamera.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Runtime/Gameplay/Cameras/IOverviewCameraTargetMover.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UI/Util/SafeAreaTopResizer.h"
#include "Runtime/Services/Input/IInputService.h"

namespace fenceline {
namespace {

constexpr int WATCHED_FRAMES = 240; ///< Long enough for the camera to settle a few times over.
constexpr int NUDGES = 3;
constexpr float SETTLED = 0.002f; ///< Units that the camera may still move in a frame once it has caught up.
constexpr float REACH = 900;      ///< Canvas units, the longest shift that is tried.
constexpr float STEP = 10;

std::optional<Vector3> GroundUnder(Vector2 point) { return Plane{}.Intersect(Camera::Main().ScreenPointToRay(point)); }

} // namespace

void ArrivalFraming::OnLateFrame() {
    const bool isShown = _authored.box->IsShown() && !_authored.box->IsOpened();
    if (isShown && !std::exchange(_wasShown, true)) {
        Find();
        _framesLeft = WATCHED_FRAMES;
        _nudgesLeft = NUDGES;
        _lastCamera.reset(); // Whether it moves is seen from the next frame on.
    }
    _wasShown = isShown;
    if (!isShown || _framesLeft <= 0)
        return;
    --_framesLeft;

    // Only once the camera has caught up with its target does the picture show where the box will stay.
    const Vector3 camera = Camera::Main().GetTransform().Position();
    const std::optional<Vector3> last = std::exchange(_lastCamera, camera);
    if (!last || glm::distance(*last, camera) > SETTLED)
        return;
    if (Resolve())
        _framesLeft = 0;
}

void ArrivalFraming::Find() {
    if (_mover)
        return;
    IObjectResolver& resolver = *Object().GetScene().Resolver();
    _mover = &resolver.Resolve<IOverviewCameraTargetMover>();
    const Canvas& hud = resolver.Resolve<IHUDManager>().RootCanvas();
    // The top row is one of the fixed panels.
    const auto& topRow = hud.Object().GetInChildren<SafeAreaTopResizer>(Search::IncludeInactive).GetRect();
    _panels = &RectTransform::Of(topRow.GetTransform().Parent()->Object());
    // Touches on the interface are not told, so closing the shop over the box leaves the framing to go on.
    resolver.Resolve<IInputService>().InputTouchEvent.Subscribe(this, [this](const InputData& input) {
        if (input.Phase == TouchPhase::Began)
            _framesLeft = 0;
    });
}

/// Whether there is nothing more to do.
bool ArrivalFraming::Resolve() {
    const Rect box = OnScreen();
    const Rect screen{{}, Screen::Get().Size()};
    if (!box.Overlaps(screen))
        return true;
    const std::vector<Rect> covers = Covers();
    const std::optional<Vector2> shift = ShiftClear(box, covers);
    if (!shift || *shift == Vector2{} || _nudgesLeft-- <= 0)
        return true;

    // The camera keeps its target at one place of the screen, and a point of the ground moves on the screen as the
    // target moves back.
    const Transform* target = Camera::Main().Object().GetComponent<FollowCamera>().Follow();
    const std::optional<Vector3> from = GroundUnder(box.Center());
    const std::optional<Vector3> to = GroundUnder(box.Center() + *shift);
    if (!target || !from || !to)
        return true;
    _mover->SetNextPositionImmediately(target->Position() + (*from - *to) * Vector3{1, 0, 1});
    return false;
}

Rect ArrivalFraming::OnScreen() const {
    const ModelRenderer& model = Object().GetInChildren<ModelRenderer>(Search::IncludeInactive);
    const Bounds bounds = Transformed(model.GetModel().GetBounds(), model.GetTransform().WorldMatrix());
    Rect rect{Vector2{std::numeric_limits<float>::max()}, Vector2{std::numeric_limits<float>::lowest()}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector2 point{Camera::Main().WorldToScreen(bounds.center + bounds.extents * sign)};
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

std::vector<Rect> ArrivalFraming::Covers() const {
    std::vector<Rect> covers;
    for (const Image* image : _panels->Object().FindAllInChildren<Image>())
        if (image->GetSprite() && image->IsShown())
            covers.push_back(RectTransform::Of(image->Object()).WorldRect());
    const Vector2 size = Screen::Get().Size();
    constexpr float BEYOND = 1e5f;
    covers.push_back({{-BEYOND, -BEYOND}, {0, BEYOND}});
    covers.push_back({{size.x, -BEYOND}, {BEYOND, BEYOND}});
    covers.push_back({{-BEYOND, -BEYOND}, {BEYOND, 0}});
    covers.push_back({{-BEYOND, size.y}, {BEYOND, BEYOND}});
    return covers;
}

std::optional<Vector2> ArrivalFraming::ShiftClear(const Rect& box, const std::vector<Rect>& covers) const {
    const float m = _authored.margin;
    const auto isClear = [&](Vector2 shift) {
        const Rect moved{box.min + shift - m, box.max + shift + m};
        return std::ranges::none_of(covers, [&](const Rect& cover) { return moved.Overlaps(cover); });
    };
    constexpr int DIRECTIONS = 16;
    for (float reach = 0; reach <= REACH; reach += STEP)
        for (int i = 0; i < (reach == 0 ? 1 : DIRECTIONS); ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / DIRECTIONS;
            const Vector2 shift = Vector2{std::cos(angle), std::sin(angle)} * reach;
            if (isClear(shift))
                return shift;
        }
    return std::nullopt;
}

} // namespace fenceline
