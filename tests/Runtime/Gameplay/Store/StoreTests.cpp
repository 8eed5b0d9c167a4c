/*
 * Plays the yard's store as a player would and checks what becomes of its zones, mines, workers,
 * boxes and coins. A test first changes the saved records, the layout, the stats or the config,
 * and only then starts the session, which is built from them. From there taps and visits act on
 * the yard, and nothing moves on until time is played. Where a test restarts, the checks that
 * follow read what came back through the save. Widgets are found by the zone or mine they show, so
 * each check meets the panels of the right plot.
 */
#include "Support/YardTest.h"

#include "Engine/Assets/JsonBinding.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Runtime/Data/Configs/ResourceSourceInfoConfig.h"
#include "Runtime/Gameplay/Characters/Miner.h"
#include "Runtime/Gameplay/Characters/Seller.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Characters/View/SurvivorSkinType.h"
#include "Runtime/Gameplay/ProductionSystem/ProductionManager.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/View/ResourceSourceWidget.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/Customers/CustomerOrderGenerator.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Store/StoreController.h"
#include "Runtime/Gameplay/Store/Tables/CraftProductTable.h"
#include "Runtime/Gameplay/Store/Tables/ICraftProductTable.h"
#include "Runtime/Gameplay/Store/Zones/BigProductZoneWidget.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/Store/Zones/ResourceUIView.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StoreTest : public YardTest {
protected:
    // Compares the address of `model` with the target of each widget in the scene. The result of
    // the search is dereferenced unchecked, so a widget of that type must already exist for the
    // model. The list dies with the call, but the reference is to the widget itself and stays
    // good.
    template <class Widget, class Model>
    Widget& PanelsOf(const Model& model) const {
        const std::vector<Widget*> widgets = FindAll<Widget>();
        return **std::ranges::find(widgets, &model, &Widget::MyTargetModel);
    }

    // The button's panel has to be open already, usually by a Visit. A failed assertion leaves
    // only this helper, so the test that called it carries on without the tap.
    void Press(const Transform& button) {
        ASSERT_TRUE(button.Object().IsActive());
        Tap(ScreenPointOf(button.Object()));
        Play(0.2f);
    }

    // Opens just the first box with the label, so with two alike one stays packed. With none, `at`
    // throws and the test fails there. The wait covers the opening, which has to be over before
    // the contents are checked.
    void Unpack(std::string_view label) {
        Visit(*Boxes(label).at(0));
        Play(1.5f);
    }
};

TEST_F(StoreTest, AFreshYardMakesItsFirstPistolAfterOneTap) {
    StartSaved();
    Play(10);
    // After ten seconds the pistol's zone is still unfinished, because its box waits for the tap
    // that comes below.
    EXPECT_FALSE(Zone(0).IsOpenViewProcessCompleted());
    EXPECT_FALSE(Zone(1).IsOpened());
    EXPECT_THAT(FindAll<Miner>(), SizeIs(1));
    EXPECT_THAT(FindAll<Seller>(), SizeIs(1));

    Owner listener;
    std::vector<ProductType> delivered;
    // Subscribed before the box is opened, so that the very first delivery is caught. PlayUntil
    // stops once the list is no longer empty, which is why one pistol is all it should hold.
    Store().ProductDeliveryOnPointEvent.Subscribe(
        &listener, [&](IStoreInfo&, ProductType product, IReceiveProductPoint&) { delivered.push_back(product); });
    Unpack(PackedBoxController::DEFAULT_LABEL);

    ASSERT_TRUE(PlayUntil([&] { return !delivered.empty(); }, 30));
    EXPECT_THAT(delivered, ElementsAre(ProductType::Gun));
}

TEST_F(StoreTest, WhatIsBoughtByTapsIsThereAfterARestart) {
    saved.Currency = 1000;
    StartSaved();
    // Both prices are read before anything is bought, so that the sum expected below does not
    // depend on what BuyCost gives for an owned plot.
    const int zonePrice = Zone(1).BuyCost();
    const int minePrice = Mine(1).BuyCost();

    Visit(Zone(1));
    Press(PanelsOf<BigProductZoneWidget>(Zone(1)).OpenButtonTransform());
    // Buying leaves a packed box in the zone, and this second visit opens it. That is why the
    // restart finds the zone complete and only the pistol's box left.
    Visit(Zone(1));
    Play(1.5f);
    Visit(Mine(1));
    Press(PanelsOf<ResourceSourceWidget>(Mine(1)).OpenButtonTransform());
    EXPECT_EQ(Coins(), 1000 - zonePrice - minePrice);

    Visit(Mine(1));
    Press(PanelsOf<ResourceSourceWidget>(Mine(1)).BuyUpgButtonTransform());
    Tap(ScreenPointOf(Mine(1).MyPosition() - RIGHT * 3.0f));
    Visit(Zone(1));
    Press(PanelsOf<BigProductZoneWidget>(Zone(1)).BuyUpgButtonTransform());
    // The cost of the two upgrades is not worked out here. The balance after them is simply noted,
    // to be compared with the one that comes back.
    const int coins = Coins();

    Restart();
    EXPECT_EQ(Coins(), coins);
    // One upgrade was bought for each plot, which takes it from level 1 to level 2.
    EXPECT_EQ(Zone(1).CurrentLevel(), 2);
    EXPECT_TRUE(Zone(1).IsOpenViewProcessCompleted());
    EXPECT_EQ(Mine(1).CurrentLevel(), 2);
    EXPECT_FALSE(Zone(2).IsOpened());
    EXPECT_THAT(Boxes(PackedBoxController::DEFAULT_LABEL), SizeIs(1)) << "the pistol's was never opened";
}

// Whatever a row was made with gives way to the recipe.
TEST_F(StoreTest, RecipeRowsShowTheRecipeAlone) {
    const auto recipeRows = [](const SceneObject& panels) {
        std::vector<Transform*> rows;
        // Inactive objects are searched too, since the panels that hold the rows are hidden until
        // their plot is tapped.
        for (LayoutGroup* row : panels.FindAllInChildren<LayoutGroup>(Search::IncludeInactive))
            if (row->Object().Name() == "Recipe")
                rows.push_back(&row->GetTransform());
        return rows;
    };
    Configure([&](MainConfig& config) {
        auto& panels = config.Factory.UIItems.Widget.BigProductZoneWidgetTemplate;
        // `usual` copies the old template before the assignment replaces it, so the new one can
        // call it without calling itself. It is `recipeRows` that is captured by reference, so the
        // template may run only while this test's body does.
        panels = [&, usual = panels](SceneObject& root) -> BigProductZoneWidget& {
            BigProductZoneWidget& widget = usual(root);
            for (Transform* row : recipeRows(root))
                row->Object().AddChild("Leftover");
            return widget;
        };
    });
    StartSaved();
    const std::vector<Transform*> rows = recipeRows(PanelsOf<BigProductZoneWidget>(Zone(0)).Object());
    ASSERT_THAT(rows, SizeIs(2));
    for (const Transform* row : rows) {
        // The count shows that each resource of the recipe has one child and nothing else has. The
        // leftover is then looked for by name, in case it stayed in place of a resource.
        EXPECT_EQ(row->Children().size(), Zone(0).ResourcesForProduction().size());
        EXPECT_EQ(row->Object().FindChild("Leftover"), nullptr);
    }
}

TEST_F(StoreTest, RefusedPurchasesChangeNothing) {
    // This has to come first, as the next lines overwrite single records among those it fills in:
    // zone 0 goes to its highest level and zone 2 back to unbought.
    OwnEverything();
    saved.StoreData.Zones[0].Level = zoneStats.Get(ProductType::Gun).MaxLevelUp;
    saved.StoreData.Zones[2] = {};
    // One coin less than zone 2 costs, so its purchase fails on the price alone.
    saved.Currency = zoneStats.Get(ProductType::MolotovCocktail).OpenPrice - 1;
    StartSaved();

    EXPECT_FALSE(Zone(0).TryBuyUpgrade()) << "at its highest level";
    EXPECT_FALSE(Zone(0).IsShowAlert());
    EXPECT_FALSE(Zone(1).TryBuyZone()) << "bought already";
    EXPECT_FALSE(Zone(2).TryBuyUpgrade()) << "not bought";
    EXPECT_FALSE(Zone(2).TryBuyZone()) << "a coin short";
    EXPECT_EQ(Coins(), saved.Currency);
}

TEST_F(StoreTest, AMissingRecipeOrIconIsAProgrammingError) {
    StartSaved();
    const auto expectProgrammingError = [](const std::function<void()>& call, std::string_view message) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::exception& error) {
            // The exact type is compared, so a class derived from std::logic_error, such as
            // std::invalid_argument, would not pass. The message is compared as text, because one
            // side is a string_view.
            EXPECT_EQ(typeid(error), typeid(std::logic_error)) << message;
            EXPECT_EQ(error.what(), message);
        }
    };
    expectProgrammingError([this] { Zone(0).GetResourcesForManufacturingProduct(static_cast<ProductType>(99)); },
                           "There is no recipe in the config for this product type: 99");
    expectProgrammingError([] { ResourceUIView::IconOf(ResourceSourceInfoConfig{}, MineralResourceType::Iron); },
                           "No sprite was found for this [Iron] resource type.");
}

TEST_F(StoreTest, AZoneKeepsCountingAsWorkingOnceOneOfItsTablesHasWorked) {
    OwnEverything();
    saved.StoreData.Zones[2] = {};
    StartSaved();
    ASSERT_TRUE(PlayUntil([&] { return Zone(0).IsHasActiveTables(); }));
    EXPECT_FALSE(Zone(2).IsHasActiveTables());

    // With each table of the zone disabled none can be working now, so a true answer can only come
    // from what was seen before. Zone 2, never bought, shows that the answer starts as false.
    for (CraftProductTable* table : Zone(0).Tables())
        table->SetState(CraftProductTable::State::Disable);
    EXPECT_TRUE(Zone(0).IsHasActiveTables());
}

TEST_F(StoreTest, OneMenuIsOpenAtATimeAndASecondTapClosesIt) {
    OwnEverything();
    StartSaved();
    Visit(Zone(0));
    EXPECT_TRUE(PanelsOf<BigProductZoneWidget>(Zone(0)).IsUpgradePanelShown());

    Visit(Mine(0));
    EXPECT_FALSE(PanelsOf<BigProductZoneWidget>(Zone(0)).IsUpgradePanelShown());
    EXPECT_TRUE(PanelsOf<ResourceSourceWidget>(Mine(0)).IsUpgradePanelShown());

    // The same mine again, with its menu open: this time the visit closes it.
    Visit(Mine(0));
    EXPECT_FALSE(PanelsOf<ResourceSourceWidget>(Mine(0)).IsUpgradePanelShown());
}

// The camera brings each plot close to the top of the screen before it is tapped. The group of panels shifts only
// sideways, as it keeps them on the screen: what brings them down is laid out within it.
TEST_F(StoreTest, APanelNearTheTopComesDownUnderTheHudAndStaysOnTheScreen) {
    OwnEverything();
    StartSaved();
    const Rect topRow = RectTransform::Of(Get<IHUDManager>().RootCanvas().Object().GetChild("BattlePanel")).WorldRect();
    const auto panelOf = [&](const Component& plot, const UpgradeWidgetBase& panels) {
        const Vector3 point = plot.GetTransform().Position() + UP * 0.5f;
        // Moves the camera in steps of a quarter unit until the point is 85% of the way up the
        // screen, for example at 1632 of 1920. The limit of 40 ends the loop after 160 steps if
        // the point never gets there.
        for (float back = 0; ScreenPointOf(point).y < 0.85f * Screen::Get().Size().y && back < 40; back += 0.25f)
            LookAt({0, 0, point.z - back});
        const RectTransform& group = RectTransform::Of(panels.Object().GetChild("Panels"));
        // Read before the tap, to be compared once the panel is open: the group's own height must
        // not change, even though the panel inside it comes down.
        const float height = group.AnchoredPosition().y;
        Tap(ScreenPointOf(point));
        Play(0.3f);
        EXPECT_TRUE(panels.IsUpgradePanelShown());
        EXPECT_EQ(group.AnchoredPosition().y, height);
        return RectTransform::Of(panels.Object().GetChild("Panel")).WorldRect();
    };
    // Both panels are measured before the loop body runs. Opening the mine's menu closes the
    // zone's, but the zone's rectangle has been returned by value by then.
    for (const Rect& panel : {panelOf(Zone(0), PanelsOf<BigProductZoneWidget>(Zone(0))),
                              panelOf(Mine(0), PanelsOf<ResourceSourceWidget>(Mine(0)))}) {
        EXPECT_LE(panel.max.y, topRow.min.y);
        EXPECT_GE(panel.min.x, 0);
        EXPECT_LE(panel.max.x, Screen::Get().Size().x);
    }
}

// A panel sounds whenever it is switched on or off.
TEST_F(StoreTest, AnOpenBuyPanelStaysOnWhileTheBalanceChanges) {
    StartSaved();
    const auto staysOn = [&](const Component& plot, const UpgradeWidgetBase& panels) {
        Visit(plot);
        // Taken once the panel is open. If the panel were switched off and on again it would still
        // count as shown, and only the cancelled token would tell.
        const CancellationToken shown = panels.OpenButtonTransform().Object().WhileActive();
        Get<IStatsService>().AddMoney(1);
        return panels.IsBuyPanelShown() && !shown.IsCancelled();
    };
    EXPECT_TRUE(staysOn(Zone(1), PanelsOf<BigProductZoneWidget>(Zone(1))));
    EXPECT_TRUE(staysOn(Mine(1), PanelsOf<ResourceSourceWidget>(Mine(1))));
}

TEST_F(StoreTest, AHalfOpenBoxComesBackPackedAndOpensWithoutLeavingAPanel) {
    OwnEverything();
    // This status brings the zone's box back packed although the zone is owned, and so gives
    // Unpack something to open.
    saved.StoreData.Zones[0].TableStatus = {2};
    StartSaved();

    Unpack(PackedBoxController::DEFAULT_LABEL);
    EXPECT_TRUE(Zone(0).IsOpenViewProcessCompleted());
    // The tap that opens the box lands on the zone as well, and must not open its menu.
    EXPECT_EQ(Zone(0).MenuState(), UpgradeZoneState::HideMenu);
    EXPECT_FALSE(PanelsOf<BigProductZoneWidget>(Zone(0)).IsUpgradePanelShown());
}

TEST_F(StoreTest, RecordsOfAnotherLayoutStartFresh) {
    OwnEverything();
    // One record fewer than the layout has plots. The remaining records are then dropped as a
    // whole: plot 1 is closed although its record said it was owned, and plot 0 is open as in a
    // fresh yard.
    saved.StoreData.Zones.pop_back();
    saved.ProductionData.Mines.pop_back();
    StartSaved();
    EXPECT_TRUE(Zone(0).IsOpened() && Mine(0).IsOpened());
    EXPECT_FALSE(Zone(1).IsOpened() || Mine(1).IsOpened());
}

TEST_F(StoreTest, AZoneWithNoStarsIsOneBand) {
    // The threshold of 9 lies beyond the highest level of 5, so no star can be reached. The levels
    // from 1 to 5 form a single band, and level 3 is halfway: (3 - 1) / (5 - 1) = 0.5.
    zoneStats.ZoneStatsCollection = {{.Type = ProductType::Gun, .MaxLevelUp = 5, .UpgradeTimeLevelThreshold = 9},
                                     {.Type = ProductType::Crossbow},
                                     {.Type = ProductType::MolotovCocktail}};
    OwnEverything();
    saved.StoreData.Zones[0].Level = 3;
    StartSaved();
    EXPECT_EQ(Zone(0).ProgressStarCount(), 0);
    EXPECT_FLOAT_EQ(Zone(0).LocalThresholdProgress(), 0.5f);
}

TEST_F(StoreTest, HiredWorkersArriveInBoxes) {
    Configure([](MainConfig& config) {
        const JsonNode shop = JsonNode::Parse(R"({"Upgrades": [
            {"ID": 1, "Price": 1, "Item": {"BuyMinerUpgrade": {"Value": 2.5}}},
            {"ID": 2, "Price": 1, "Item": {"BuySellerUpgrade": {"Value": 1}}}]})",
                                              "shop");
        ReadJson(shop, config.Level.Maps[0].UpgradeItem);
    });
    // Exactly enough for the two upgrades at a coin each.
    saved.Currency = 2;
    StartSaved();
    Get<UpgradeItemController>().TryBuyItem(1, {});
    Get<UpgradeItemController>().TryBuyItem(2, {});
    // A value of 2.5 gives two boxes; the fraction adds none.
    EXPECT_THAT(Boxes(PackedBoxController::MINER_LABEL), SizeIs(2));

    Unpack(PackedBoxController::SELLER_LABEL);
    Unpack(PackedBoxController::MINER_LABEL);
    Restart();
    // The worker a fresh yard starts with and the one unpacked make two of each kind. The second
    // miner's box was left alone and comes back as a box.
    EXPECT_THAT(FindAll<Seller>(), SizeIs(2));
    EXPECT_THAT(FindAll<Miner>(), SizeIs(2));
    EXPECT_THAT(Boxes(PackedBoxController::MINER_LABEL), SizeIs(1));
}

TEST_F(StoreTest, ACustomerOrdersTheScarcestStockOrElseTheQuickestCraft) {
    OwnEverything();
    StartSaved();
    Store().ReclaimAllSellers();
    const Survivor& customer = Get<IItemGenerator>().SpawnSurvivorCharacter({0, 0, -4}, SurvivorSkinType::Man);
    // A new generator for each question, so the second answer cannot lean on the first.
    const auto choice = [&] { return CustomerOrderGenerator{}.Generate(customer, Store()).Product; };
    EXPECT_EQ(choice(), ProductType::Gun);

    // Table 1 gets two products and table 2 gets one. The order now goes to the smaller stock
    // instead of the quickest craft, which was chosen above.
    for (const std::size_t table : {1u, 1u, 2u})
        Store().CraftTables()[table]->AddProduct();
    Play(1.1f);
    EXPECT_EQ(choice(), ProductType::MolotovCocktail);
}

TEST_F(StoreTest, PaidSellerBoxesSurviveWhileNoSellerWalks) {
    layout.IsFirstSellerInBox = true;
    StartSaved();
    // Runs once more than the maximum. With a maximum of 3 there are four tries besides the first
    // seller's box, and still three boxes at the end.
    for (int i = 0; i <= Store().MaxSellerCount(); ++i)
        Store().TryBuySeller();

    Restart();
    EXPECT_THAT(FindAll<Seller>(), IsEmpty());
    EXPECT_THAT(Boxes(PackedBoxController::SELLER_LABEL), SizeIs(Store().MaxSellerCount()));
}

TEST_F(StoreTest, BoxesThatOpenAfterTheBattleOnlyRaiseTheCounts) {
    // The counts leave out the workers still in boxes: two sellers and one boxed make three after
    // the restart, three miners and one boxed make four.
    saved.StoreData = {.SellersCount = 2, .SellersInBoxCount = 1};
    saved.ProductionData.Miner = {.Miners = 3, .MinersInBoxCount = 1};
    StartSaved();
    Store().ReclaimAllSellers();
    Production().ReclaimAllMiners();

    Unpack(PackedBoxController::SELLER_LABEL);
    Unpack(PackedBoxController::MINER_LABEL);

    Restart();
    EXPECT_THAT(FindAll<Seller>(), SizeIs(3));
    EXPECT_THAT(FindAll<Miner>(), SizeIs(4));
    EXPECT_THAT(Boxes(PackedBoxController::MINER_LABEL), IsEmpty());
}

TEST_F(StoreTest, WorkersReclaimedWhileTheyPopInNeverStartWork) {
    OwnEverything();
    WriteSave(dataFolder.Path(), save);
    // The session is started by hand and caught the moment it begins to play, while the workers
    // are still popping in.
    session.emplace(options);
    ASSERT_TRUE(PlayUntil([this] { return session->IsPlaying(); }));
    // Both are looked up before the reclaim and used after it, so reclaimed workers have to stay
    // alive as objects.
    Seller& seller = Find<Seller>();
    Miner& miner = Find<Miner>();
    Store().ReclaimAllSellers();
    Production().ReclaimAllMiners();

    // Long enough for a start that was merely delayed to show itself.
    Play(3);
    for (HumanCharacter* worker : std::initializer_list<HumanCharacter*>{&seller, &miner}) {
        worker->ActivateLocalBooster();
        EXPECT_FALSE(worker->IsActiveBooster()) << "only a running worker takes the speed-up";
    }
}

} // namespace

} // namespace fenceline
