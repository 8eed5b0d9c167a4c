#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"
#include "Runtime/Gameplay/SkillSystem/SkillType.h"

namespace fenceline {

/// It fires as the finger comes down, so that the same finger goes on to aim. Its fill shows how ready the skill is.
class SkillButton final : public UIComponent, public IPointerDownHandler {
public:
    struct Authored {
        Image* icon = nullptr; ///< Dark, behind the fill.
        Image* fill = nullptr; ///< Grows back as the cooldown runs.
    };

    explicit SkillButton(Authored authored) : _authored(authored) {}

    SkillType MyTargetType() const { return _myTargetType; }
    void SetType(SkillType type) { _myTargetType = type; }
    void SetAvailableProgress(float progress) const { _authored.fill->SetFillAmount(progress); }

    void SetIcon(const Sprite* sprite) const {
        _authored.icon->SetSprite(sprite);
        _authored.fill->SetSprite(sprite);
    }

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

    void OnPointerDown(const PointerEvent&) override { OnPressEvent.Raise(*this); }

    Event<SkillButton&> OnPressEvent;

private:
    void SetShown(bool isShown) const {
        _authored.icon->SetEnabled(isShown);
        _authored.fill->SetEnabled(isShown);
    }

    Authored _authored;
    SkillType _myTargetType{};
};

} // namespace fenceline
