/*
 * Measures a row or column of children and places them, and sizes elements to their content.
 * Measuring and arranging walk the same filtered children, so both agree on who takes part.
 * Enabling a group or fitter registers it with its rectangle and asks for a new layout.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/UI/Graphic.h"

namespace fenceline {
namespace {

auto MembersOf(const Transform& group) {
    return group.Children() | std::views::transform(&Transform::AsRect) |
           std::views::filter([](const RectTransform* rect) {
               return rect && rect->Object().IsActiveSelf() && !rect->IgnoresLayout();
           });
}

} // namespace

Vector2 LayoutGroup::PreferredSize() const {
    const int along = static_cast<int>(_authored.axis);
    const int across = 1 - along;
    Vector2 size;
    float gap = 0;
    for (const RectTransform* member : MembersOf(GetTransform())) {
        // The gap is zero before the first member and the spacing after that: sizes 10, 20 and 30
        // with a spacing of 5 make 70.
        size[along] += std::exchange(gap, _authored.spacing) + member->Size()[along];
        size[across] = std::max(size[across], member->Size()[across]);
    }
    return size + _authored.padding.Size();
}

void LayoutGroup::Arrange() const {
    const int along = static_cast<int>(_authored.axis);
    const int across = 1 - along;
    const Vector2 corner = GetRect().LocalRect().min + Vector2{_authored.padding.left, _authored.padding.bottom};
    const Vector2 room = GetRect().Size() - _authored.padding.Size();
    const float length = (PreferredSize() - _authored.padding.Size())[along];
    const float start = (room[along] - length) * _authored.alignment[along];

    float used = 0;
    for (RectTransform* member : MembersOf(GetTransform())) {
        Vector2 size = member->Size();
        if (_authored.stretchesAcross) {
            size[across] = room[across];
            member->SetSize(size);
        }
        Vector2 offset = (room - size) * _authored.alignment;
        // Vertical positions count up from the bottom, so a column is filled from its top. In that
        // column of 70, the first child begins at 60, the second at 35 and the last at 0.
        offset[along] = start + (_authored.axis == LayoutAxis::Horizontal ? used : length - used - size.y);
        // A position is that of the pivot, so the pivot's share of the size is added to the bottom
        // left corner.
        member->GetTransform().SetLocalPosition({corner + offset + size * member->Pivot(), 0});
        used += size[along] + _authored.spacing;
    }
}

void LayoutGroup::OnEnable() {
    GetRect().roles.layout = this;
    GetRect().InvalidateLayout();
}

void ContentSizeFitter::Fit() const {
    RectTransform& rect = GetRect();
    if (!rect.roles.layout && !rect.roles.graphic)
        return;
    const Vector2 wanted = rect.roles.layout ? rect.roles.layout->PreferredSize() : rect.roles.graphic->PreferredSize();
    rect.SetSize({_authored.fitsWidth ? wanted.x : rect.Size().x, _authored.fitsHeight ? wanted.y : rect.Size().y});
}

void ContentSizeFitter::OnEnable() {
    GetRect().roles.fitter = this;
    GetRect().InvalidateLayout();
}

} // namespace fenceline
