/*
 * Declares a row that is filled in after it is created and that destroys its own object when
 * reclaimed.
 */
#pragma once

#include "Engine/Scene/Component.h"

#include <string_view>

namespace fenceline {

class CanvasGroup;
class Text;

/// One row of a `WidgetBonusItemContainer`.
class WidgetBonusItem final : public Component {
public:
    struct Authored {
        Text* title = nullptr;
        Text* description = nullptr;
        CanvasGroup* canvasGroup = nullptr;
    };

    explicit WidgetBonusItem(Authored authored) : _authored(authored) {}

    Vector2 Size() const;
    void SetTitle(std::string_view title);
    void SetDescription(std::string_view description);
    /// Destroys the row.
    void Reclaim();
    // The row is still there when this returns and goes once its fade ends, so drop pointers to it
    // by then.
    void ReclaimWithAnim();

private:
    Authored _authored;
};

} // namespace fenceline
