/*
 * Declares a button that passes clicks on through an event and leaves what they do to its
 * subscribers.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Image;
class Text;

class SkipCooldownButton final : public UIComponent, public IPointerClickHandler {
public:
    struct Authored {
        Text* cost = nullptr;
        SceneObject* root = nullptr;
        Image* icon = nullptr; ///< Enabled exactly while the button is meant to be shown.
    };

    explicit SkipCooldownButton(Authored authored) : _authored(authored) {}

    void Show();
    void Hide();
    void SetCost(Color color, int cost);

    // Raised whatever the cost or its colour, so whoever subscribes decides whether the skip is
    // allowed.
    void OnPointerClick(const PointerEvent&) override { OnPress.Raise(); }

    Event<> OnPress;

private:
    Authored _authored;
    // Shared by `Show` and `Hide`: each ends the other's tween before it starts its own.
    Tween _tween;
    // Empty until a cost is first set.
    std::optional<int> _shownCost;
};

} // namespace fenceline
