#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"

namespace fenceline {

class Image;
struct Sprite;

/// What a skill's button shows beyond its fill, worked out from the fill: a skill that can't be used yet must never
/// pass for a ready one, even a moment before it is. Until the fill is whole the face is in greys, the fill rising
/// lighter through it, with a clock on it and a dark ring round it; only a ready skill has its colours, on a glow. The
/// skills share one wait, so every button of the column shows the same. It pops as it becomes ready.
class SkillButtonLook final : public UIComponent {
public:
    struct Authored {
        Image* icon = nullptr; ///< Shown exactly while the button is.
        Image* fill = nullptr;
        Image* ringTrack = nullptr; ///< A dark ring round the face, only while it waits.
        Image* clock = nullptr;     ///< On the face, only while it waits.
        Image* glow = nullptr;      ///< Behind it all, only while the fill is whole.
        Color waitingTint = WHITE;  ///< The fill's colour until it is whole.
    };

    explicit SkillButtonLook(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    Authored _authored;
    bool _wasReady = true;
    bool _wasShown = false;
    float _drawnProgress = -1;         ///< None yet.
    const Sprite* _face = nullptr;     ///< The skill's own, as the button was given it.
    const Sprite* _greyFace = nullptr; ///< The same in greys.
    const Sprite* _drawnFace = nullptr;
    Tween _pop;
};

} // namespace fenceline
