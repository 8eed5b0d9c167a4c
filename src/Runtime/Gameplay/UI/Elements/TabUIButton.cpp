/*
 * Switches a tab between two buttons, of which only the unselected one is listened to here. A
 * press selects this tab and then tells the subscribers; `DisableMode` is left to be called from
 * outside.
 */
#include "Runtime/Gameplay/UI/Elements/TabUIButton.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"

namespace fenceline {

void TabUIButton::OnCreate() {
    _authored.disableTabButton->PressButtonEvent.Subscribe(this, &TabUIButton::OnPress);
    _authored.activeTabButton->HideImmediately();
    _isActive = false;
}

void TabUIButton::SetIcon(const Sprite* sprite) {
    _authored.activeIcon->SetSprite(sprite);
    _authored.inactiveIcon->SetSprite(sprite);
}

void TabUIButton::SetTitle(std::string_view title) { _authored.activeTubTitle->SetText(title); }

void TabUIButton::SetActiveAlert(bool isShown, int count) {
    // Both looks get the alert, so that it survives a change of mode.
    for (HudButton* look : {_authored.activeTabButton, _authored.disableTabButton}) {
        look->SetActiveAlert(isShown);
        look->SetAlertCounts(count);
    }
}

void TabUIButton::ActiveMode() {
    if (_isActive)
        return;
    _authored.activeTabButton->ShowImmediately();
    _authored.disableTabButton->HideImmediately();
    _isActive = true;
}

void TabUIButton::DisableMode() {
    // Runs without a check of `_isActive`, which is already false after `OnCreate` although the
    // unselected look has not been shown from here yet.
    _authored.activeTabButton->HideImmediately();
    _authored.disableTabButton->ShowImmediately();
    _isActive = false;
}

void TabUIButton::OnPress() {
    // Selected first, so that a subscriber already finds this tab in its new look.
    ActiveMode();
    OnPressEvent.Raise(*this);
}

} // namespace fenceline
