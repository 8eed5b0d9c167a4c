#pragma once

#include "Engine/Scene/Template.h"

#include <vector>

namespace fenceline {

class Image;

/// One star of an `IconProgressBar`.
class IconProgressElement final : public Component {
public:
    struct Authored {
        Image* disableBg = nullptr;
        Image* activeBg = nullptr;
    };

    explicit IconProgressElement(Authored authored) : _authored(authored) {}

    void Activate() { SetLit(true); }
    void Deactivate() { SetLit(false); }
    bool IsLit() const;

private:
    void SetLit(bool isLit);

    Authored _authored;
};

/// A row of icons that light up from the left. It owns all of its object's children.
class IconProgressBar final : public Component {
public:
    enum class Align { LEFT, CENTER };

    struct Authored {
        Template<IconProgressElement> elementTemplate;
        int elementCount = 3;
        float elementOffset = 65; ///< Between centres, in canvas units.
        Align itemsAlign = Align::CENTER;
    };

    explicit IconProgressBar(Authored authored) : _authored(std::move(authored)) {}

    /// Lights the whole share of the icons that `progress`, from 0 to 1, has reached.
    void SetProgress(float progress);
    void ResizeElementsCount(int progressStarCount);
    /// Rebuilds the row, unlit. The next `SetProgress` goes back to the count last given to `ResizeElementsCount`.
    void GenerateIconElements(int elementsCount);

    const std::vector<IconProgressElement*>& Elements() const { return _elements; }

private:
    void OnCreate() override { EnsureElementCount(); }
    void EnsureElementCount();
    float FirstElementX(int elementsCount) const;

    Authored _authored;
    std::vector<IconProgressElement*> _elements;
};

} // namespace fenceline
