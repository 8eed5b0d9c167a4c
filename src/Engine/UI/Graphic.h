#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Painter;

/// What an element shows in its rectangle; an object has one at most. `SetEnabled(false)` hides it.
class Graphic : public UIComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Enabled, not transparent, and under no disabled canvas or transparent group: something of it reaches the screen.
    bool IsShown() const;

    /// Whether its rectangle catches touches, however transparent it is.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isRaycastTarget) { _isRaycastTarget = isRaycastTarget; }

    /// The size that a `ContentSizeFitter` gives it.
    virtual Vector2 PreferredSize() const { return GetRect().Size(); }
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;

protected:
    Graphic(const Color& color, bool isRaycastTarget) : _color(color), _isRaycastTarget(isRaycastTarget) {}

private:
    void OnEnable() final { GetRect().roles.graphic = this; }
    void OnDisable() final { GetRect().roles.graphic = nullptr; }

    Color _color;
    bool _isRaycastTarget;
};

} // namespace fenceline
