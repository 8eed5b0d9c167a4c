#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Text;

/// Shows the chosen one of some options. A click unfolds them below it, over everything else, in rows of its own size.
class Dropdown final : public UIComponent, public IPointerClickHandler {
public:
    struct Authored {
        Text* caption = nullptr;
    };

    explicit Dropdown(Authored authored) : _caption(*authored.caption) {}

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the chosen index if there still is such an option, and raises nothing.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);

    Event<int> ValueChangedEvent;

private:
    void OnCreate() override;
    void OnDisable() override { Fold(); }
    void OnPointerClick(const PointerEvent&) override { Unfold(); }

    void Unfold();
    void Fold();
    void AddRow(RectTransform& list, int index);
    /// Takes the nearest option that exists.
    void Show(int index);

    Text& _caption;
    std::vector<std::string> _options;
    int _value = 0;
    SceneObject* _popup = nullptr;
};

} // namespace fenceline
