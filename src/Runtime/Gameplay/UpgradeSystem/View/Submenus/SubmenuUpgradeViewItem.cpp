/*
 * Fills one row with ready-made texts and values, and reports a press on its buy button with
 * itself as the argument. It knows nothing of what it lists: the subscriber decides what a press
 * buys.
 */
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuUpgradeViewItem.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Elements/IconProgressBar.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Util/Extensions/SumExtensions.h"

namespace fenceline {

void SubmenuUpgradeViewItem::OnCreate() {
    _authored.buyButton->PressButtonEvent.Subscribe(this, [this] { PressBuyButtonEvent.Raise(*this); });
}

void SubmenuUpgradeViewItem::SetData(const Sprite* icon, std::string_view level, std::string_view title,
                                     std::string_view description, int price, float progress, float localProgress,
                                     bool isInteractableButton) {
    _authored.icon->SetSprite(icon);
    _authored.level->SetText(level);
    _authored.title->SetText(title);
    _authored.description->SetText(description);
    // Only a price below zero means that there is nothing left to buy. Zero is still formatted as
    // a price, while -1 reads "MAX".
    _authored.price->SetText(price < 0 ? "MAX" : SumExtensions::GetPriceCoins(price));
    _authored.progressBar->SetProgress(localProgress);
    _authored.starsProgressBar->SetProgress(progress);
    _authored.buyButton->SetInteractable(isInteractableButton);
}

} // namespace fenceline
