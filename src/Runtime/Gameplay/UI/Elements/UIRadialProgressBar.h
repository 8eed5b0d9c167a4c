#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <string_view>

namespace fenceline {

class Image;
class Text;

/// A ring whose value, from 0 to 1, is its image's fill amount.
class UIRadialProgressBar final : public Component {
public:
    struct Authored {
        Image* fill = nullptr;
        Text* textValue = nullptr; ///< Optional.
    };

    explicit UIRadialProgressBar(Authored authored) : _authored(authored) {}

    float CurrentValue() const;
    void SetProgressImmediately(float progress);
    /// Rises at once; falls over a tenth of a second.
    void SetProgressSmooth(float progress);
    void SetText(std::string_view text);

private:
    Authored _authored;
    Tween _sec;
};

} // namespace fenceline
