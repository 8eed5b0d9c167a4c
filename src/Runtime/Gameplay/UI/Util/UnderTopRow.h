#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Lowers its element, with the panels that it holds, as far as it takes to keep the top of the tallest of them under
/// the HUD's top row, which would hide it and take the touches meant for it. It does so as a panel is switched on,
/// where the element then stands; from then on the panel moves with it, as a widget moves with its zone. Its element
/// hangs at its parent's point.
class UnderTopRow final : public UIComponent {
public:
    struct Authored {
        float topClearance = 0; ///< In the HUD's units, under the top of its top row, which is left to the row.
    };

    explicit UnderTopRow(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    /// The top row among the elements of the nearest canvas that holds it, which must have one.
    const RectTransform& TopRow();
    void Lower();

    Authored _authored;
    const RectTransform* _topRow = nullptr;
    std::uint64_t _shownPanels = 0; ///< A bit for each child that was active at the last look.
};

} // namespace fenceline
