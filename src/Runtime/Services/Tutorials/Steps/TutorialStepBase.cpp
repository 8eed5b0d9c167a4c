/*
 * Holds the two loops that tutorial steps build on: one brings the camera and the hand to a thing
 * in the world until it is tapped, the other waits for coins and repeats a guided purchase until
 * nothing is left to sell.
 */
#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"

namespace fenceline {

bool TutorialStepBase::HasCoins(int amount) const { return Get<IStatsService>().CurrencyAmount() >= amount; }

Task<> TutorialStepBase::LeadToAsync(TutorialStage::Point position, float leadIn, TutorialStage::Condition isTapped,
                                     CancellationToken token, const IUpgradeZoneViewModel* ownZone,
                                     bool isHideOtherScreens) const {
    TutorialStage& stage = Stage();
    while (!isTapped()) {
        stage.Clear();
        co_await stage.FlyToAsync(position(), token);
        if (isTapped())
            break;
        stage.Clear();
        stage.ShowScreen(isHideOtherScreens);
        stage.PointAtWorld(position);
        co_await stage.WaitForPlayerAsync(leadIn, [&] { return isTapped() || !stage.IsClear(ownZone); }, token);
    }
}

Task<bool> PurchaseStepBase::PurchaseAsync(CancellationToken token) {
    while (IsForSale()) {
        // The gate may lie above the price: with a gate of 48, a price of 30 waits for 48 coins
        // and a price of 60 waits for 60.
        if (HasCoins(std::max(_coinGate, Price()))) {
            co_await GuideAsync(token);
            if (!IsForSale())
                co_return true;
            Stage().Restore();
        }
        co_await Delay(0.01f, token);
    }
    co_return false;
}

} // namespace fenceline
