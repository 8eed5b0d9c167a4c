#pragma once

#include "Engine/UI/RectTransform.h"

namespace fenceline {

/// Keeps its element's top edge below a notch.
class SafeAreaTopResizer final : public UIComponent {
public:
    struct Authored {
        const Transform* rootCanvas = nullptr; ///< Optional.
    };

    explicit SafeAreaTopResizer(Authored authored) : _authored(authored) {}

    void OnStart() override;

private:
    Authored _authored;
};

} // namespace fenceline
