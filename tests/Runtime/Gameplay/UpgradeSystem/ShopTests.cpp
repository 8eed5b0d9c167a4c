/*
 * Plays the upgrade shop inside a running game. A test writes its own item list into the
 * configuration, starts from a save with a chosen purse, then buys either by tapping rows in the
 * window or by asking the controller directly. StartWith has to run before the accessors are used,
 * because they resolve their services from the started session. Results are read back as coins, as
 * the IDs of the rows on screen and as the badge on the HUD button. Restarts in between show that
 * what was bought comes back from the save.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/UI/Text.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewItem.h"
#include "Runtime/Services/Boosters/IGlobalBoosterService.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Services/SaveLoad/DataServices/IUpgradeDataService.h"
#include "Support/GameTest.h"

#include <fmt/ranges.h>

namespace fenceline {
namespace {

using testing::ElementsAre;

class ShopTest : public GameTest {
protected:
    // Doubled braces are fmt's escape for literal ones. Item(-1, 1, "AbilityCooldownReduction",
    // 0.9f) gives {"ID": -1, "Price": 1, "Item": {"AbilityCooldownReduction": {"Value": 0.9}}}, so
    // the kind is a key of the nested object and not a value.
    static std::string Item(int id, int price, std::string_view kind, float value = 1) {
        return fmt::format(R"({{"ID": {}, "Price": {}, "Item": {{"{}": {{"Value": {}}}}}}})", id, price, kind, value);
    }

    void StartWith(const std::vector<std::string>& items, int coins) {
        const std::string json = fmt::format(R"({{"Upgrades": [{}]}})", fmt::join(items, ","));
        KeepThePeace();
        // The lambda holds its own copy of the text, so it does not matter whether it runs before
        // or after this function has returned.
        Configure(
            [json](MainConfig& config) { ReadJson(JsonNode::Parse(json, "shop"), config.Level.Maps[0].UpgradeItem); });
        GameStateData save = SaveAtLocation(0);
        save.Locations[0].Currency = coins;
        Start(save);
    }

    UpgradeItemController& Shop() const { return Get<UpgradeItemController>(); }
    int Coins() const { return Get<IStatsService>().CurrencyAmount(); }
    HudButton& ShopButton() const { return GetInLocation<IHudButtonsController>().UpgradeMenuButton(); }
    // One text is taken to be the button's own label, so any further one counts as the badge.
    bool IsBadgeLit() const { return ShopButton().Object().FindAllInChildren<Text>().size() > 1; }

    void OpenWindow() {
        Tap(ShopButton());
        Play(0.3f);
    }

    // The row is a position in the list as it stands now, not an item ID, and positions shift
    // after a purchase. A row that does not exist makes at() throw.
    void TapBuy(std::size_t row) {
        Tap(Vector2{FindAll<UpgradeViewItem>().at(row)->BuyButtonPosition()});
        Step(2);
    }

    std::vector<int> Rows() const {
        std::vector<int> ids;
        for (const UpgradeViewItem* row : FindAll<UpgradeViewItem>())
            ids.push_back(row->ID());
        return ids;
    }
};

TEST_F(ShopTest, ItemsAreBoughtOnceByTappingTheirRows) {
    // The third entry repeats ID 7 at a price of 1. It gets no row of its own, and the price
    // charged is the first one's: 50 - 30 leaves 20, where the duplicate would have left 49.
    StartWith(
        {Item(7, 30, "GunAttackSpeedUpgrade"), Item(2, 100, "AddFenceHpUpgrade"), Item(7, 1, "AddFenceHpUpgrade")}, 50);
    Owner listener;
    std::vector<int> coinsWhenAnnounced;
    // Listeners are told before the price is taken, which is why the amounts recorded are 50 and
    // 100 and not 20 and 0.
    Shop().UpgradeProcessSuccessEvent.Subscribe(&listener, [&] { coinsWhenAnnounced.push_back(Coins()); });
    EXPECT_TRUE(IsBadgeLit());

    OpenWindow();
    // Row 1 costs 100 against a purse of 50, so the tap must leave both rows and the coins as they
    // were.
    TapBuy(1);
    EXPECT_THAT(Rows(), ElementsAre(7, 2));
    TapBuy(0);
    // Bypasses the window to ask again for an item already owned. A second sale would show in the
    // coins below.
    Shop().TryBuyItem(7, {});
    EXPECT_THAT(Rows(), ElementsAre(2));
    EXPECT_EQ(Coins(), 20);
    EXPECT_FALSE(IsBadgeLit());

    Tap({540, 20});
    Play(0.3f);
    EXPECT_THAT(FindAll<UpgradeMenuViewController>(), ElementsAre());
    // 20 + 80 is exactly the price of item 2, so the badge must light at equality and not just
    // above it.
    Get<IStatsService>().AddMoney(80);
    EXPECT_TRUE(IsBadgeLit());
    OpenWindow();
    TapBuy(0);
    EXPECT_THAT(coinsWhenAnnounced, ElementsAre(50, 100));

    // Both items are now owned and the purse is empty. A restarted game must find the same in its
    // save and show the sold-out note in place of rows.
    Restart();
    OpenWindow();
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Rows(), ElementsAre());
    EXPECT_TRUE(Find<UpgradeMenuViewController>().Object().GetChild("SoldOut").IsActive());
}

TEST_F(ShopTest, TheWindowListsOnlyItsRowsAndTheShopNeedsNoHud) {
    Configure([](MainConfig& config) {
        for (WindowItem& window : config.Factory.UIItems.Windows)
            if (window.Type == TypeOf<UpgradeMenuViewController>())
                window.WindowTemplate = [usual = window.WindowTemplate](SceneObject& root) -> UIWindowBase& {
                    // The capture copied the old template before the assignment replaced it.
                    // Capturing the field by reference would make this lambda call itself without
                    // end.
                    UIWindowBase& made = usual(root);
                    // Has to follow the call above, which builds the window that "Rows" belongs
                    // to. The window is expected to clear such a stray child when it fills its
                    // list.
                    root.GetChild("Rows").AddChild("Leftover");
                    return made;
                };
    });
    StartWith({Item(7, 30, "GunAttackSpeedUpgrade"), Item(2, 100, "AddFenceHpUpgrade")}, 50);
    OpenWindow();
    const SceneObject& rows = Find<UpgradeMenuViewController>().Object().GetChild("Rows");
    EXPECT_EQ(rows.FindChild("Leftover"), nullptr);
    EXPECT_THAT(Rows(), ElementsAre(7, 2));

    // A location without HUD buttons still has a working shop.
    CustomDI nothingBuilt;
    // Shares the session's services but gets an empty container in place of the location's, so
    // there is no HUD button for it to find.
    UpgradeItemController bare{Get<IConfigService>(), Get<IUpgradeDataService>(), Get<IStatsService>(),
                               Get<WindowManager>(), nothingBuilt};
    bare.Init();
    // 50 + 60 = 110 pays for item 2 at 100 and leaves the 10 checked below.
    Get<IStatsService>().AddMoney(60);
    bare.TryBuyItem(2, {});
    EXPECT_FALSE(bare.IsAvailableUpgradeWithID(2));
    EXPECT_EQ(Coins(), 10);
    // Ends the session while bare and nothingBuilt still exist. Both are locals, so they would
    // otherwise be destroyed ahead of it.
    Quit();
}

TEST_F(ShopTest, EveryModifierChangesItsNumberAndOutlivesARestart) {
    using enum UpgradeModifierType;
    // Each kind is bought twice, for 0.1 and 0.2, and the two add up to 0.3. From a base of 5 that
    // gives 5 * 1.3 = 6.5, 5 + 0.3 = 5.3 or 5 * 0.7 = 3.5, depending on how the kind applies its
    // value.
    constexpr float BASE = 5, FASTER = 6.5f, ADDED = 5.3f, SOONER = 3.5f;
    const struct {
        const char* kind;
        UpgradeModifierType type;
        float expected;
    } cases[] = {
        {"MinerSpeedUpUpgrade", MINER_SPEED_UP, FASTER},
        {"SellerSpeedUpUpgrade", SELLER_SPEED_UP, FASTER},
        {"SurvivorSpeedUpUpgrade", SURVIVOR_SPEED_UP, FASTER},
        {"AddFenceHpUpgrade", ADD_FENCE_HP, ADDED},
        {"GunAttackSpeedUpgrade", GUN_ATTACK_SPEED, SOONER},
        {"AxeAdditionAmmoUpgrade", AXE_ADD_AMMO, ADDED},
        {"ShotgunAdditionFireBulletUpgrade", SHOTGUN_ADD_FIRE_BULLET, ADDED},
        {"MolotovAddFireDurationUpgrade", MOLOTOV_ADD_FIRE_DURATION, ADDED},
        {"MachineAdditionAmmoUpgrade", MACHINE_ADD_AMMO, ADDED},
        {"GrenadeAdditionExpRadiusUpgrade", GRENADE_ADD_EXP_RADIUS, ADDED},
        {"SawAddProjectileRadiusUpgrade", SAW_ADD_PROJECTILE_RADIUS, ADDED},
        {"RpgAdditionExpRadiusUpgrade", RPG_ADD_EXP_RADIUS, ADDED},
        {"CrossbowMultiDamageArrowUpgrade", CROSSBOW_MULTI_DAMAGE_ARROW, ADDED},
        {"AbilityCooldownReduction", ABILITY_COOLDOWN_REDUCTION, SOONER},
    };
    std::vector<std::string> items{Item(-1, 1, "AbilityCooldownReduction", 0.9f)};
    for (const auto& [kind, type, expected] : cases) {
        // The modifier's own number serves as the ID of its first item and that number plus 100 as
        // the ID of the second, which keeps the two apart. With 14 kinds and the extra item there
        // are 29 things to buy at 1 coin each, well within 100.
        items.push_back(Item(static_cast<int>(type), 1, kind, 0.1f));
        items.push_back(Item(static_cast<int>(type) + 100, 1, kind, 0.2f));
    }
    StartWith(items, 100);
    const auto modified = [&](UpgradeModifierType type) {
        return Get<IGlobalBoosterService>().TryModifierValue(type, BASE);
    };

    for (const auto& [kind, type, expected] : cases) {
        // Checked just before the purchase, so it also shows that the kinds bought earlier in the
        // loop did not leak into this one.
        EXPECT_EQ(modified(type), BASE) << kind;
        Shop().TryBuyItem(static_cast<int>(type), {});
    }
    // Falls between the two purchases on purpose: the sum of 0.3 is reached only if the first 0.1
    // was restored from the save.
    Restart();
    for (const auto& [kind, type, expected] : cases) {
        Shop().TryBuyItem(static_cast<int>(type) + 100, {});
        EXPECT_FLOAT_EQ(modified(type), expected) << kind;
    }
    // Raises the reduction to 0.3 + 0.9 = 1.2, which would turn the cooldown negative. The result
    // is held at 0.001 instead.
    Shop().TryBuyItem(-1, {});
    EXPECT_EQ(modified(ABILITY_COOLDOWN_REDUCTION), 0.001f);
}

TEST_F(ShopTest, SellerIsNotSoldToAFullStore) {
    StartWith({Item(1, 10, "BuySellerUpgrade"), Item(2, 10, "BuySellerUpgrade")}, 100);
    auto& store = GetInLocation<IStoreInfo>();
    Shop().TryBuyItem(1, {});
    // Fills the remaining places through the store itself, so the purse keeps the 90 left by the
    // first purchase.
    while (store.IsCanBuySeller())
        store.TryBuySeller();

    OpenWindow();
    TapBuy(0);
    EXPECT_EQ(Coins(), 90);
    EXPECT_THAT(Rows(), ElementsAre(2));
    EXPECT_FALSE(Shop().GetElements().at(0).isAvailable);
}

TEST_F(ShopTest, AQuickSecondTapBuysNothingThatSlidUnderTheFinger) {
    StartWith({Item(1, 10, "AddFenceHpUpgrade"), Item(2, 10, "AddFenceHpUpgrade"), Item(3, 10, "AddFenceHpUpgrade")},
              100);
    OpenWindow();
    // Taken once and reused for every tap, as a finger that stays in place would do, while the
    // rows move beneath it.
    const Vector2 point{FindAll<UpgradeViewItem>().at(0)->BuyButtonPosition()};
    const auto tapTwice = [&] {
        for (int tap = 0; tap < 2; ++tap) {
            // Goes to the finger directly with 0.1 s between taps, so the second one comes down
            // while the next row is still sliding into the gap.
            session->finger.Tap(point);
            Play(0.1f);
        }
    };

    tapTwice();
    EXPECT_THAT(Rows(), ElementsAre(2, 3));
    EXPECT_EQ(Coins(), 90);
    // Shows that row 2 really ended up under the finger. Without this the second tap could have
    // bought nothing merely because it missed.
    EXPECT_THAT(Vector2{FindAll<UpgradeViewItem>().at(0)->BuyButtonPosition()}, IsNear(point, 1)) << "it slid up";

    // Once it has come to rest it is bought like any other, and a double tap on it buys it alone.
    Play(0.2f);
    tapTwice();
    EXPECT_THAT(Rows(), ElementsAre(3));
    EXPECT_EQ(Coins(), 80);
}

} // namespace
} // namespace fenceline
