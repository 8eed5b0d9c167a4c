/*
 * Aims skills by dragging from their buttons to the field and checks the zones they make, the
 * cooldown they share, the look of the buttons and the price of a skip. A skill's state goes from
 * AVAILABLE to EXECUTED while the finger aims, to RESTORE after a release on the field, and back
 * to AVAILABLE. An aim that fails returns without a cooldown. Tests change the configuration or
 * `save` first and then call Begin, which starts the session from them.
 */
#include "Engine/Assets/JsonBinding.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/View/SkipCooldownButton.h"
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradeItemController.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

using enum SkillWorkState;

const Vector3 ON_THE_FIELD{0, 0, 1};
const Vector3 IN_THE_BASE{0, 0, -5};

struct SkillTest : GameTest {
    SkillTest() {
        Configure([](MainConfig& config) {
            MapCollections& location = config.Level.Maps[0];
            location.Skill.BaseCost = 10;
            location.Skill.CostMultiplier = 1.5f;
            location.Skill.RestoreCooldown = 40;
            // The fence is made strong enough to outlast the long waits, so that a lost battle
            // doesn't end the session.
            location.BattleField.FenceStartHP = 1e6f;
            location.BattleField.StartFirstWaveDelay = 1;
            location.BattleField.Waves.assign(2, {{{.Count = 12, .SpawnDuration = 2}}});
        });
        // `save` is declared at the end of the struct, but members are initialised before the
        // constructor's body runs, so it can be changed here.
        save.Locations[0].Currency = 40;
    }

    // Looks at the middle of the map after starting, so that the points the tests aim at can be
    // reached on the screen.
    void Begin() {
        Start(save);
        LookAt({});
    }

    Vector2 ButtonPoint(std::size_t index = 0) const {
        return ScreenPointOf(FindAll<SkillButton>().at(index)->Object());
    }
    void Aim(const Vector3& point, std::size_t index = 0) { Drag(ButtonPoint(index), ScreenPointOf(point)); }
    const ISkillSystemViewModel& Skills() const { return Get<ISkillSystemViewModel>(); }
    int Coins() const { return Get<IStatsService>().CurrencyAmount(); }

    GameStateData save = SaveAtLocation(0);
};

TEST_F(SkillTest, EachSkillKillsZombiesAndStartsTheSharedCooldown) {
    for (const std::size_t skill : {0u, 1u}) {
        // Each skill gets a session of its own, so neither the cooldown nor the kills of the first
        // carry over to the second.
        Begin();
        Play(25);
        // Nothing may have died before the skill is used, or the kills counted below would prove
        // nothing.
        ASSERT_EQ(GetInLocation<IEnemySpawner>().KillCount(), 0);
        Aim(ON_THE_FIELD, skill);
        Play(4);
        EXPECT_GE(GetInLocation<IEnemySpawner>().KillCount(), 2) << skill;

        // `1 - skill` is the other button. Its aim must make no zone, because the cooldown is
        // shared. The 4 already played are a tenth of the 40, and the time of this drag takes the
        // progress past 0.1.
        Aim(ON_THE_FIELD, 1 - skill);
        EXPECT_TRUE(FindAll<WorldSkillZoneBase>().empty());
        EXPECT_GT(Skills().RestoreProgress(), 0.1f);
        EXPECT_TRUE(PlayUntil([&] { return Skills().State() == AVAILABLE; }, 40));
    }
}

TEST_F(SkillTest, AnAimThatDoesNotEndOnTheBattlefieldCostsNothing) {
    KeepThePeace();
    Begin();
    const auto beginAim = [&](bool isCancelled) {
        // The touch lasts 0.5 and only 0.4 is played, so this returns with the finger still down
        // and the aim still open.
        session->finger.Begin({ButtonPoint(), ScreenPointOf(ON_THE_FIELD), 0.5f, isCancelled});
        Play(0.4f);
        EXPECT_EQ(Skills().State(), EXECUTED);
    };
    const auto expectNothingFired = [&](const char* how) {
        // Long enough for a touch begun by `beginAim` to end, so a late release would show up here
        // as a cooldown or a zone.
        Play(0.5f);
        EXPECT_EQ(Skills().State(), AVAILABLE) << how;
        EXPECT_TRUE(FindAll<WorldSkillZoneBase>().empty()) << how;
    };

    Aim(IN_THE_BASE);
    expectNothingFired("released in the base");

    // The first tap leaves a position on the field behind. The tap on the button must not fire
    // there.
    Tap(ScreenPointOf(ON_THE_FIELD));
    Tap(ButtonPoint());
    expectNothingFired("a quick tap after a touch on the field");

    beginAim(true);
    expectNothingFired("cancelled");

    beginAim(false);
    session->SetFocus(false);
    Step(2);
    session->SetFocus(true);
    expectNothingFired("focus lost");

    beginAim(false);
    Get<ISkillSystem>().Clear();
    EXPECT_TRUE(FindAll<WorldSkillZoneBase>().empty());
    // Clear takes the zone away at once, but the finger is still down. Its release, played out
    // here, must not start a cooldown either.
    Play(0.5f);
    EXPECT_NE(Skills().State(), RESTORE);
}

TEST_F(SkillTest, ANewZoneStaysAFrameWhereItWasMadeAndThenFollowsTheFinger) {
    KeepThePeace();
    Begin();
    session->finger.Begin({ButtonPoint(), ScreenPointOf(ON_THE_FIELD), 0.5f, false});
    ASSERT_TRUE(PlayUntil([&] { return !FindAll<WorldSkillZoneBase>().empty(); }, 0.2f));
    const auto zoneAt = [&] { return Find<WorldSkillZoneBase>().GetTransform().Position(); };
    const Vector3 made = zoneAt();
    // The finger is already moving during this step, so a zone that followed it at once would fail
    // the comparison.
    Step();
    EXPECT_EQ(zoneAt(), made);
    Step();
    EXPECT_NE(zoneAt(), made);
}

/// How far a button looks ready: glowing, in its own colours and with no clock or ring.
bool LooksReady(const SkillButton& button) {
    const auto part = [&button](std::string_view name) -> const Image& {
        return button.Object().FindChild(name)->GetComponent<Image>();
    };
    const bool glows = part("Glow").IsEnabled();
    const bool waits = part("Clock").IsEnabled() || part("RingTrack").IsEnabled();
    const bool coloured = !part("Fill").GetSprite()->isGrey && !part("Icon").GetSprite()->isGrey;
    const bool bright = part("Fill").GetColor() == WHITE;
    // The signs must agree: glow, colours and brightness all on with no clock or ring, or the
    // reverse. A mixture fails here, whatever the caller expects of the result.
    EXPECT_TRUE(glows == coloured && glows == bright && glows != waits) << "a button that looks half ready";
    return glows;
}

TEST_F(SkillTest, AButtonLooksReadyOnlyOnceItsSkillIs) {
    KeepThePeace();
    Begin();
    for (const SkillButton* button : FindAll<SkillButton>())
        EXPECT_TRUE(LooksReady(*button));
    Aim(ON_THE_FIELD);
    Play(0.5f);
    // The last sample, 0.99, is 39.6 of the 40, when the buttons must still look unready.
    for (const float progress : {0.f, 0.5f, 0.8f, 0.9f, 0.99f}) {
        ASSERT_TRUE(PlayUntil([&] { return Skills().RestoreProgress() >= progress; }, 45));
        ASSERT_EQ(Skills().State(), RESTORE);
        for (const SkillButton* button : FindAll<SkillButton>())
            EXPECT_FALSE(LooksReady(*button)) << Skills().RestoreProgress();
    }
    ASSERT_TRUE(PlayUntil([&] { return Skills().State() == AVAILABLE; }, 5));
    Play(0.05f);
    for (const SkillButton* button : FindAll<SkillButton>()) {
        EXPECT_TRUE(LooksReady(*button));
        EXPECT_GT(button->GetTransform().LocalScale().x, 1.02f) << "no pop as it became ready";
    }
}

// Before the tutorial shows them, the buttons are hidden and every redraw leaves their fill alone.
TEST_F(SkillTest, AHiddenButtonKeepsItsFill) {
    KeepThePeace();
    Start();
    ASSERT_FALSE(Skills().IsCanShow());
    const SkillButton& button = *FindAll<SkillButton>().at(0);
    // The 0.3 is a marker set by hand. A redraw that touched the fill would overwrite it.
    button.SetAvailableProgress(0.3f);
    Get<IStatsService>().AddMoney(5); // A redraw.
    Step();
    const auto& fill = button.Object().FindChild("Fill")->GetComponent<Image>();
    EXPECT_EQ(fill.FillAmount(), 0.3f);
    EXPECT_FALSE(fill.IsEnabled());
}

TEST_F(SkillTest, SkipsGetDearerAndAreRefusedWithoutTheCoins) {
    KeepThePeace();
    Begin();
    // The price grows by half with each step: 10 × 1.5 = 15 leaves 25 of the 40 coins, and 22.5,
    // charged as 22, leaves 3. The third price, 33.75 shown as 34, can't be paid, so the coins
    // stay at 3 and the cooldown runs on. That price must also survive the restart.
    for (const int left : {25, 3, 3}) {
        Aim(ON_THE_FIELD);
        Play(0.5f);
        Tap(Find<SkipCooldownButton>());
        Play(0.3f);
        EXPECT_EQ(Coins(), left);
    }
    EXPECT_EQ(Skills().State(), RESTORE);
    EXPECT_EQ(std::ranges::count(FindAll<Text>(), "NOT ENOUGH MONEY", &Text::GetText), 1);
    Restart();
    EXPECT_EQ(Skills().SkipCooldownCost(), 34);
}

TEST_F(SkillTest, ACooldownOfNothingEndsAtOnce) {
    KeepThePeace();
    Configure([](MainConfig& config) { config.Level.Maps[0].Skill.RestoreCooldown = 0; });
    Begin();
    Aim(ON_THE_FIELD);
    Step(2);
    EXPECT_EQ(Skills().State(), AVAILABLE);
    // Progress over a duration of 0 must still come out as exactly 1. A plain 0 / 0 would give
    // NaN, which equals nothing.
    EXPECT_EQ(Skills().RestoreProgress(), 1);
}

TEST_F(SkillTest, BoughtReductionsShortenTheCooldownAndCutARunningOne) {
    KeepThePeace();
    Configure([](MainConfig& config) {
        const JsonNode shop = JsonNode::Parse(
            R"({"Upgrades": [{"ID": 1, "Price": 1, "Item": {"AbilityCooldownReduction": {"Value": 0.25}}}]})", "shop");
        ReadJson(shop, config.Level.Maps[0].UpgradeItem);
    });
    save.Locations[0].GlobalBoosterData.ModifierCollection = {
        {UpgradeModifierType::ABILITY_COOLDOWN_REDUCTION, {0.5f}}};
    Begin();
    // Measures from the moment it is called, so it has to follow directly on whatever starts or
    // changes the cooldown.
    const auto secondsUntilReady = [&] {
        const double start = session->Seconds();
        EXPECT_TRUE(PlayUntil([&] { return Skills().State() == AVAILABLE; }, 60));
        return session->Seconds() - start;
    };

    Aim(ON_THE_FIELD);
    EXPECT_NEAR(secondsUntilReady(), 40 * 0.5, 0.5) << "the saved reduction";
    Aim(ON_THE_FIELD);
    Play(2);
    Get<UpgradeItemController>().TryBuyItem(1, {});
    // The saved 0.5 and the bought 0.25 add up to 0.75, which makes the cooldown 10 instead of 20.
    // About 18 were left after playing 2, and they are cut to the full 10, counted from the
    // purchase, not to the 8 that would remain of it.
    EXPECT_NEAR(secondsUntilReady(), 40 * 0.25, 0.5) << "cut to the new, shorter cooldown";
}

} // namespace

} // namespace fenceline
