/*
 * Shows the chosen option in a caption and, on a click, builds a temporary canvas with one button
 * for each option. Unfolding creates that canvas afresh from the current options, and folding
 * destroys it, so nothing has to keep the two in step. Choosing a row folds the list and goes
 * through SetValue, which alone raises the event.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollList.h"
#include "Engine/UI/Text.h"

namespace fenceline {
namespace {

constexpr int POPUP_SORT_ORDER = 30000;
constexpr float MAX_VISIBLE_ROWS = 5.5f; ///< The half row shows that there are more.
constexpr Color LIST_COLOR = Color::Hex(0x2b3350);
constexpr Color CHOSEN_COLOR = Color::Hex(0x4f6fd8);

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows hold indices into the old options, so they must go first.
    Fold();
    _options = std::move(options);
    Show(_value);
}

void Dropdown::SetValue(int index) {
    const int former = _value;
    Show(index);
    // Compares after clamping: with three options and the last one chosen, asking for 99 raises
    // nothing.
    if (_value != former)
        ValueChangedEvent.Raise(_value);
}

void Dropdown::OnCreate() {
    Graphic* face = Object().FindComponent<Graphic>();
    (face ? *face : _caption).SetRaycastTarget(true);
}

void Dropdown::Unfold() {
    Fold();
    _popup = &SceneObject::Create("Dropdown list");
    RectTransform& screen = _popup->AddComponent<Canvas>({.sortOrder = POPUP_SORT_ORDER}).GetRect();
    SceneObject& blocker = screen.AddChild("Blocker").Object();
    blocker.AddComponent<Image>({.color = CLEAR});
    // The button makes the clear image catch touches. The blocker is added before the list and so
    // lies under it, which makes a click beside the list fold it.
    blocker.AddComponent<Button>().ClickEvent.Subscribe(this, &Dropdown::Fold);

    const Rect face = GetRect().WorldRect();
    const auto rows = static_cast<float>(_options.size());
    const Vector2 size = face.Size() * Vector2{1, std::min(rows, MAX_VISIBLE_ROWS)};
    // The list hangs below the face but stops at the bottom of the screen, where it may cover the
    // face instead.
    const Vector2 corner{face.min.x, std::max(face.min.y - size.y, 0.0f)};
    RectTransform& list = screen.AddChild("List", Placement::At(Anchor::BOTTOM_LEFT, size, corner));
    RectTransform& content = list.AddChild("Content", Placement::Band(1, rows * face.Size().y));
    for (int index = 0; index < std::ssize(_options); ++index)
        AddRow(content, index);
    list.Object().AddComponent<Image>({.color = LIST_COLOR});
    list.Object().AddComponent<ScrollList>({.content = &content});
}

void Dropdown::Fold() {
    if (_popup)
        std::exchange(_popup, nullptr)->Destroy();
}

void Dropdown::AddRow(RectTransform& list, int index) {
    // The content is as high as all the rows together, so this gives back the height of the face.
    const float height = list.Size().y / static_cast<float>(_options.size());
    RectTransform& row = list.AddChild("Row", Placement::Band(1, height, -height * static_cast<float>(index)));
    row.AddChild("Label").Object().AddComponent<Text>({.text = _options[index], .size = _caption.FontSize()});
    row.Object().AddComponent<Image>({.color = index == _value ? CHOSEN_COLOR : CLEAR});
    row.Object().AddComponent<Button>().ClickEvent.Subscribe(this, [this, index] {
        Fold();
        SetValue(index);
    });
}

void Dropdown::Show(int index) {
    // Without options the upper bound is still 0, which keeps the clamp's range valid and the
    // index at 0.
    _value = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    _caption.SetText(_options.empty() ? "" : _options[_value]);
}

} // namespace fenceline
