/*
 * Takes quests written as JSON through counting, completion, saving and payment in a running
 * session. SetQuests puts the line of quests into the first map's configuration, so it has to come
 * before the start. PlayWellUntil lets a simulated player work until a condition holds, and the
 * test then taps the quest's card itself and compares the coins. Several tests restart in between,
 * or save on each frame, because progress and payment must agree with what was stored.
 */
#include "Engine/Assets/JsonBinding.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/ProductionSystem/ResourceSource/ResourceSourceBase.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewController.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewItem.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerBase.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/UI/Popup/PopupText.h"
#include "Runtime/Gameplay/UI/Reward/CurrencyItemUI.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"
#include "Runtime/Services/SaveLoad/Repository/IRepository.h"
#include "Support/GameTest.h"
#include "playtest/Players/HumanPlayer.h"

namespace fenceline {
namespace {

constexpr int REWARD = 100;

struct QuestTest : GameTest {
    // The size before each insertion serves as the ID, so the quests are numbered 0, 1, 2 in the
    // order given, and saved states refer to them by these numbers. The finished line is captured
    // by value, so the callback doesn't depend on this function's local.
    void SetQuests(const std::vector<std::string>& items) {
        QuestConfig line;
        for (const std::string& item : items)
            line.Quests.push_back({.ID = static_cast<int>(line.Quests.size()),
                                   .Reward = REWARD,
                                   .Item = Read<std::shared_ptr<const QuestItemBase>>(JsonNode::Parse(item, "quest"))});
        Configure([line](MainConfig& config) { config.Level.Maps[0].Quest = line; });
    }

    ITutorQuestManager& Quests() const { return Get<ITutorQuestManager>(); }
    int Coins() const { return Get<IStatsService>().CurrencyAmount(); }

    /// The sensible player taps its way there, and is stopped short of claiming.
    [[nodiscard]] bool PlayWellUntil(const std::function<bool()>& condition) {
        HumanPlayer player{*session, HumanPlayer::KEEN};
        // The condition is asked first, and the player acts only while it is false. The comma
        // expression then gives false, so acting never ends the wait by itself.
        const bool isReached = PlayUntil([&] { return condition() || (player.Act(), false); }, 240);
        // Waits for the player's last touch to finish, so that it can't run into the taps of the
        // test.
        return isReached && PlayUntil([&] { return !session->finger.IsBusy(); });
    }
};

struct QuestKindTest : QuestTest, testing::WithParamInterface<const char*> {};

TEST_P(QuestKindTest, CountsCompletesSurvivesARestartAndPays) {
    SetQuests({GetParam()});
    GameStateData save = SaveAtLocation(0);
    // Some of these quests ask for things that are bought, so the player gets coins to begin with.
    save.Locations[0].Currency = 900;
    Start(save);
    EXPECT_FALSE(Quests().IsHasCompletedQuest());
    ASSERT_TRUE(PlayWellUntil([&] { return Quests().IsHasCompletedQuest(); }));

    KeepThePeace();
    Restart();
    ASSERT_TRUE(Quests().IsHasCompletedQuest());
    // Read after the restart, so that nothing earned while playing is mistaken for the reward.
    const int before = Coins();
    Tap(Find<QuestViewItem>());
    Play(3);
    EXPECT_EQ(Coins(), before + REWARD);
    EXPECT_TRUE(FindAll<QuestViewItem>().empty());
}

// The card's point is a point of the screen, so its sum is shown there, not projected from the world. The coin flies
// from the card's own point, and the sum, drawn under the HUD's panels, rises from over the card.
TEST_F(QuestTest, AClaimedRewardsCoinFliesFromItsCardAndItsSumRisesWithoutCoveringIt) {
    SetQuests({R"({"KillEnemyQuest": {"Value": 3}})"});
    KeepThePeace();
    GameStateData save = SaveAtLocation(0);
    // Quest 0 is saved at 3 of 3, so it is complete from the start and can be claimed without any
    // fighting.
    save.Locations[0].QuestData = {.CompletedCollection = std::vector<int>{},
                                   .AvailableCollection = std::vector<QuestState>{{.ID = 0, .CurrentValue = 3}}};
    Start(save);
    ASSERT_TRUE(Quests().IsHasCompletedQuest());
    // The card's rectangle is taken before the tap, as the claim may remove the card.
    const Rect card = RectTransform::Of(Find<QuestViewItem>().Object()).WorldRect();
    Tap(Find<QuestViewItem>());

    const Vector3 point = Find<QuestViewController>().QuestViewItemContainer().Position();
    const Vector3 coin = Find<CurrencyItemUI>().GetTransform().Position();
    EXPECT_LT(glm::distance(Vector2{coin}, Vector2{point}), 30)
        << "the coin starts at " << coin.x << ", " << coin.y << ", not at the card's " << point.x << ", " << point.y;

    const PopupText& sum = Find<PopupText>();
    ASSERT_EQ(sum.Object().GetInChildren<Text>().GetText(), "+" + std::to_string(REWARD));
    const Rect start = sum.Letters();
    // The letters must start at the card's top edge or less than 60 above it: for a card ending at
    // 500, from 500 up to just under 560.
    EXPECT_GE(start.min.y, card.max.y) << "over the card's text";
    EXPECT_LT(start.min.y, card.max.y + 60) << "far from the card";
    EXPECT_TRUE(card.min.x < start.Center().x && start.Center().x < card.max.x);
    Play(0.3f);
    EXPECT_GT(sum.Letters().min.y, start.min.y + 10) << "it rises";
}

// Each test is named after the first key of its JSON, such as KillEnemyQuest, so two entries of
// the same kind would clash.
INSTANTIATE_TEST_SUITE_P(, QuestKindTest,
                         testing::Values(R"({"KillEnemyQuest": {"Value": 3}})",
                                         R"({"FactoryLevelUpQuest": {"Product": "Gun", "Value": 3}})",
                                         R"({"UseSpeedUpBoosterQuest": {"Value": 2}})",
                                         R"({"CraftProductQuest": {"Product": "Gun", "Value": 2}})",
                                         R"({"MineLevelUpQuest": {"Resource": "Wood", "Value": 2}})",
                                         R"({"OpenFactoryQuest": {"Product": "Crossbow", "Value": 1}})"),
                         [](const auto& info) { return JsonNode::Parse(info.param, "quest").Members().front().first; });

TEST_F(QuestTest, AnUnplayableQuestIsSkippedAndACountGoesOnFromItsSave) {
    SetQuests({R"({"CraftProductQuest": {"Product": "Flamer", "Value": 1}})",
               R"({"MineLevelUpQuest": {"Resource": "Gold", "Value": 2}})", R"({"KillEnemyQuest": {"Value": 50}})"});
    StartAt(0);
    // The first two quests can't be played on this map, so the count shown must belong to the
    // third.
    ASSERT_TRUE(PlayWellUntil([&] { return Quests().CurrentQuest()->ProgressText() == "2/50"; }));
    // The text is read again instead of assuming "2/50", because the count may go on while
    // PlayWellUntil waits for the finger.
    const std::string progress = Quests().CurrentQuest()->ProgressText();
    KeepThePeace();
    Restart();
    EXPECT_EQ(Quests().CurrentQuest()->ProgressText(), progress);

    const int before = Coins();
    // This quest is far from its 50, so a tap on its card must pay nothing.
    Tap(Find<QuestViewItem>());
    Play(3);
    EXPECT_EQ(Coins(), before);
}

TEST_F(QuestTest, ARewardIsPaidOnceAndEverySaveHoldsBothTheCoinsAndTheClaimOrNeither) {
    // The first quest needs 0 and is complete at once. The second stays unfinished, so the taps
    // that keep landing on the same place find nothing more to claim.
    SetQuests({R"({"KillEnemyQuest": {"Value": 0}})", R"({"KillEnemyQuest": {"Value": 50}})"});
    KeepThePeace();
    StartAt(0);
    const int before = Coins();
    const Vector2 card = ScreenPointOf(Find<QuestViewItem>().Object());
    for (int frame = 0; frame < 150; ++frame) {
        if (!session->finger.IsBusy())
            session->finger.Tap(card);
        Step();
        Get<ISaveLoadService>().SaveData();
        const LocationData saved = Get<IRepository>().GetData<GameStateData>().Locations.at(0);
        // The saved coins must match the saved claims on each frame: `before` with none claimed,
        // `before` + 100 with one. A save made between the payment and the claim would break this.
        ASSERT_EQ(saved.Currency, before + REWARD * std::ssize(*saved.QuestData.CompletedCollection)) << frame;
    }
    EXPECT_EQ(Coins(), before + REWARD);
}

} // namespace

} // namespace fenceline
