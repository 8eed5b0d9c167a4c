/*
 * Builds a row of icons and lights them from the left. The wanted count lives in `_authored`, and
 * the row is rebuilt when its real size differs.
 */
#include "Runtime/Gameplay/UI/Elements/IconProgressBar.h"

#include "Engine/UI/Image.h"

namespace fenceline {

bool IconProgressElement::IsLit() const { return _authored.activeBg->Object().IsActiveSelf(); }

void IconProgressElement::SetLit(bool isLit) {
    _authored.activeBg->Object().SetActive(isLit);
    _authored.disableBg->Object().SetActive(!isLit);
}

void IconProgressBar::SetProgress(float progress) {
    EnsureElementCount();
    // Rounded down, so an icon lights only when fully earned: 5 icons at 0.5 give 2.5, and 2 light
    // up.
    const float litCount = std::floor(static_cast<float>(_elements.size()) * progress);
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (static_cast<float>(i) < litCount)
            _elements[i]->Activate();
        else
            _elements[i]->Deactivate();
    }
}

void IconProgressBar::ResizeElementsCount(int progressStarCount) {
    _authored.elementCount = progressStarCount;
    // Rebuilds even for an unchanged count and leaves the icons unlit, so `SetProgress` has to
    // follow.
    GenerateIconElements(progressStarCount);
}

void IconProgressBar::GenerateIconElements(int elementsCount) {
    for (const Transform* child : GetTransform().Children())
        child->Object().Destroy();
    _elements.clear();

    const float start = FirstElementX(elementsCount);
    for (int i = 0; i < elementsCount; ++i) {
        IconProgressElement& element = Instantiate(_authored.elementTemplate, &GetTransform());
        element.Deactivate();
        element.GetTransform().SetLocalPosition({start + _authored.elementOffset * static_cast<float>(i), 0, 0});
        _elements.push_back(&element);
    }
}

void IconProgressBar::EnsureElementCount() {
    if (std::ssize(_elements) != _authored.elementCount)
        GenerateIconElements(_authored.elementCount);
}

float IconProgressBar::FirstElementX(int elementsCount) const {
    // Half an offset in from the left edge, measured from the middle: an offset of 65 in a width
    // of 325 gives -130.
    if (_authored.itemsAlign == Align::LEFT)
        return (_authored.elementOffset - RectTransform::Of(Object()).Size().x) / 2;
    // Centres the row on 0: three icons 65 apart stand at -65, 0 and 65.
    return -_authored.elementOffset * static_cast<float>(elementsCount - 1) / 2;
}

} // namespace fenceline
