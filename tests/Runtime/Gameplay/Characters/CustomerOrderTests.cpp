/*
 * Follows customers and sellers through an order: a survivor asks for a product, a seller fetches
 * or makes it, and the survivor fights with what it gets. The yard's layout, config and save are
 * changed first, then StartSaved starts the game from them, and only after that can tables be
 * stocked and survivors spawned. The tests watch the brains from outside, through their states,
 * status widgets, tables and customer slots. Several of them end an order early and check that the
 * slot, the table or the seller is free again.
 */
#include "Content/Characters/CharacterTemplates.h"
#include "Content/Yard/YardAssets.h"
#include "Engine/UI/Image.h"
#include "Runtime/Data/Configs/ProductZoneInfoConfig.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/Characters/CharacterTest.h"
#include "Runtime/Gameplay/Characters/FSM/Seller/SellerStates.h"
#include "Runtime/Gameplay/Characters/FSM/Survivor/SurvivorStates.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/Store/Customers/IOrderSlot.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"

namespace fenceline {
namespace {

/// The customer brains, in a yard that makes pistols and ammunition.
class CustomerOrderTest : public CharacterTest {
protected:
    // A test may still change the layout or the save in its own body, as long as it does so before
    // StartSaved.
    CustomerOrderTest() {
        layout.Zones.resize(2);
        layout.Zones[1].Product = ProductType::Ammo;
        OwnEverything();
        Configure([](MainConfig& config) {
            AddCharacterTemplates(config.Factory, SellerBrain::CustomerOrder, SurvivorBrain::CustomerOrder);
        });
    }

    // Looks for the product's own icon among the images of the widget, comparing sprites by
    // address. A character without a widget makes WidgetOf throw, so false means that the widget
    // is there and shows something else.
    bool WidgetShows(const CharacterBase& character, ProductType product) const {
        const Sprite* icon = ProductInfo().Get(product).CloseIcon;
        return std::ranges::count(WidgetOf(character).Object().FindAllInChildren<Image>(), icon, &Image::GetSprite) > 0;
    }

    /// Customers only order what they can see on a table.
    void Stock(ProductType product) {
        // Each table that makes the product gets one item; if no table makes it, nothing is added
        // and only the time passes.
        for (ICraftProductTable* table : GetInLocation<IStoreInfo>().CraftTables())
            if (table->Product() == product)
                table->AddProduct();
        Play(1.5f);
    }
};

TEST_F(CustomerOrderTest, ASurvivorOrdersIsServedFightsAndLaterBuysAmmunition) {
    StartSaved();
    Stock(ProductType::Gun);
    const Seller& seller = Find<Seller>();
    const Survivor& survivor = SpawnSurvivor({3, 0, -3});

    ASSERT_TRUE(PlayUntil([&] { return WidgetShows(survivor, ProductType::Gun); }));
    ASSERT_TRUE(PlayUntilIn<SellerProductSaleState>(seller));
    EXPECT_TRUE(WidgetShows(seller, ProductType::Gun));
    ASSERT_TRUE(PlayUntil([&] { return survivor.IsHasAmmo(); }));
    // A handle, so that the test can ask further down whether the weapon still exists before it
    // touches it.
    const Handle<WeaponBase> gun = survivor.Weapon();

    const Zombie& zombie = SpawnDummy({1, 0, 2});
    ASSERT_TRUE(PlayUntil([&] { return !zombie.IsAlive(); }));
    EXPECT_FALSE(WidgetShows(survivor, ProductType::Gun));

    Stock(ProductType::Ammo);
    ASSERT_TRUE(gun);
    // An empty gun makes the survivor a customer again, this time for ammunition, once there is a
    // zombie to fight.
    gun->SetAmmo(0);
    SpawnDummy({1, 0, 2});
    ASSERT_TRUE(PlayUntil([&] { return WidgetShows(seller, ProductType::Ammo); }));
    ASSERT_TRUE(PlayUntil([&] { return survivor.IsHasAmmo(); }));
    // The same weapon must have been refilled: a new gun would satisfy IsHasAmmo as well.
    EXPECT_EQ(survivor.Weapon(), gun.Get());
}

TEST_F(CustomerOrderTest, ASurvivorWhoseGunCoolsDownStillTurnsToItsTargetAndSeesItGo) {
    StartSaved();
    Stock(ProductType::Gun);
    const Survivor& survivor = SpawnSurvivor({3, 0, -3});
    ASSERT_TRUE(PlayUntil([&] { return survivor.IsHasAmmo(); }));
    const WeaponBase& gun = *survivor.Weapon();
    // The target has to outlast two shots, or nothing would be left for the survivor to turn to.
    Zombie& zombie = SpawnZombie({1, 0, 2}, EvilUnitSubtype::BIG_WITH_STONE);
    zombie.SetEnableManualControlMode(true);

    // The first shot drops the target, which spreads the survivors' fire; the second keeps it.
    const float full = gun.Ammo();
    ASSERT_TRUE(PlayUntil([&] { return gun.Ammo() <= full - 2; }));
    ASSERT_TRUE(survivor.FSM().IsIn<SurvivorAttackState>());
    // Moves the target to a diagonal of the survivor, 45 degrees between the two ground axes, so
    // that keeping the old heading is not enough.
    zombie.GetTransform().SetPosition(survivor.MyPosition() + Vector3{3, 0, 3});
    Play(0.4f);
    // The count shows that the 0.4 seconds fell within the cooldown; otherwise the turn could be
    // put down to the next shot.
    EXPECT_EQ(gun.Ammo(), full - 2) << "still cooling down";
    EXPECT_TRUE(survivor.IsMinAngleToTarget(zombie.MyPosition(), Survivor::MIN_ANGLE));

    // Far up the field the target is out of reach, and two frames must be enough to give it up,
    // without waiting for the cooldown to end.
    zombie.GetTransform().SetPosition({1, 0, 30});
    Step(2);
    EXPECT_TRUE(survivor.FSM().IsIn<SurvivorWaitState>());
}

TEST_F(CustomerOrderTest, OneSellerServesAQueueWithNothingInStock) {
    // Sets the second zone's saved entry back to its defaults, before the game is started from the
    // save.
    saved.StoreData.Zones[1] = {};
    StartSaved();
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f})
        SpawnSurvivor({x, 0, -3});
    // Four customers share the 200 seconds, which leaves 50 for each if they are served one after
    // another.
    EXPECT_TRUE(PlayUntil([&] { return std::ranges::all_of(FindAll<Survivor>(), &Survivor::IsHasAmmo); }, 200));
}

TEST_F(CustomerOrderTest, ACustomerWhoDiesFreesItsSlotAndItsSeller) {
    saved.StoreData.Zones[1] = {};
    StartSaved();
    Survivor& survivor = SpawnSurvivor({3, 0, -3});
    ASSERT_TRUE(PlayUntil([&] { return Find<Seller>().IsHasProcessedOrder(); }));

    // Survivors start out immortal and would ignore the damage.
    survivor.SetImmortal(false);
    survivor.ApplyDamage(1000, survivor.MyPosition());
    // No frame is played in between: the slot has to be given up within the call that kills.
    EXPECT_TRUE(std::ranges::all_of(GetInLocation<IStoreInfo>().CustomerSlots(), &IOrderSlot::IsEmpty));
    EXPECT_TRUE(PlayUntilIn<SellerWaitState>(Find<Seller>()));
    EXPECT_FALSE(Find<Seller>().IsHasCraftedProduct());
}

TEST_F(CustomerOrderTest, ACustomerWhoIsBittenFreesItsSlot) {
    StartSaved();
    Survivor& survivor = SpawnSurvivor({3, 0, -3});
    ASSERT_TRUE(PlayUntil([&] { return survivor.IsShowCustomerOrder(); }));

    survivor.SetImmortal(false);
    survivor.ApplySpecialDamage(SpecialAttackType::TurningIntoZombies, 1);
    Step(2);
    EXPECT_TRUE(std::ranges::all_of(GetInLocation<IStoreInfo>().CustomerSlots(), &IOrderSlot::IsEmpty));

    // The bite has put a zombie in the survivor's place. It is taken back so that the next
    // customer can be served undisturbed.
    GetInLocation<IEnemySpawner>().ReclaimAll();
    const Survivor& next = SpawnSurvivor({3, 0, -3});
    EXPECT_TRUE(PlayUntil([&] { return next.IsHasAmmo(); }));
}

TEST_F(CustomerOrderTest, ASellerBoundForAnEmptyTableTurnsToOneThatIsStocked) {
    // Replaces the ammunition of the constructor, so that both tables make pistols and either can
    // serve the order.
    layout.Zones[1].Product = ProductType::Gun;
    StartSaved();
    const auto& tables = GetInLocation<IStoreInfo>().CraftTables();
    ASSERT_TRUE(PlayUntil([&] { return std::ranges::all_of(tables, &ICraftProductTable::IsReadyToCraft); }, 120));
    const Survivor& survivor = SpawnSurvivor({3, 0, -3});
    // A table that is no longer free has been claimed by the seller, who is now bound for it.
    ASSERT_TRUE(PlayUntil([&] { return !tables[0]->IsFree(); }));

    tables[1]->AddProduct();
    // The short limit matters: the seller has to change tables on its way, not after it has made a
    // pistol at the first.
    ASSERT_TRUE(PlayUntil([&] { return !tables[1]->IsFree(); }, 1.5f));
    EXPECT_TRUE(tables[0]->IsFree());
    EXPECT_TRUE(PlayUntil([&] { return survivor.IsHasAmmo(); }, 20));
}

TEST_F(CustomerOrderTest, ASellerMovesAsideOnlyWhenItHasNowhereToGo) {
    StartSaved();
    Seller& seller = Find<Seller>();
    const Transform& body = seller.GetTransform();
    const Vector3 errand{0, 0, -13};
    seller.MoveTo(errand, errand);
    // Sent while the seller has an errand. Reaching the errand's point shows that the message did
    // not divert it.
    seller.ReceiveMsg(seller.Object(), Seller::MOVE_ASIDE);
    ASSERT_TRUE(PlayUntil([&] { return seller.IsNearPoint(errand); }, 10));
    Play(1);

    // Worked out after a second of rest, because position and facing must be those from which the
    // seller steps back.
    const Vector3 behind = body.Position() - seller.Facing();
    seller.ReceiveMsg(seller.Object(), Seller::MOVE_ASIDE);
    EXPECT_TRUE(PlayUntil([&] { return seller.IsNearPoint(behind); }, 2));
}

TEST_F(CustomerOrderTest, AStunnedSurvivorStandsAndOneSentOffLeavesTheField) {
    StartSaved();
    const Survivor& survivor = SpawnSurvivor({3, 0, -3});
    // Lets it set off first, so that the zero velocity further down is the work of the stunned
    // state.
    Play(0.3f);
    survivor.FSM().SwitchState<SurvivorStunnedState>();
    Play(1);
    EXPECT_EQ(survivor.Velocity(), Vector3{});

    survivor.FSM().SwitchState<SurvivorLeftBattleFieldState>();
    ASSERT_TRUE(PlayUntilPooled(survivor, 30));
    // Leaving has to clear up as a death does: no target for the zombies and no slot held by
    // someone who is gone.
    EXPECT_THAT(GetInLocation<ISurvivorWorldTargetInfo>().SurvivorTargets(), testing::IsEmpty());
    EXPECT_TRUE(std::ranges::all_of(GetInLocation<IStoreInfo>().CustomerSlots(), &IOrderSlot::IsEmpty));
}

} // namespace

} // namespace fenceline
