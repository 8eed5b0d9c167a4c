#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Sprite.h"

namespace fenceline {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class InverseMask;
class LayoutGroup;

/// Points of a rectangle, as fractions of its size: for anchors, pivots and alignment.
namespace Anchor {
inline const Vector2 TOP_LEFT{0, 1};
inline const Vector2 TOP{0.5f, 1};
inline const Vector2 TOP_RIGHT{1, 1};
inline const Vector2 LEFT{0, 0.5f};
inline const Vector2 CENTER{0.5f, 0.5f};
inline const Vector2 RIGHT{1, 0.5f};
inline const Vector2 BOTTOM_LEFT{0, 0};
inline const Vector2 BOTTOM{0.5f, 0};
inline const Vector2 BOTTOM_RIGHT{1, 0};
} // namespace Anchor

/// Where a rectangle sits in its parent's. Anchors that differ make it stretch with the parent.
struct Placement {
    Vector2 anchorMin = Anchor::CENTER;
    Vector2 anchorMax = Anchor::CENTER;
    Vector2 pivot = Anchor::CENTER; ///< Its own point that it is placed by, and scales and turns about.
    Vector2 position;               ///< Of the pivot, from the anchors.
    Vector2 sizeDelta;              ///< Added to the span between the anchors: the whole size when they coincide.

    /// Centred on `position`, which counts from the parent's centre.
    static Placement Centered(Vector2 size, Vector2 position = {}) { return {.position = position, .sizeDelta = size}; }
    /// Its own `anchor` point lies at `position` from the same point of the parent.
    static Placement At(Vector2 anchor, Vector2 size, Vector2 position = {}) {
        return {anchor, anchor, anchor, position, size};
    }
    /// Covers the parent but for the margins.
    static Placement Fill(Edges margins = {}, Vector2 pivot = Anchor::CENTER);
    /// As wide as the parent but for `margin` at each side, and `y` from its bottom (`anchorY` 0), middle or top (1).
    static Placement Band(float anchorY, float height, float y = 0, float margin = 0) {
        return {{0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, y}, {-2 * margin, height}};
    }
};

/// The rectangle of an element of the interface. Its pivot is the object's position, so the element can as well be
/// moved through its `Transform`; on an overlay canvas a world position is a point of the screen. Anchors take effect
/// at once, on inactive objects too.
class RectTransform final : public Component {
public:
    /// The object's rectangle. One of no size is added, where the object stands, when it has none.
    static RectTransform& Of(SceneObject& object);

    /// A new element, drawn over the earlier children.
    RectTransform& AddChild(std::string name, const Placement& placement = Placement::Fill());

    Placement GetPlacement() const;
    RectTransform& Place(const Placement& placement);

    /// These keep the anchored position and the size delta.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    Vector2 Pivot() const { return _pivot; }

    Vector2 AnchoredPosition() const { return Vector2{GetTransform().LocalPosition()} - _anchorPoint; }
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSizeDelta(Vector2 sizeDelta);

    /// The bottom left and top right corners, from their anchors. Setting one leaves the other where it is.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// Around the pivot, before scaling.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    /// The upright box around it; on an overlay canvas, in points of the screen.
    Rect WorldRect() const;

    /// Whether its descendants are drawn and touched only inside it.
    bool ClipsChildren() const { return _clipsChildren; }
    void SetClipsChildren(bool clipsChildren) { _clipsChildren = clipsChildren; }

    /// Whether a layout group on the parent passes it over.
    bool IgnoresLayout() const { return _ignoresLayout; }
    void SetIgnoresLayout(bool ignoresLayout);
    /// Has its layout group and size fitter, if any, run at the end of the frame.
    void InvalidateLayout();
    /// Runs those of this element and its descendants now, for code that needs the result in the same frame.
    void RebuildLayout();

    /// The enabled components of the object that the interface looks for, kept here to spare it the search.
    struct Roles {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        InverseMask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        Canvas* canvas = nullptr; ///< Enabled or not.
    };
    Roles roles;

private:
    friend class LayoutQueue;
    friend class SceneObject;

    RectTransform() = default;

    void OnEnable() override { InvalidateParentLayout(); }
    void OnDisable() override { InvalidateParentLayout(); }
    void OnReparent(Keep keep) override;

    void SetOffsets(Vector2 min, Vector2 max);
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vector2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
    Vector2 AnchorPoint() const;
    /// Works out the size and the local position anew, and those of the children that hang on them.
    void Resolve(Vector2 anchoredPosition);
    void ResolveChildren();
    void InvalidateParentLayout();
    void ApplyLayout();

    RectTransform* _parent = nullptr;
    Vector2 _anchorMin = Anchor::CENTER;
    Vector2 _anchorMax = Anchor::CENTER;
    Vector2 _pivot = Anchor::CENTER;
    Vector2 _sizeDelta;
    Vector2 _size;
    Vector2 _anchorPoint; ///< What the anchored position counts from, in the parent's space.
    bool _clipsChildren = false;
    bool _ignoresLayout = false;
    bool _isLayoutQueued = false;
};

/// A component of an element of the interface.
class UIComponent : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Of(Object()); }
};

} // namespace fenceline
