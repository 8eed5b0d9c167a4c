/*
 * Runs a started game through the HudTest fixture and checks what the player would see and own:
 * the balance, windows, popups, widgets, sound and pixels. A test sets any config through
 * Configure before StartAt, then reaches services with Get and scene components with Find. Input
 * goes in as taps and drags at screen points, and time passes through Step, Play and PlayUntil, so
 * a result is read after enough seconds have been played for it. The money tests rest on one rule:
 * a flying reward is owed from the moment it is given, but shows in the balance later.
 */
#include "Content/UI/DevelopmentPanelTemplate.h"
#include "Content/UI/HudLayout.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Platform/DataFiles.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/Configs/PopupTextConfig.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/GameStartup.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/Resources/StatsViewController.h"
#include "Runtime/Gameplay/UI/Elements/HudButton.h"
#include "Runtime/Gameplay/UI/Elements/SimpleAlert.h"
#include "Runtime/Gameplay/UI/HUD/IGameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/IHUDManager.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/HUD/ITutorGameplayScreen.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Gameplay/UI/HUD/SettingsPanel.h"
#include "Runtime/Gameplay/UI/Popup/IPopupManager.h"
#include "Runtime/Gameplay/UI/Popup/PopupText.h"
#include "Runtime/Gameplay/UI/Reward/CurrencyItemUI.h"
#include "Runtime/Gameplay/UI/Reward/IRewardProvider.h"
#include "Runtime/Gameplay/UI/Util/ITapOutsideUIService.h"
#include "Runtime/Gameplay/UI/Widget/AlertWidget.h"
#include "Runtime/Gameplay/UI/Widget/IAlertZoneViewModel.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetTrackingService.h"
#include "Runtime/Gameplay/UI/Widget/IWidgetZoneState.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UI/Windows/WindowManager.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Development/DevelopmentPanel.h"
#include "Runtime/Services/Development/IDevGameStartup.h"
#include "Runtime/Services/GamePause/IGamePauseService.h"
#include "Runtime/Services/Rewards/IRewardManager.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Support/DrawingOrder.h"
#include "Support/GameTest.h"

namespace fenceline {

namespace {

// At a height of 1 this is above the 0.2 at which a coin comes to rest, so a coin dropped here has
// some way to fall.
const Vector3 OPEN_GROUND{0, 1, 9};
const Bounds FIELD{{0, 0, 9}, {7, 1, 6}};

// Tests that switch to location 1 need two maps. With a single map a copy of it is added, so both
// have the same StartGameSum. The list must not be empty, since front() is read.
void EnsureASecondLocation(MainConfig& config) {
    if (config.Level.Maps.size() < 2)
        config.Level.Maps.push_back(config.Level.Maps.front());
}

class HudTest : public GameTest, public Owner {
protected:
    // Done in the constructor, so it comes before the StartAt of any test body.
    HudTest() { KeepThePeace(); }

    int Coins() const { return Get<IStatsService>().CurrencyAmount(); }
    // The centre goes straight to Tap, so canvas positions and touch points share the same pixels.
    Vector2 PointOf(std::string_view name) const {
        return RectTransform::Of(Get<IHUDManager>().RootCanvas().Object().GetChild(name)).WorldRect().Center();
    }
    /// Beside any window, and clear of the HUD's panels.
    static Vector2 WorldPoint() { return Screen::Get().Size() * Vector2{0.04f, 0.8f}; }

    // Turns the view to the drop point first, so that the coin can be tapped, and gives the sum
    // before the jump starts. The coin is still in the air on return: 0.6 s of play brings it to
    // rest.
    LootCoin& DropCoin(int sum) {
        LookAt(OPEN_GROUND);
        LootCoin& coin = Get<IItemGenerator>().CreateLootCoin(OPEN_GROUND);
        coin.SetSum(sum);
        coin.Jump(FIELD);
        return coin;
    }

    // Starts the opening without waiting for its task, then plays 1.5 s for the window to come up
    // before it is looked up. Windows are reused by type, so a reference from an earlier call
    // stands for the same window when it is opened again.
    template <class Window>
    Window& Open() {
        StartTask(Get<WindowManager>().OpenWindowAsync<Window>());
        Play(1.5f);
        return Find<Window>();
    }
};

TEST_F(HudTest, ATappedCoinFliesToTheCounterAndIsCreditedOnce) {
    StartAt(0);
    const int before = Coins();
    LootCoin& coin = DropCoin(1234);
    Play(0.6f);
    EXPECT_FLOAT_EQ(coin.MyPosition().y, 0.2f);

    const Vector2 point = ScreenPointOf(coin.Object());
    // Both taps go to the point measured before the first one. A second credit would show as a
    // second flying icon here and as before + 2468 at the end.
    Tap(point);
    Tap(point);
    EXPECT_TRUE(coin.IsCollected());
    EXPECT_EQ(Coins(), before);
    ASSERT_EQ(FindAll<CurrencyItemUI>().size(), 1u);

    const Transform& icon = Find<CurrencyItemUI>().GetTransform();
    // Coming within 150 pixels of the counter shows where the icon flies to; the credit is read
    // after two more seconds, when it has landed.
    ASSERT_TRUE(PlayUntil([&] { return glm::distance(Vector2{icon.Position()}, PointOf("CoinCounter")) < 150; }, 1));
    Play(2);
    EXPECT_EQ(Coins(), before + 1234);
    // With 1234 more the balance is past a thousand, which the counter shortens with a K.
    EXPECT_THAT(Find<StatsViewController>().Object().GetInChildren<Text>().GetText(), testing::EndsWith("K"));
    EXPECT_TRUE(FindAll<PopupText>().empty());
}

// The generator hands out collected coins again. If collecting did not end the jump begun in the
// first life, the jump would carry the reused coin away from its new place.
TEST_F(HudTest, ACoinCollectedInMidJumpIsNotMovedByItInItsNextLife) {
    StartAt(0);
    LootCoin& coin = DropCoin(1);
    Play(0.1f);
    Tap(coin);

    const Vector3 spot{3, 1, 5};
    // With a different object the rest would prove nothing, hence the assertion. No Jump is asked
    // for this time, so the coin must stay at the spot.
    ASSERT_EQ(&Get<IItemGenerator>().CreateLootCoin(spot), &coin);
    Play(0.5f);
    EXPECT_FALSE(coin.IsCollected());
    EXPECT_THAT(coin.MyPosition(), IsNear(spot, 0.001f));
}

TEST_F(HudTest, CoinsInFlightAreInTheSaveExactlyOnce) {
    StartAt(0);
    const int before = Coins();
    // The 50 are still in flight when the save is made: not in the balance yet, but already owed
    // to the save.
    Get<IRewardManager>().AddCoinWithFlyAnimation(50, OPEN_GROUND, true);
    Get<ISaveLoadService>().SaveData();
    EXPECT_EQ(Coins(), before);

    // The folder as a kill would leave it.
    DataFiles::Current().Flush();
    // Holds the data with the 50 saved and the 7 not yet given. The flush has to come before the
    // copy, or pending writes would be missing from it.
    const TemporaryFolder killed;
    std::filesystem::copy(dataFolder.Path(), killed.Path());

    Get<IRewardManager>().AddCoinWithFlyAnimation(7, OPEN_GROUND, true);
    Restart();
    EXPECT_EQ(Coins(), before + 57);

    // The game is ended before its files are replaced, so that it cannot write over them, and then
    // started to read them. The 7 were given after the copy was made, so 50 remain. Without
    // overwrite_existing the copy would fail on files that are already there.
    Quit();
    using enum std::filesystem::copy_options;
    std::filesystem::copy(killed.Path(), dataFolder.Path(), recursive | overwrite_existing);
    Start();
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(HudTest, CoinsPaidBeforeTheyLandAreNotPaidAgain) {
    StartAt(0);
    const int before = Coins();
    auto& rewards = Get<IRewardManager>();
    rewards.AddCoinWithFlyAnimation(50, OPEN_GROUND, true);
    // Pays the 50 while their coins are still flying. Were the landing to pay them again, the
    // result would be before + 103 instead of before + 53. The 3 given afterwards show that later
    // flights are still paid.
    rewards.SaveBufferCurrency();
    rewards.AddCoinWithFlyAnimation(3, OPEN_GROUND, true);
    Play(2);
    EXPECT_EQ(Coins(), before + 53);
}

TEST_F(HudTest, CoinsInFlightDoNotFollowThePlayerToTheNextLocation) {
    Configure(EnsureASecondLocation);
    StartAt(0);
    Get<IRewardManager>().AddCoinWithFlyAnimation(500, OPEN_GROUND, true);
    Get<IDevGameStartup>().SwitchOnLevel(1);
    // Leaves time for the switch and for a late landing, after which the new location must hold
    // exactly its own StartGameSum.
    Play(6);
    EXPECT_EQ(Get<ILocationDataService>().CurrentLocationIndex(), 1);
    EXPECT_EQ(Coins(), Get<const MainConfig>().Level.Maps[1].StartGameSum);
}

TEST_F(HudTest, ACoinTappedDuringASwitchStaysInItsOwnLocation) {
    Configure(EnsureASecondLocation);
    // The tap that closes a result window starts the switch first, and reaches the world after that.
    for (const int framesLate : {0, 1}) {
        StartAt(0);
        const LootCoin& coin = DropCoin(500);
        Play(0.6f);
        const auto leave = [this] { Get<IDevGameStartup>().SwitchOnLevel(1); };
        Get<ITapOutsideUIService>().OnTapOutsideEvent.Subscribe(this, leave);
        // With framesLate 0 the tap itself raises the event that starts the switch. With 1 the
        // switch is started by hand and one frame passes before the coin is tapped.
        if (framesLate > 0)
            leave();
        Step(framesLate);
        Tap(coin);
        Play(6);
        EXPECT_EQ(Get<ILocationDataService>().CurrentLocationIndex(), 1);
        EXPECT_EQ(Coins(), Get<const MainConfig>().Level.Maps[1].StartGameSum) << framesLate;
    }
}

TEST_F(HudTest, ARewardGivenAtAScreenPointShowsItsSumThere) {
    StartAt(0);
    const Vector3 point{300, 200, 0};
    // With false as the last argument the point is taken in screen pixels, while the calls with
    // true give a world point such as OPEN_GROUND. The margin of 60 below leaves room for the
    // popup's offset from its point.
    Get<IRewardManager>().AddCoinWithFlyAnimation(25, point, false);
    EXPECT_THAT(Find<PopupText>().GetTransform().Position(), IsNear(point, 60));
    EXPECT_EQ(Find<PopupText>().Object().GetInChildren<Text>().GetText(), "+25");
}

// Where it is shown, a little right and up, whatever lies there: here the top row, which it passes under.
TEST_F(HudTest, APopupStartsAtItsPointThenRisesSlowsAndFades) {
    StartAt(0);
    LookAt({});
    const Vector2 screen = Screen::Get().Size();
    Vector3 point{0, 1, 0};
    // Walks the point along z in steps of 0.25 until it projects to no more than 100 pixels below
    // the top edge.
    while (Camera::Main().WorldToScreen(point).y < screen.y - 100)
        point.z += 0.25f;
    const Vector2 projected{Camera::Main().WorldToScreen(point)};
    Get<IPopupManager>().ShowPopup(PopupType::WORLD, point, "+7", WHITE);

    const PopupText& popup = Find<PopupText>();
    const Text& text = popup.Object().GetInChildren<Text>();
    const PopupTextConfig& config = Assets::Get<PopupTextConfig>("popup_text");
    const Vector2 start{popup.GetTransform().Position()};
    const Vector2 offset = start - projected;
    EXPECT_TRUE(0 <= offset.x && offset.x <= config.MinSpread.x) << offset.x;
    EXPECT_TRUE(0 <= offset.y && offset.y <= config.MinSpread.y) << offset.y;

    const float frame = 1.0f / static_cast<float>(options.framesPerSecond);
    float rise = 0;
    float speed = config.StartVelocity;
    int frames = 0;
    // The popup is counted before it is read, so the loop ends without touching it once it is
    // gone. The limit of 600 frames ends the loop if it stays.
    for (; FindAll<PopupText>().size() == 1 && frames < 600; ++frames) {
        const float seconds = static_cast<float>(frames) * frame;
        ASSERT_NEAR(popup.GetTransform().Position().y - start.y, rise, 0.5f) << seconds << " s";
        ASSERT_EQ(popup.GetTransform().Position().x, start.x);
        // Negative until the fade starts, which the clamp turns into full alpha. From then on
        // alpha falls by FadeSpeed a second: at a speed of 2 it would be 0.5 after a quarter of a
        // second. The margin allows for two frames.
        const float fading = seconds - config.TimeBeforeFadeStart;
        ASSERT_NEAR(text.Alpha(), std::clamp(1 - fading * config.FadeSpeed, 0.0f, 1.0f), 2 * frame * config.FadeSpeed)
            << seconds << " s";
        Step();
        // The speed drops before it is added to the rise. In the other order the expected rise
        // would run ahead by VelocityDecayRate * frame * frame with each frame, and the error
        // would add up.
        speed -= frame * config.VelocityDecayRate;
        rise += speed * frame;
    }
    EXPECT_NEAR(static_cast<float>(frames) * frame, config.TimeBeforeFadeStart + 1 / config.FadeSpeed, 2 * frame)
        << "gone once faded";
}

// A word that starts beside a side of the screen slides in until it reads whole; one in the middle stays where it
// starts, as it rises. On a tablet the popups' layer is drawn smaller, and its letters with it.
TEST_F(HudTest, APopupBesideASideOfTheScreenReadsWhole) {
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        options.size = shape;
        StartAt(0);
        const float width = Screen::Get().Size().x;
        for (const float across : {0.0f, 0.01f, 0.05f, 0.5f, 0.95f, 0.99f, 1.0f}) {
            SCOPED_TRACE(across);
            // UI popups take their point as shares of the screen, so 0 and 1 put it right on a
            // side and 0.5 in the middle.
            Get<IPopupManager>().ShowPopup(PopupType::UI, {across, 0.5f, 0}, "No ammo", WHITE);
            const PopupText& popup = Find<PopupText>();
            for (int frame = 0; frame < 30; ++frame) {
                Step();
                const Rect letters = popup.Letters();
                // Letters() is first checked against the text's rectangle on the screen. If it
                // measured wrongly, the edge checks below could pass with a word cut off.
                ASSERT_THAT(letters.Size(), IsNear(ScreenRectOf(popup.Object().GetInChildren<Text>(), false).Size(), 1))
                    << "measured as drawn";
                ASSERT_GE(letters.min.x, 0) << "frame " << frame;
                ASSERT_LE(letters.max.x, width) << "frame " << frame;
                if (across == 0.5f)
                    ASSERT_NEAR(letters.Center().x, popup.GetTransform().Position().x, 1) << "frame " << frame;
            }
            // The next pass looks up its own popup, so this one has to be gone first.
            Play(2); // It fades.
        }
    }
}

TEST_F(HudTest, PopupsLieUnderThePanelsAndTheFlyingCoinsOverThem) {
    StartAt(0);
    Get<IPopupManager>().ShowPopup(PopupType::WORLD, OPEN_GROUND, "No ammo", WHITE);
    Get<IPopupManager>().ShowPopup(PopupType::UI, {0.5f, 0.5f, 0}, "SPEED UP", WHITE);
    Get<IRewardManager>().AddCoinWithFlyAnimation(5, OPEN_GROUND, true);
    Step();

    // Canvas by canvas, and in each in the order of its tree, each part is drawn over those before it.
    const auto layerOf = [](const Transform& part) {
        // Reads from the canvas down to the part. Vectors compare from the front, so {1, 0, 4} is
        // less than {1, 2}, and a parent's {1, 2} is less than its child's {1, 2, 0}: the greater
        // path is drawn later.
        std::vector<int> path;
        const Transform* node = &part;
        // Climbs to the nearest node with a canvas, putting each sibling index in front of those
        // found below it. The part has to lie under a canvas, for nothing else ends the climb.
        for (; !node->AsRect() || !node->AsRect()->roles.canvas; node = node->Parent())
            path.insert(path.begin(), node->SiblingIndex());
        const std::span<Canvas* const> canvases = Canvas::All();
        path.insert(path.begin(),
                    static_cast<int>(std::ranges::find(canvases, node->AsRect()->roles.canvas) - canvases.begin()));
        return path;
    };
    const Transform& screen = Get<IGameplayScreen>().WindowsRoot().Parent()->Object().GetTransform();
    const auto panels = layerOf(screen.Object().GetChild("Panels").GetTransform());
    const auto windows = layerOf(Get<IGameplayScreen>().WindowsRoot());
    const auto coins = layerOf(Find<CurrencyItemUI>().GetTransform());
    const auto fenceBar =
        layerOf(dynamic_cast<Component&>(GetInLocation<IFence>()).Object().GetChild("HpBar").GetTransform());
    const auto& layers = Get<ITutorGameplayScreen>();

    ASSERT_EQ(FindAll<PopupText>().size(), 3U); // With the reward's sum.
    for (const PopupText* popup : FindAll<PopupText>()) {
        const std::string& text = popup->Object().GetInChildren<Text>().GetText();
        EXPECT_EQ(popup->GetTransform().Parent(), &dynamic_cast<Component&>(Get<IPopupManager>()).GetTransform())
            << text;
        // Popups belong after WidgetLayer_2 and before WidgetLayer_3, the fence's bar and the
        // panels. The texts after the checks say what would be wrong if they failed.
        EXPECT_LT(layerOf(popup->GetTransform()), panels) << text << " would hide a number of the HUD";
        EXPECT_LT(layerOf(popup->GetTransform()), layerOf(layers.WidgetLayer_3())) << text << " over a zone's price";
        EXPECT_GT(layerOf(popup->GetTransform()), layerOf(layers.WidgetLayer_2())) << text << " under a badge";
        EXPECT_LT(layerOf(popup->GetTransform()), fenceBar) << text << " over the fence's number";
    }
    // The rest of the order, from back to front: fence bar, panels, flying coins, windows.
    EXPECT_LT(fenceBar, panels) << "the fence's number over the HUD";
    EXPECT_GT(coins, panels) << "they fly to the counter";
    EXPECT_LT(coins, windows);
}

// The map scrolls under the HUD, so zombies and what rises over them pass under its fixed panels: the picture inside
// every panel is the same with popups all over it and without.
TEST_F(HudTest, NothingThatPassesUnderAFixedPanelShowsThroughIt) {
    StartAt(1);
    const SceneObject& panels = Get<IGameplayScreen>().WindowsRoot().Parent()->Object().GetChild("Panels");
    struct Inside {
        std::string panel;
        Rect rect;
    };
    std::vector<Inside> insides;
    for (const Image* image : panels.FindAllInChildren<Image>())
        // A panel's face is a sliced sprite; inside its rounded corners it is all face.
        if (const Sprite* face = image->GetSprite(); face && face->border.Size() != Vector2{} && image->IsShown()) {
            const Rect rect = RectTransform::Of(image->Object()).WorldRect();
            // Cuts 0.3 of the shorter side off all round: a face of 200 by 100 is compared in its
            // inner 140 by 40.
            const Vector2 corner{0.3f * std::min(rect.Size().x, rect.Size().y)};
            insides.push_back({image->Object().GetTransform().Parent()->Object().Name() + "/" + image->Object().Name(),
                               {rect.min + corner, rect.max - corner}});
        }
    // Keeps the test from passing with nothing to compare, should the faces no longer be found.
    ASSERT_GE(insides.size(), 8U) << "the panels' faces";

    // Taken before a popup is shown, with no Step or Play up to the second capture, so that the
    // popups are the change between the two.
    const Bitmap clear = session->Capture();
    // Spreads popups 50 pixels apart across and 30 apart in height, so an inside of 140 by 40 gets
    // 3 by 2 of them. The points go through ScreenToWorld because WORLD popups take a world point.
    for (const auto& [_, inside] : insides)
        for (float y = inside.min.y; y <= inside.max.y; y += 30)
            for (float x = inside.min.x; x <= inside.max.x; x += 50)
                Get<IPopupManager>().ShowPopup(PopupType::WORLD, Camera::Main().ScreenToWorld({x, y, 10}), "+33",
                                               WHITE);
    const Bitmap under = session->Capture();
    for (const auto& [panel, inside] : insides) {
        int shown = 0;
        for (float y = inside.min.y; y < inside.max.y; ++y)
            for (float x = inside.min.x; x < inside.max.x; ++x) {
                // The rectangles are in screen units and the bitmaps in window pixels, so each
                // point is converted before it is compared.
                const glm::ivec2 pixel{Screen::Get().ToWindow({x, y})};
                shown += clear.At(pixel.x, pixel.y) != under.At(pixel.x, pixel.y);
            }
        EXPECT_EQ(shown, 0) << "the popups show through " << panel;
    }
}

TEST_F(HudTest, TheSharesOfAFlightAddUpToItsAmount) {
    struct Case {
        int amount;
        int displayCount;
        std::vector<int> shares;
    };
    StartAt(0);
    // 11 for a count of 3 gives shares of 11 / 3 = 3 and a last one of 2, so there can be one
    // share more than the count. 2 for 5 falls to shares of 1, and a count of 0 splits 20 into
    // ten. An amount of 0 pays no share but still has to report its end.
    for (const Case& c : {Case{11, 3, {3, 3, 3, 2}}, {2, 5, {1, 1}}, {20, 0, std::vector<int>(10, 2)}, {0, 1, {}}}) {
        std::vector<int> shares;
        bool isOver = false;
        // The callbacks refer to locals of this pass, so the pass waits for the end of the flight
        // before they go out of scope.
        StartTask(Get<IGameplayScreen>().RewardProvider().PlayFlyRewardAsync(
            c.amount, CurrencyType::Soft, {}, c.displayCount, [&](int share) { shares.push_back(share); },
            [&] { isOver = true; }));
        ASSERT_TRUE(PlayUntil([&] { return isOver; }, 3));
        EXPECT_EQ(shares, c.shares);
    }
}

TEST_F(HudTest, TheSwitchesMuteSoundAndMusicAndSurviveARestart) {
    const auto countMuted = [] {
        return std::ranges::count_if(AudioManager::Instance().Object().FindAllInChildren<AudioSource>(),
                                     &AudioSource::IsMuted);
    };
    StartAt(0);
    EXPECT_EQ(countMuted(), 0);
    Tap(PointOf("SettingsButton"));
    Tap(PointOf("MusicSwitch"));
    Step(2);
    EXPECT_EQ(countMuted(), 1);
    EXPECT_TRUE(AudioManager::IsSoundEnabled());
    Tap(PointOf("SoundsSwitch"));
    Tap(WorldPoint());
    EXPECT_TRUE(FindAll<SettingsPanel>().empty());

    // The test asks for no save, so the switches or the restart itself must have kept both
    // choices.
    Restart();
    EXPECT_EQ(countMuted(), 2);
    EXPECT_FALSE(AudioManager::IsSoundEnabled());
}

TEST_F(HudTest, ATouchOnAButtonNeverReachesTheWorld) {
    StartAt(0);
    int worldTaps = 0;
    Get<ITapOutsideUIService>().OnTapOutsideEvent.Subscribe(this, [&] { ++worldTaps; });
    const Vector3 view = Camera::Main().GetTransform().Position();

    Tap(PointOf("SettingsButton"));
    // This one hides itself while the finger is still down.
    const Vector2 close =
        RectTransform::Of(Find<SettingsPanel>().Object().GetChild("CloseButton")).WorldRect().Center();
    // The finger goes on for 300 pixels each way after the button is gone. If the rest of the
    // touch were passed to the world, it would count as a tap or move the camera.
    Drag(close, close - Vector2{300, 300});
    EXPECT_TRUE(FindAll<SettingsPanel>().empty());
    EXPECT_EQ(worldTaps, 0);
    EXPECT_THAT(Camera::Main().GetTransform().Position(), IsNear(view, 0.01f));

    // The counterpart: a tap that meets no button is counted once, so the zero above does not come
    // from an event that is not raised at all.
    Tap(WorldPoint());
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(HudTest, ATapOutsideClosesOnlyTheTopWindow) {
    StartAt(0);
    auto& older = Open<GameWonWindow>();
    auto& newer = Open<GameLossWindow>();
    Tap(WorldPoint());
    Play(0.2f);
    EXPECT_TRUE(older.IsOpened());
    EXPECT_FALSE(newer.IsOpened());

    // The other way round.
    Get<WindowManager>().CloseAll();
    // The same two windows swap roles: older now lies on top and has to close, while newer stays
    // open.
    Open<GameLossWindow>();
    Open<GameWonWindow>();
    Tap(WorldPoint());
    Play(0.2f);
    EXPECT_FALSE(older.IsOpened());
    EXPECT_TRUE(newer.IsOpened());
}

// The newest window lies on top and takes the touches: one beside it closes it, and never a window under it.
TEST_F(HudTest, AResultAndTheShopCloseInEitherOrderAndEveryWay) {
    StartAt(0);
    // Goes through the HUD's button, as a player would, so that button must be within reach even
    // with a result window open.
    const auto openShop = [this]() -> UpgradeMenuViewController& {
        Tap(GetInLocation<IHudButtonsController>().UpgradeMenuButton());
        Play(1);
        return Find<UpgradeMenuViewController>();
    };
    const auto pointIn = [](const IWindow& window, std::string_view name) {
        const auto& base = dynamic_cast<const UIWindowBase&>(window);
        return RectTransform::Of(base.Object().GetChild(name)).WorldRect().Center();
    };
    const auto shopClose = [&](const IWindow& shop) { return pointIn(shop, "CloseButton"); };
    const auto resultButton = [&](const IWindow& result) { return pointIn(result, "ResultButton"); };
    // In the middle of the screen, 2% of its height above the bottom edge, where the shop does not
    // reach.
    const Vector2 besideTheShop = Screen::Get().Size() * Vector2{0.5f, 0.02f};
    // The topmost graphic at the point decides. Where nothing is hit, the window does not count as
    // on top.
    const auto isOnTop = [](const IWindow& window, Vector2 point) {
        const Graphic* hit = Canvas::TopHit(point);
        return hit && hit->GetTransform().IsInside(dynamic_cast<const UIWindowBase&>(window).GetTransform());
    };
    // Run at the end of each pass; the text passed in tells which way of closing a failure came
    // from.
    const auto expectAllClosed = [&](std::string_view how) {
        Play(0.5f);
        EXPECT_TRUE(std::ranges::none_of(Get<WindowManager>().AllCachedWindows(), &IWindow::IsOpened)) << how;
        // Nothing is left half-open: the shop still opens and closes.
        IWindow& shop = openShop();
        EXPECT_TRUE(shop.IsOpened()) << how;
        Tap(shopClose(shop));
        Play(0.5f);
        EXPECT_FALSE(shop.IsOpened()) << how;
    };

    // The fence falls while the shop is open.
    for (const bool isResultClosedByItsButton : {true, false}) {
        IWindow& shop = openShop();
        IWindow& result = Open<GameLossWindow>();
        EXPECT_TRUE(isOnTop(result, resultButton(result)));
        for (const UIButton* button : dynamic_cast<const UIWindowBase&>(shop).Object().FindAllInChildren<UIButton>())
            EXPECT_FALSE(isOnTop(shop, RectTransform::Of(button->Object()).WorldRect().Center()))
                << "the shop's " << button->Object().Name() << " under the result still takes touches";
        // A window under another refuses to close: the call throws and the shop stays open.
        EXPECT_THROW(shop.Close(false), std::invalid_argument);
        EXPECT_TRUE(shop.IsOpened());
        // In the second pass both taps go to the shop's close button. The first meets the result
        // on top and closes that, as a tap beside it; the second reaches the button itself.
        Tap(isResultClosedByItsButton ? resultButton(result) : shopClose(shop));
        Play(0.5f);
        EXPECT_FALSE(result.IsOpened());
        EXPECT_TRUE(shop.IsOpened());
        Tap(isResultClosedByItsButton ? besideTheShop : shopClose(shop));
        expectAllClosed(isResultClosedByItsButton ? "result's button, then beside the shop" : "beside the result");
    }

    // The shop opened over the result.
    for (const bool isShopClosedByItsButton : {true, false}) {
        // A press takes the result's button off its window, so each window's is pressed once.
        IWindow& result = Open<GameWonWindow>();
        IWindow& shop = openShop();
        EXPECT_TRUE(isOnTop(shop, shopClose(shop)));
        Tap(isShopClosedByItsButton ? shopClose(shop) : besideTheShop);
        Play(0.5f);
        EXPECT_FALSE(shop.IsOpened());
        EXPECT_TRUE(result.IsOpened());
        // The result closes here in the way the shop did not: by a tap beside it if the shop was
        // closed by its button, otherwise by its own button.
        Tap(isShopClosedByItsButton ? WorldPoint() : resultButton(result));
        expectAllClosed(isShopClosedByItsButton ? "shop's button, then beside the result" : "beside the shop");
    }
}

TEST_F(HudTest, TheWonWindowClosesBeforeItsButtonSoundsAndTheLostOneAfter) {
    StartAt(0);
    std::vector<std::string> heard;
    Mixer::Get().PlayEvent.Subscribe(this, [&](const SoundClip& clip) {
        if (clip.Name() == "button")
            heard.emplace_back("button");
    });
    // Clears the shared list first and returns a copy of it, so the entries are those of this one
    // press, in the order they came.
    const auto press = [&](IWindow& window) {
        heard.clear();
        window.OnCloseEvent.Subscribe(this, [&] { heard.emplace_back("closed"); });
        Tap(PointOf("ResultButton"));
        return heard;
    };
    EXPECT_THAT(press(Open<GameWonWindow>()), testing::ElementsAre("closed", "button"));
    EXPECT_THAT(press(Open<GameLossWindow>()), testing::ElementsAre("button", "closed"));

    // A press takes the button off its window, which a battle shows only once.
    IWindow& again = Open<GameWonWindow>();
    // This window's button has been pressed before, so the tap neither sounds nor closes anything.
    EXPECT_THAT(press(again), testing::IsEmpty());
    EXPECT_TRUE(again.IsOpened());
}

TEST_F(HudTest, TheResultCountClimbsToItsValue) {
    StartAt(0);
    Text& text = Find<StatsViewController>().Object().GetInChildren<Text>();
    // A climb to 5 shows its end value before a frame is played, while one to 300 takes time:
    // after 0.2 s it is on its way, and after 2 s more it is done.
    StartTask(BattleResultWindowBase::IncreaseCounterWithAnimation(text, 0, 5));
    EXPECT_EQ(text.GetText(), "5");
    StartTask(BattleResultWindowBase::IncreaseCounterWithAnimation(text, 0, 300));
    Play(0.2f);
    EXPECT_THAT(std::stoi(text.GetText()), testing::AllOf(testing::Gt(0), testing::Lt(300)));
    Play(2);
    EXPECT_EQ(text.GetText(), "300");
}

TEST_F(HudTest, AWidgetFollowsItsPointExceptInAPause) {
    // An opened zone whose point the test can move. As IsOpened is true, the badge belongs 90
    // above the point and not 40.
    struct Zone : IAlertZoneViewModel {
        Vector3 point = OPEN_GROUND;
        Vector3 WidgetPoint() const override { return point; }
        bool IsShowAlert() const override { return true; }
        AlertHeights AlertHeightOffset() const override { return {.closed = 40, .opened = 90}; }
        bool IsOpened() const override { return true; }
    } zone;
    StartAt(0);
    Get<IUIBinder>().BindMineWithWidgetAlert(zone);
    zone.UpdateAlertZoneStateEvent.Raise(zone);
    const Transform& badge = FindAll<AlertWidget>().back()->Object().GetInChildren<SimpleAlert>().GetTransform();
    const auto offset = [&] { return Vector2{badge.Position() - Camera::Main().WorldToScreen(zone.point)}; };
    EXPECT_THAT(offset(), IsNear(Vector2{0, 90}, 0.1f));

    Get<IGamePauseService>().OnChangeApplicationPause(true);
    // The point moves right while the badge stays, so the offset turns negative. After the pause a
    // single frame brings the badge back over it.
    zone.point.x += 3;
    Step();
    EXPECT_LT(offset().x, -100);
    Get<IGamePauseService>().OnChangeApplicationPause(false);
    Step();
    EXPECT_THAT(offset(), IsNear(Vector2{0, 90}, 0.1f));
    // The zone is a local, destroyed before the fixture, so the game that was given a reference to
    // it is ended first.
    Quit();
}

TEST_F(HudTest, OpeningAZonePanelOrAWindowClosesTheOtherPanels) {
    // Counts how often it is told to close: in OpenWidget if another zone opened, in
    // ForceCloseWidget in any case.
    struct Zone : IWidgetZoneState {
        int closes = 0;
        void OpenWidget(IWidgetZoneState& opened) override { closes += &opened != this; }
        void ForceCloseWidget() override { ++closes; }
    } mine, store;
    StartAt(0);
    // One zone is registered twice. If that made two entries, opening the window would close it
    // twice and its count would be 2 instead of 1.
    for (Zone* zone : {&mine, &store, &mine})
        Get<IWidgetTrackingService>().Register(*zone);

    mine.OpenWidgetEvent.Raise(mine);
    EXPECT_EQ(std::pair(mine.closes, store.closes), std::pair(0, 1));
    Open<GameWonWindow>();
    EXPECT_EQ(std::pair(mine.closes, store.closes), std::pair(1, 2));
    Quit();
}

TEST_F(HudTest, AFadeTakesASecondAndAFadeUpEndsAFadeDown) {
    StartAt(0);
    auto& hud = Get<IHUDManager>();
    const auto& cover = hud.RootCanvas().Object().GetChild("Fade").GetComponent<CanvasGroup>();
    const Task<> down = hud.ScreenFadeDown();
    Play(0.25f);
    EXPECT_NEAR(cover.Alpha(), 0.25f, 0.05f);

    StartTask(hud.ScreenFadeUp({}));
    // The fade up starts from full cover and not from the 0.25 reached so far: after a quarter of
    // a second 1 - 0.25 = 0.75 is left. With 0.8 s more the second is over and alpha is exactly 0.
    Play(0.25f);
    EXPECT_TRUE(down.IsDone());
    EXPECT_NEAR(cover.Alpha(), 0.75f, 0.05f);
    Play(0.8f);
    EXPECT_EQ(cover.Alpha(), 0);
}

TEST_F(HudTest, TheDeveloperPanelOpensOnTheThirdTapAndSwitchesLocation) {
    Configure(EnsureASecondLocation);
    StartAt(0);
    ASSERT_TRUE(FindAll<DevelopmentPanel>().empty());
    // The started game has no such panel, so it is added by hand and given its services before the
    // first tap needs them.
    AddDevelopmentPanel(Get<IHUDManager>().RootCanvas().GetRect()).Object().InjectAll(Get<IObjectResolver>());
    // The HUD's own panel is gone, but still answers to its names.
    const auto pointOf = [this](std::string_view name) {
        return RectTransform::Of(Find<DevelopmentPanel>().Object().GetChild(name)).WorldRect().Center();
    };

    // Before each tap the Go button must still lie beyond the right side, so one or two taps do
    // not open the panel. The 1.1 s afterwards let it slide in after the third.
    for (int tap = 1; tap <= 3; ++tap) {
        EXPECT_GT(pointOf("Go").x, Screen::WIDTH);
        Tap(pointOf("OpenButton"));
        Play(1.1f);
    }
    EXPECT_EQ(Find<Dropdown>().Options().size(), Get<const MainConfig>().Level.Maps.size());

    Tap(pointOf("Locations"));
    // The list opens downwards: one dropdown height below is the first location, and two heights
    // below is index 1, which the last check expects.
    Tap(pointOf("Locations") - Vector2{0, 2 * Find<Dropdown>().GetRect().Size().y});
    Tap(pointOf("Go"));
    Play(6);
    EXPECT_EQ(Get<ILocationDataService>().CurrentLocationIndex(), 1);
}

TEST_F(HudTest, TheMoneyCheatPaysOnlyAPlayerWhoHasEarnedNothing) {
    Configure([](MainConfig& config) { config.Debug = {.IsCheatMoney = true, .StartMoneyAmount = 900}; });
    StartAt(0);
    const int startSum = Get<const MainConfig>().Level.Maps[0].StartGameSum;
    EXPECT_EQ(Coins(), startSum);
    // Starting the game has not paid the cheat. The first call adds 900 and the second finds a
    // player with more than the start sum, so the total is startSum + 900 and not + 1800.
    Find<GameStartup>().InitGameCheats();
    Find<GameStartup>().InitGameCheats();
    EXPECT_EQ(Coins(), startSum + 900);
}

} // namespace

} // namespace fenceline
