/*
 * Exercises the tabbed upgrade panel, which the game does not open by itself: Bind puts an
 * UpgradeManager on top of a started yard and initialises it. The tests then tap tabs and row
 * buttons and compare the texts on screen with zone and mine levels, the purse and the number of
 * sellers. Rows are looked up afresh at each use, because tabs and purchases change the list.
 */
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/Characters/Upgrade/UpgradeCharacterManager.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/Store/StoreController.h"
#include "Runtime/Gameplay/Store/Zones/ProductZone.h"
#include "Runtime/Gameplay/UI/Elements/TabUIButton.h"
#include "Runtime/Gameplay/UI/Elements/UIButton.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeManager.h"
#include "Runtime/Gameplay/UpgradeSystem/View/Submenus/SubmenuUpgradeViewItem.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeViewController.h"
#include "Support/YardTest.h"

#include <gmock/gmock.h>

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class TabbedPanelTest : public YardTest {
public:
    // A destructor's body runs before the members are destroyed, so the session ends while manager
    // still exists.
    ~TabbedPanelTest() override { Quit(); }

protected:
    // The values are positions among the tab buttons found in the scene, so their order has to
    // match the panel's.
    enum Tab { MINES, WEAPONS, CREW };

    TabbedPanelTest() {
        OwnEverything();
        // Takes zone 2 and mine 3 out of what is owned. The panel therefore starts with two weapon
        // rows and three mine rows, and a test can still buy mine 3.
        saved.StoreData.Zones[2] = {.TableStatus = {0}};
        saved.ProductionData.Mines[3] = {};
    }

    void Bind() {
        manager.emplace(*Engine::Current().Scenes().Active().Resolver(), Get<CustomDI>(), Get<IUIBinder>(),
                        Get<UpgradeCharacterManager>());
        manager->Init();
        Step();
    }

    TabUIButton& TabButton(Tab tab) const { return *FindAll<TabUIButton>().at(tab); }
    std::vector<SubmenuUpgradeViewItem*> Rows() const { return FindAll<SubmenuUpgradeViewItem>(); }
    void Buy(std::size_t row) { Tap(Rows().at(row)->Object().GetInChildren<UIButton>()); }

    static std::vector<std::string> TextsOf(const Component& element) {
        std::vector<std::string> texts;
        for (const Text* text : element.Object().FindAllInChildren<Text>())
            texts.emplace_back(text->GetText());
        return texts;
    }

    std::optional<UpgradeManager> manager;
};

TEST_F(TabbedPanelTest, ListsWhatIsOwnedAndBuysItsUpgrades) {
    StartSaved();
    EXPECT_THAT(FindAll<UpgradeViewController>(), IsEmpty()) << "nothing in the game brings it up";
    // Empties the purse, so that the first tap on a row must be refused and no tab has a badge
    // yet.
    Get<IStatsService>().TrySpendMoney(Coins());
    Bind();

    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_THAT(TextsOf(*Rows()[1]), IsSupersetOf<std::string>({Zone(1).Title(), "1 Lv."}));
    Buy(1);
    EXPECT_EQ(Zone(1).CurrentLevel(), 1);
    EXPECT_THAT(TextsOf(TabButton(MINES)), ElementsAre("Mines"));

    Get<IStatsService>().AddMoney(5000);
    EXPECT_THAT(TextsOf(TabButton(MINES)), IsSupersetOf({"3"})) << "a hidden tab's badge keeps count";
    // Read before the purchase raises the level, so that it is the sum actually charged.
    const int price = Zone(1).UpgradeCost();
    Buy(1);
    EXPECT_EQ(Coins(), 5000 - price);
    EXPECT_THAT(TextsOf(*Rows()[1]), IsSupersetOf({"2 Lv."}));

    Tap(TabButton(MINES));
    ASSERT_EQ(Rows().size(), 3u);
    Buy(2);
    EXPECT_EQ(Mine(2).CurrentLevel(), 2);
    // Bought past the panel while its tab is open: the fourth row has to appear without the tab
    // being tapped again.
    ASSERT_TRUE(Mine(3).TryBuyZone());
    ASSERT_EQ(Rows().size(), 4u);

    const Vector2 third = ScreenPointOf(Rows()[2]->Object());
    // Scrolls the list to bring the fourth row within reach. The second played next lets it come
    // to rest before the tap.
    Drag(third, third + Vector2{0, 300});
    Play(1);
    Buy(3);
    EXPECT_EQ(Mine(3).CurrentLevel(), 2) << "the list scrolls";
}

TEST_F(TabbedPanelTest, HiresSellersUpToTheLimit) {
    StartSaved();
    // The limit can be read only from a running store, hence the first start. The second one
    // begins from a save that is one seller short.
    saved.StoreData.SellersCount = Store().MaxSellerCount() - 1;
    StartSaved();
    Bind();
    Tap(TabButton(CREW));
    Buy(0);
    // The seller ordered by the first tap is still in its box, yet it must already count toward
    // the limit, so the second tap may not produce another box.
    Buy(0);

    const auto boxes = Boxes(PackedBoxController::SELLER_LABEL);
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0]->Interact();
    ASSERT_TRUE(PlayUntil([&] { return Store().SellerCount() == Store().MaxSellerCount(); }));
    EXPECT_THAT(TextsOf(*Rows().at(0)), IsSupersetOf({"Sellers", "Max level", "MAX"}));
}

} // namespace
} // namespace fenceline
