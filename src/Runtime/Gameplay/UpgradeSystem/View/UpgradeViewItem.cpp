/*
 * Fills a row of the shop and lets a press through only once the row has stood still for
 * `SETTLE_SECONDS`. Late frames and presses both note the position, and a change of position
 * restarts the wait.
 */
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Util/Extensions/SumExtensions.h"

namespace fenceline {

void UpgradeViewItem::OnCreate() {
    _authored.buyButton->PressButtonEvent.Subscribe(this, [this] {
        // The press comes before the frame's updates, so the row looks for itself where it stands.
        NoteRestingPlace();
        if (HasSettled())
            PressBuyButtonEvent.Raise(*this);
    });
}

void UpgradeViewItem::NoteRestingPlace() {
    const Vector3 position = BuyButtonPosition();
    // An empty `_restingAt` differs from any position, so the first note starts the wait too. The
    // comparison is exact: the slightest movement counts.
    if (_restingAt != position) {
        _restingAt = position;
        _restingSince = Time::UnscaledNow();
    }
}

// For a row that stopped at 10.0 s, a press at 10.2 is dropped and one at 10.3 goes through.
bool UpgradeViewItem::HasSettled() const { return Time::UnscaledNow() - _restingSince >= SETTLE_SECONDS; }

Vector3 UpgradeViewItem::BuyButtonPosition() const { return _authored.buyButton->GetTransform().Position(); }

void UpgradeViewItem::SetData(int id, const Sprite* icon, std::string_view title, std::string_view description,
                              int price, bool isInteractableButton) {
    _id = id;
    _authored.icon->SetSprite(icon);
    _authored.title->SetText(title);
    _authored.description->SetText(description);
    _authored.price->SetText(SumExtensions::GetPriceCoins(price));
    _authored.buyButton->SetInteractable(isInteractableButton);
}

} // namespace fenceline
