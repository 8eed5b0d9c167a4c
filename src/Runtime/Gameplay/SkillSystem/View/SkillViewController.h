#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class ISkillSystemViewModel;
class SkillButton;
class SkipCooldownButton;

/// The HUD's column of skill buttons, which grows upward and is topped by the skip button.
class SkillViewController final : public Component {
public:
    struct Authored {
        Transform* container = nullptr;
        float itemOffset = 5; ///< The gap between two buttons.
    };

    /// The skip button is lower than a skill's, so it sits this far below the next place in the column.
    static constexpr float SKIP_BUTTON_DROP = 20;

    explicit SkillViewController(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    void Bind(ISkillSystemViewModel& model);

    /// From the bottom up.
    const std::vector<SkillButton*>& GetButtons() const { return _buttons; }

private:
    void BuildView(ISkillSystemViewModel& model);
    void OnStateUpdate(ISkillSystemViewModel& model);

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    SkipCooldownButton* _skipButton = nullptr;
    std::vector<SkillButton*> _buttons;
};

} // namespace fenceline
