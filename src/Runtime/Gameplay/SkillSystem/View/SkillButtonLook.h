#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Image;

/// What a skill's button shows beyond its fill, worked out from the fill: a skill that can't be used yet must never
/// pass for a ready one, even a moment before it is. Until the fill is whole the face stays dimmed and an open ring
/// shows the wait, and only a ready skill glows. It pops as it becomes ready.
class SkillButtonLook final : public UIComponent {
public:
    struct Authored {
        const Image* icon = nullptr; ///< Shown exactly while the button is.
        Image* fill = nullptr;
        Image* ringTrack = nullptr; ///< The dark ground of the ring.
        Image* ring = nullptr;      ///< Closes as the fill grows; gone once it is whole.
        Image* glow = nullptr;      ///< Behind it all, only while the fill is whole.
        Color waitingTint = WHITE;  ///< The fill's colour until it is whole.
    };

    explicit SkillButtonLook(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
    bool _wasReady = true;
    bool _wasShown = false;
    float _drawnProgress = -1; ///< None yet.
    Tween _pop;
};

} // namespace fenceline
