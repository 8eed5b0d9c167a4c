/*
 * Registers each enabled cut-out with a mask above it, and tests points against rounded rectangles
 * so that the mask can let touches through its target.
 */
#include "Engine/UI/InverseMask.h"

namespace fenceline {

float CutOut::CornerRadius() const {
    const Vector2 size = GetRect().Size();
    return std::min({_cornerRadius, size.x / 2, size.y / 2});
}

bool CutOut::Contains(Vector2 screenPoint) const {
    const Rect rect = GetRect().LocalRect();
    const Vector2 fromCenter = Vector2{GetTransform().ToLocal({screenPoint, 0})} - rect.Center();
    // Measures from an inner box, smaller by the radius. For a 100 by 100 hole of radius 10, (48,
    // 48) from the centre is 11.3 beyond (40, 40), hence outside.
    const Vector2 intoCorner = glm::abs(fromCenter) - (rect.Size() * 0.5f - CornerRadius());
    return glm::length(glm::max(intoCorner, 0.0f)) <= CornerRadius();
}

void CutOut::OnEnable() {
    _mask = Object().FindInParents<InverseMask>();
    if (!_mask)
        throw std::logic_error{Object().Name() + " is a cut-out with no inverse mask above it"};
    _mask->_open.push_back(this);
}

void CutOut::OnDisable() {
    if (_mask)
        std::erase(_mask->_open, this);
}

bool InverseMask::LetsThrough(Vector2 screenPoint) const {
    return _target && _target->IsActiveAndEnabled() && _target->Contains(screenPoint);
}

} // namespace fenceline
