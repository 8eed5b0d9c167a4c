#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"
#include "Runtime/Gameplay/SkillSystem/SkillType.h"

namespace fenceline {

/// It fires as the finger comes down, so that the same finger goes on to aim.
///
/// A skill that can't be used yet must never pass for a ready one, even a moment before it is: until the fill is whole
/// the face stays dimmed and an open ring shows the wait, and only a ready skill glows. It pops as it becomes ready.
class SkillButton final : public UIComponent, public IPointerDownHandler {
public:
    struct Authored {
        Image* icon = nullptr;      ///< Dark, behind the fill.
        Image* fill = nullptr;      ///< Grows back as the cooldown runs.
        Image* ringTrack = nullptr; ///< The dark ground of the ring.
        Image* ring = nullptr;      ///< Closes as the cooldown runs; gone once the skill is ready.
        Image* glow = nullptr;      ///< Behind it all, only while the skill is ready.
        Color waitingTint = WHITE;  ///< The fill's colour until it is whole.
    };

    explicit SkillButton(Authored authored) : _authored(authored) {}

    SkillType MyTargetType() const { return _myTargetType; }
    void SetType(SkillType type) { _myTargetType = type; }
    void SetAvailableProgress(float progress);

    void SetIcon(const Sprite* sprite) const {
        _authored.icon->SetSprite(sprite);
        _authored.fill->SetSprite(sprite);
    }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    void OnPointerDown(const PointerEvent&) override { OnPressEvent.Raise(*this); }

    Event<SkillButton&> OnPressEvent;

private:
    void SetShown(bool isShown);
    void Refresh() const;

    Authored _authored;
    SkillType _myTargetType{};
    bool _isShown = true;
    bool _isReady = true;
    Tween _pop;
};

} // namespace fenceline
