/*
 * Works out the sizes and positions of interface rectangles from their parents', and reruns layout
 * groups and size fitters when something they depend on has changed. Changes of anchors, pivot or
 * size lead to `Resolve`, which computes the element's own rectangle and goes on into the children
 * only when the size is new. Layout itself is put off: the elements wait in `LayoutQueue` until
 * its `Step`, unless `RebuildLayout` is called.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Engine.h"
#include "Engine/UI/LayoutGroup.h"

namespace fenceline {

/// The elements whose layout is out of date.
class LayoutQueue final : public EngineSystem {
public:
    LayoutQueue() : EngineSystem(Phase::Layout) {}

    void Add(RectTransform& rect) {
        if (!std::exchange(rect._isLayoutQueued, true))
            _waiting.push_back(&rect);
    }

    /// A change of size queues the neighbours up and down the tree, so nested layouts settle over a few rounds.
    void Step() override {
        // Elements still waiting after the last round stay in `_waiting` for the next `Step`.
        for (int round = 0; round < MAX_ROUNDS && !_waiting.empty(); ++round) {
            _running.clear();
            std::swap(_running, _waiting);
            // All the flags drop before the first `ApplyLayout`, so an element invalidated during
            // this round, even one whose turn is still to come, is queued again for the next.
            for (RectTransform* rect : _running)
                rect->_isLayoutQueued = false;
            for (RectTransform* rect : _running)
                rect->ApplyLayout();
        }
    }

    void OnScenesUnload() override { std::erase_if(_waiting, std::mem_fn(&RectTransform::IsDestroyed)); }

private:
    /// Ends the chase between an element fitted to its child and a child that stretches with it.
    static constexpr int MAX_ROUNDS = 16;

    std::vector<RectTransform*> _waiting;
    std::vector<RectTransform*> _running;
};

// With 10 on the left, 30 on the right and a central pivot, the size delta is -40 and the position
// 10 - 20 = -10: in a parent 100 wide, the element covers 10 to 70.
Placement Placement::Fill(Edges margins, Vector2 pivot) {
    const Vector2 offsetMin{margins.left, margins.bottom};
    const Vector2 sizeDelta = -offsetMin - Vector2{margins.right, margins.top};
    return {Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, pivot, offsetMin + sizeDelta * pivot, sizeDelta};
}

RectTransform& RectTransform::Of(SceneObject& object) {
    Transform& transform = object.GetTransform();
    if (!transform._rect) {
        transform._rect = &object.AddComponent<RectTransform>();
        transform._rect->OnReparent(Keep::WorldPose);
        // The new rectangle has no size, so `Resolve` has returned early; children that already
        // have rectangles still need this one as their parent.
        transform._rect->ResolveChildren();
    }
    return *transform._rect;
}

RectTransform& RectTransform::AddChild(std::string name, const Placement& placement) {
    return Of(Object().AddChild(std::move(name))).Place(placement);
}

Placement RectTransform::GetPlacement() const {
    return {_anchorMin, _anchorMax, _pivot, AnchoredPosition(), _sizeDelta};
}

RectTransform& RectTransform::Place(const Placement& placement) {
    const bool hasNewPivot = std::exchange(_pivot, placement.pivot) != placement.pivot;
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _sizeDelta = placement.sizeDelta;
    Resolve(placement.position);
    // `Resolve` stops when the size is unchanged, yet a new pivot shifts `LocalRect`, and the
    // children's anchor points with it.
    if (hasNewPivot)
        ResolveChildren();
    return *this;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) { Place({min, max, _pivot, AnchoredPosition(), _sizeDelta}); }

void RectTransform::SetPivot(Vector2 pivot) { Place({_anchorMin, _anchorMax, pivot, AnchoredPosition(), _sizeDelta}); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    GetTransform().SetLocalPosition({_anchorPoint + position, GetTransform().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta)
        Resolve(AnchoredPosition());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    Resolve(min + _sizeDelta * _pivot);
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Matrix4& matrix = GetTransform().WorldMatrix();
    const Vector2 center{GetTransform().ToWorld({local.Center(), 0})};
    // Adds up what both turned and scaled sides cover along each axis. A 100 by 40 element at a
    // quarter turn gets half extents of 20 and 50.
    const Vector2 extents = (glm::abs(Vector2{matrix[0]} * _size.x) + glm::abs(Vector2{matrix[1]} * _size.y)) * 0.5f;
    return {center - extents, center + extents};
}

void RectTransform::SetIgnoresLayout(bool ignoresLayout) {
    _ignoresLayout = ignoresLayout;
    InvalidateParentLayout();
}

void RectTransform::InvalidateLayout() {
    if (roles.layout || roles.fitter)
        Engine::System<LayoutQueue>().Add(*this);
}

// Leaves the queue alone, so an element that is already waiting is laid out again in the next
// `Step`.
void RectTransform::RebuildLayout() {
    // Widths come down the tree, and heights go back up.
    ApplyLayout();
    for (const Transform* child : GetTransform().Children())
        if (RectTransform* rect = child->AsRect())
            rect->RebuildLayout();
    ApplyLayout();
}

void RectTransform::OnReparent(Keep keep) {
    const Transform* parent = GetTransform().Parent();
    // Called on both sides of the exchange, so that the group that loses the element and the one
    // that gains it both rearrange.
    InvalidateParentLayout();
    const RectTransform* former = std::exchange(_parent, parent ? parent->AsRect() : nullptr);
    InvalidateParentLayout();

    if (keep == Keep::WorldPose) {
        // Outside a rectangle, as in a pool, a stretched element has no size worth keeping.
        if (former && _parent)
            _sizeDelta = _size - AnchorSpan();
        // Measuring from the new anchor point makes `Resolve` put back the present local position.
        // Without this, the anchored position from the former parent carries over.
        _anchorPoint = AnchorPoint();
    }
    Resolve(AnchoredPosition());
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot also picks the point between the anchors: with anchors at 0 and 1 and a pivot of
    // 0.25, it lies a quarter of the way across the parent.
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Resolve(Vector2 anchoredPosition) {
    // Has to come first, as `SetAnchoredPosition` adds it. Callers read `AnchoredPosition`
    // beforehand, while it still counts from the old point.
    _anchorPoint = AnchorPoint();
    SetAnchoredPosition(anchoredPosition);

    const Vector2 size = AnchorSpan() + _sizeDelta;
    // Children depend on this element's size and pivot, not on its position, so a mere move ends
    // here.
    if (std::exchange(_size, size) == size)
        return;
    ResolveChildren();
    InvalidateParentLayout();
}

void RectTransform::ResolveChildren() {
    for (const Transform* child : GetTransform().Children()) {
        if (RectTransform* rect = child->AsRect()) {
            rect->_parent = this;
            rect->Resolve(rect->AnchoredPosition());
        }
    }
    InvalidateLayout();
}

void RectTransform::InvalidateParentLayout() {
    if (_parent && _parent->roles.layout)
        _parent->InvalidateLayout();
}

void RectTransform::ApplyLayout() {
    // The fitter goes first, so that the group arranges the children in the fitted size.
    if (roles.fitter)
        roles.fitter->Fit();
    if (roles.layout)
        roles.layout->Arrange();
}

} // namespace fenceline
