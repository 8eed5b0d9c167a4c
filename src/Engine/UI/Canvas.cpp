/*
 * Keeps the enabled canvases in one sorted stack and finds which graphics lie under a point of the
 * screen. Enabling a canvas inserts it at its depth and disabling removes it, so walking the stack
 * forwards goes from the bottom up and backwards from the top down. A search first asks whether
 * the elements that hold the canvas let the touch through, then goes down its tree in the reverse
 * of drawing order. The two public searches differ only in whether their callback stops at the
 * first hit.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InverseMask.h"
#include "Engine/UI/PointerDispatcher.h"

namespace fenceline {
namespace {

void FitToScreen(const Canvas& canvas) {
    if (canvas.Space() != CanvasSpace::Overlay)
        return;
    const Vector2 screen = Screen::Get().Size();
    RectTransform& rect = canvas.GetRect();
    rect.SetSize(screen);
    // The position is that of the pivot, so it moves with it: on a screen of 800 by 600, a pivot
    // of 0.5, 0.5 goes to 400, 300.
    rect.GetTransform().SetPosition({screen * rect.Pivot(), 0});
}

/// Keeps the enabled canvases in drawing order, and the overlays as large as the screen.
class CanvasStack final : public EngineSystem {
public:
    static std::vector<Canvas*>& Get() { return Engine::System<CanvasStack>()._canvases; }

    CanvasStack() : EngineSystem(Phase::Input) {}

    void Step() override {
        for (const Canvas* canvas : _canvases)
            FitToScreen(*canvas);
    }

private:
    std::vector<Canvas*> _canvases;
};

// False sorts before true, which puts canvases that stay in the world below the overlays. The
// object's id settles equal sort orders, so the order never depends on which was enabled first.
auto DepthOf(const Canvas* canvas) {
    return std::tuple{canvas->IsAmongOverlays(), canvas->SortOrder(), canvas->Object().Id()};
}

/// Finds what catches a touch at one point of a canvas.
template <class OnHit>
class HitSearch {
public:
    /// `onHit` gets the graphics topmost first, and answers true to stop.
    HitSearch(Vector2 screenPoint, OnHit onHit) : _screenPoint(screenPoint), _onHit(onHit) {}

    void Run(const Canvas& canvas) const {
        if (!canvas.IsActiveAndEnabled() || canvas.Space() != CanvasSpace::Overlay)
            return;
        if (const Canvas::FromAbove above = canvas.Inherited();
            above.isShown && above.blocksRaycasts && IsOpenAbove(canvas))
            Visit(canvas.GetTransform(), canvas.GetTransform().ToLocal({_screenPoint, 0}));
    }

private:
    /// Whether the elements that hold a canvas inside another's tree let the touch down to it, as to a child of theirs.
    bool IsOpenAbove(const Canvas& canvas) const {
        // Alpha and groups aside, a holder can also stop the touch by clipping, by an inverse mask
        // or by a scale of zero, none of which Inherited reports.
        for (const Transform* node = canvas.GetTransform().Parent(); node; node = node->Parent()) {
            const RectTransform* rect = node->AsRect();
            if (IsFlat(*node) || (rect && IsShut(*rect, node->ToLocal({_screenPoint, 0}))))
                return false;
        }
        return true;
    }

    // Children come before the element's own graphic and the last sibling first, since what is
    // drawn later lies on top. They are tried even when the point is outside this element, unless
    // it clips them. True means that the callback asked to stop, and it ends the search at every
    // level above.
    bool Visit(const Transform& node, const Vector3& localPoint) const {
        const RectTransform* rect = node.AsRect();
        if (rect && IsShut(*rect, localPoint))
            return false;
        const bool isInside = rect && rect->LocalRect().Contains(Vector2{localPoint});
        for (const Transform* child : node.Children() | std::views::reverse)
            if (IsReachable(*child) && Visit(*child, FromParent(*child, localPoint)))
                return true;
        Graphic* graphic = isInside ? rect->roles.graphic : nullptr;
        return graphic && graphic->IsRaycastTarget() && _onHit(*graphic);
    }

    /// Whether the touch goes to none of the element's children, nor to its own graphic.
    bool IsShut(const RectTransform& rect, const Vector3& localPoint) const {
        return IsPermeable(rect) || (rect.ClipsChildren() && !rect.LocalRect().Contains(Vector2{localPoint}));
    }

    bool IsPermeable(const RectTransform& rect) const {
        return (rect.roles.group && !rect.roles.group->BlocksRaycasts()) ||
               (rect.roles.mask && rect.roles.mask->LetsThrough(_screenPoint));
    }

    static bool IsReachable(const Transform& child) {
        const bool isOwnCanvas = child.AsRect() && child.AsRect()->roles.canvas;
        return child.Object().IsActive() && !isOwnCanvas && !IsFlat(child);
    }

    static bool IsFlat(const Transform& node) { return node.LocalScale().x * node.LocalScale().y == 0; }

    static Vector3 FromParent(const Transform& child, const Vector3& point) {
        // Undoes the child's position, then its rotation, then its scale: with a position of 10
        // and a scale of 2, a parent's 30 becomes 10. IsReachable has to come first, as it keeps
        // out the zero scales that this would divide by.
        const Vector2 turned{glm::conjugate(child.LocalRotation()) * (point - child.LocalPosition())};
        return {turned / Vector2{child.LocalScale()}, 0};
    }

    Vector2 _screenPoint;
    OnHit _onHit;
};

} // namespace

std::span<Canvas* const> Canvas::All() { return CanvasStack::Get(); }

Graphic* Canvas::TopHit(Vector2 point) {
    Graphic* top = nullptr;
    const HitSearch search{point, [&top](Graphic& hit) {
                               top = &hit;
                               return true;
                           }};
    for (const Canvas* canvas : All() | std::views::reverse)
        if (!top)
            search.Run(*canvas);
    return top;
}

void Canvas::Raycast(Vector2 point, std::vector<Graphic*>& hits) const {
    // Answering false keeps the search going, so that everything under the point is gathered.
    const HitSearch search{point, [&hits](Graphic& hit) {
                               hits.push_back(&hit);
                               return false;
                           }};
    search.Run(*this);
}

// Starts at the parent, so the canvas's own group is left out. Alphas multiply on the way up: two
// groups at 0.5 give 0.25. Plain transforms between the elements are passed over without ending
// the climb.
Canvas::FromAbove Canvas::Inherited() const {
    FromAbove above;
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
        const RectTransform* rect = node->AsRect();
        if (!rect)
            continue;
        if (rect->roles.group) {
            above.alpha *= rect->roles.group->Alpha();
            above.blocksRaycasts &= rect->roles.group->BlocksRaycasts();
        }
        if (rect->roles.canvas && !rect->roles.canvas->IsEnabled())
            above.isShown = false;
    }
    return above;
}

void Canvas::OnCreate() {
    // Stays set while the canvas is disabled, so that the canvases it holds can still find it and
    // hide with it.
    GetRect().roles.canvas = this;
    FitToScreen(*this);
    // Brings the dispatcher into being.
    PointerDispatcher::Get();
}

void Canvas::OnEnable() {
    std::vector<Canvas*>& stack = CanvasStack::Get();
    stack.insert(std::ranges::upper_bound(stack, DepthOf(this), {}, DepthOf), this);
    // The system resizes only canvases in the stack, so the screen may have changed while this one
    // was out of it.
    FitToScreen(*this);
}

void Canvas::OnDisable() { std::erase(CanvasStack::Get(), this); }

} // namespace fenceline
