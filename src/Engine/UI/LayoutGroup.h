#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

enum class LayoutAxis { Horizontal, Vertical };

/// Lines up the active children, left to right or top to bottom, each at its own size. It runs at the end of a frame
/// in which something that matters to it changed; while it is disabled the children stay where they are.
class LayoutGroup final : public UIComponent {
public:
    struct Authored {
        LayoutAxis axis = LayoutAxis::Vertical;
        float spacing = 0;
        Edges padding;
        Vector2 alignment = Anchor::CENTER; ///< Where the children gather when there is room to spare.
        bool stretchesAcross = false;       ///< Gives the children a column's whole width, or a row's whole height.
    };

    explicit LayoutGroup(Authored authored) : _authored(authored) {}

    /// What the children and the padding take up.
    Vector2 PreferredSize() const;
    void Arrange() const;

private:
    void OnEnable() override;
    void OnDisable() override { GetRect().roles.layout = nullptr; }

    Authored _authored;
};

/// Sizes its element to the object's layout group, or else to its text.
class ContentSizeFitter final : public UIComponent {
public:
    struct Authored {
        bool fitsWidth = false;
        bool fitsHeight = false;
    };

    explicit ContentSizeFitter(Authored authored) : _authored(authored) {}

    void Fit() const;

private:
    void OnEnable() override;
    void OnDisable() override { GetRect().roles.fitter = nullptr; }

    Authored _authored;
};

} // namespace fenceline
