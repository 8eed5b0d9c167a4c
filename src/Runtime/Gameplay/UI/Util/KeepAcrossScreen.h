#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Text;

/// Keeps a text's letters between the screen's sides: a word that rises from beside an edge, such as a kill's sum from
/// a zombie at the end of the fence, is slid in as far as it takes to read whole, and no further. The text's element
/// only is moved, within the object that it belongs to, which stays where it was put; a word in the middle of the
/// screen is not moved at all.
class KeepAcrossScreen final : public UIComponent {
public:
    struct Authored {
        const Text* letters = nullptr; ///< On this component's element, which fills its parent.
        float margin = 8;              ///< Canvas units kept between the letters and a side.
    };

    explicit KeepAcrossScreen(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
};

} // namespace fenceline
