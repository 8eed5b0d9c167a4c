/*
 * Builds the column of skill buttons with the skip button above it, then redraws both whenever the
 * model raises its state event. Presses go the other way: the handlers set while building pass
 * them straight to the model. Each button's fill comes from the model's state, so nothing about
 * progress is stored here.
 */
#include "Runtime/Gameplay/SkillSystem/View/SkillViewController.h"

#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {
namespace {

// While skills restore, all the buttons get the same progress. While one is being executed only
// that skill's button is empty, and in other states each is full.
float FillOf(const SkillButton& button, const ISkillSystemViewModel& model) {
    if (model.State() == SkillWorkState::RESTORE)
        return model.RestoreProgress();
    return model.State() == SkillWorkState::EXECUTED && button.MyTargetType() == model.TargetUseSkill() ? 0 : 1;
}

} // namespace

void SkillViewController::Bind(ISkillSystemViewModel& model) {
    BuildView(model);
    model.SkillsUpdateStateEvent.Subscribe(this, &SkillViewController::OnStateUpdate);
}

void SkillViewController::BuildView(ISkillSystemViewModel& model) {
    for (const Transform* child : _authored.container->Children())
        child->Object().Destroy();
    // These pointers lead to the objects just destroyed, so they go before new ones are added.
    _buttons.clear();

    auto& itemGenerator = _resolver->Resolve<IItemGenerator>();
    float y = 0;
    for (const SkillViewData& skill : model.GetSkillData()) {
        SkillButton& button = *_buttons.emplace_back(&itemGenerator.CreateSkillButton(*_authored.container));
        button.GetRect().SetAnchoredPosition({0, y});
        button.SetType(skill.Type);
        button.SetIcon(skill.Icon);
        // Full until the first state event, since `Bind` doesn't ask for an update itself.
        button.SetAvailableProgress(1);
        // The handler keeps the model by reference, so the model must outlive the subscription.
        button.OnPressEvent.Subscribe(this,
                                      [&model](SkillButton& pressed) { model.TryUseSkill(pressed.MyTargetType()); });
        y += button.GetRect().Size().y + _authored.itemOffset;
    }

    _skipButton = &itemGenerator.CreateSkipCooldownButton(*_authored.container);
    // With two buttons 100 high and a gap of 5, they sit at 0 and 105, `y` ends at 210 and the
    // skip button goes to 190. With no skills it takes the bottom place.
    _skipButton->GetRect().SetAnchoredPosition({0, _buttons.empty() ? 0 : y - SKIP_BUTTON_DROP});
    _skipButton->OnPress.Subscribe(this, [&model] { model.TrySkipCooldown(); });
    _skipButton->Hide();
}

void SkillViewController::OnStateUpdate(ISkillSystemViewModel& model) {
    // A hidden button keeps the fill that it had.
    for (SkillButton* button : _buttons) {
        if (!model.IsCanShow()) {
            button->Hide();
            continue;
        }
        button->Show();
        button->SetAvailableProgress(FillOf(*button, model));
    }
    if (!model.IsCanShow() || _buttons.empty())
        return;
    if (model.State() != SkillWorkState::RESTORE) {
        _skipButton->Hide();
        return;
    }
    _skipButton->Show();
    _skipButton->SetCost(model.IsCanSkipCooldown() ? WHITE : Color{1, 0, 0, 1}, model.SkipCooldownCost());
}

} // namespace fenceline
