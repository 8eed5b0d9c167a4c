/*
 * Checks the workers of the yard, miners and sellers: how they appear, how their work shows above
 * their heads, and what makes them faster. Speed-ups are tested by starting the game twice, from a
 * plain save and from one with a bought upgrade, and comparing the figures. The last test lets two
 * sellers run the store until it is full and then has a survivor take something away.
 */
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/Characters/CharacterTest.h"
#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"
#include "Runtime/Gameplay/Store/Dispensing/IReceiveProductPoint.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {
namespace {

class WorkerTest : public CharacterTest {
protected:
    Miner& SpawnMiner() { return Get<IItemGenerator>().SpawnMinerCharacter({0, 0, -4}); }

    /// The labels that show above its head.
    std::string WidgetText(const CharacterBase& character) const {
        // Joins all the labels under the widget, so an empty result means that no label has any
        // text.
        std::string shown;
        for (const Text* label : WidgetOf(character).Object().FindAllInChildren<Text>())
            shown += label->GetText();
        return shown;
    }
};

TEST_F(WorkerTest, APopInCutShortNeverStartsTheWorker) {
    StartSaved();
    Miner& miner = SpawnMiner();
    bool hasStarted = false;
    miner.PlaySpawnVfx([&] { hasStarted = true; });
    Step(3);
    // Reclaimed after three frames, in the middle of the pop-in, whose callback has not been
    // called yet.
    miner.Reclaim();

    ASSERT_EQ(&SpawnMiner(), &miner);
    // Long enough for a pop-in that survived the pooling to end and call back into the miner's
    // next life.
    Play(1);
    EXPECT_FALSE(hasStarted);
    // The pop-in was cut while it was changing the scale, so the reused miner has to be back at
    // full size.
    EXPECT_EQ(miner.GetTransform().Scale(), Vector3{1});
    // This miner has not been started, and such a worker does not take the booster.
    miner.ActivateLocalBooster();
    EXPECT_FALSE(miner.IsActiveBooster());
}

TEST_F(WorkerTest, TimedWorkFillsTheBarAndLeavesItWhenCancelled) {
    StartSaved();
    Miner& miner = SpawnMiner();
    CancellationSource work;
    miner.StartTask(miner.WaitWorkProcess(2, work.Token()));
    Play(1);
    work.Cancel();
    Play(1);
    EXPECT_FALSE(miner.IsWorking());
    // One of two seconds was worked, and cancelling keeps the bar where it was.
    EXPECT_EQ(WidgetText(miner), "50%");

    miner.SetWorkProgress(0.125f);
    // 12.5 percent is shown as 12, not as 13.
    EXPECT_EQ(WidgetText(miner), "12%");
    miner.StartTask(miner.WaitWorkProcess(0.5f, {}));
    Play(0.6f);
    // Work that runs to its end clears the label, unlike work that is cancelled.
    EXPECT_EQ(WidgetText(miner), "");
}

TEST_F(WorkerTest, TheSpeedUpAndBoughtSpeedBothHurryASeller) {
    // Gives the move order before it reads the speed, so that the figure is that of a fresh walk.
    // The seller is looked up on each call because StartSaved is called again in between.
    const auto walkingSpeed = [this] {
        Find<Seller>().MoveTo({}, {});
        return Find<Seller>().Object().GetComponent<UnitEngine>().Speed();
    };
    StartSaved();
    const float plainSpeed = walkingSpeed();
    const float plainTime = Find<Seller>().ReceiveOrderTime();

    saved.GlobalBoosterData.ModifierCollection = {{UpgradeModifierType::SELLER_SPEED_UP, {0.5f}}};
    StartSaved();
    // The bought value is added to one: 0.5 makes the walk 1.5 times as fast.
    EXPECT_FLOAT_EQ(walkingSpeed(), plainSpeed * 1.5f);
    const float boost = Get<ILocalBoosterService>().GetBoosterValue(LocalBoosterType::SELLER_SPEED_UP);
    Find<Seller>().ActivateLocalBooster();
    EXPECT_FLOAT_EQ(walkingSpeed(), plainSpeed * 1.5f * boost);
    // Bought speed and booster multiply for walking, but taking an order is shortened by the
    // booster alone; the 1.5 does not appear here.
    EXPECT_FLOAT_EQ(Find<Seller>().ReceiveOrderTime(), plainTime / boost);
}

TEST_F(WorkerTest, SellersFillTheCounterThenWaitLoadedUntilASurvivorMakesRoom) {
    OwnEverything();
    saved.StoreData.SellersCount = 2;
    StartSaved();
    const auto areAllLoaded = [this] { return std::ranges::all_of(FindAll<Seller>(), &Seller::IsHasDeliveryProduct); };
    const auto isCounterFull = [this] {
        return std::ranges::all_of(GetInLocation<IStoreInfo>().AllReceiveProductPoints(),
                                   &IReceiveProductPoint::IsHasProduct);
    };
    ASSERT_TRUE(PlayUntil([&] { return isCounterFull() && areAllLoaded(); }, 300));
    // With the counter full the sellers have nowhere to put their goods, and must go on holding
    // them.
    Play(10);
    EXPECT_TRUE(areAllLoaded());

    const Survivor& survivor = SpawnSurvivor({3, 0, -3});
    ASSERT_TRUE(PlayUntil([&] { return survivor.IsHasWeapon(); }, 10));
    // The survivor's weapon left a gap on the counter. One seller fills it from its hands, so the
    // counter is full again while that seller is empty-handed.
    EXPECT_TRUE(PlayUntil([&] { return isCounterFull() && !areAllLoaded(); }, 10));
}

} // namespace

} // namespace fenceline
