#include "Content/Shop/ShopTemplates.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Runtime/Data/Configs/BoostersConfig.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Services/Boosters/LocalBoosterWorker.h"
#include "Runtime/Services/Boosters/View/BoosterViewScale.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

struct Worker final : ILocalBoosterEntity {
    Worker() = default;
    Worker(LocalBoosterType type, std::vector<const Worker*>* boostOrder) : type(type), boostOrder(boostOrder) {}

    bool IsActiveBooster() const override { return isBoosted; }
    Vector3 MyPosition() const override { return {}; }
    LocalBoosterType BoosterType() const override { return type; }
    void ActivateLocalBooster() override {
        isBoosted = true;
        if (boostOrder)
            boostOrder->push_back(this);
    }
    void DeactivateLocalBooster() override { isBoosted = false; }

    LocalBoosterType type = LocalBoosterType::SELLER_SPEED_UP;
    // Shared by the workers of one test and owned by it. While null, activation is not recorded
    // and only isBoosted changes.
    std::vector<const Worker*>* boostOrder = nullptr;
    bool isBoosted = false;
};

class SpeedUpTest : public GameTest {
protected:
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Text* text : Find<SpeedUpButton>().Object().FindAllInChildren<Text>())
            labels.push_back(text->GetText());
        return labels;
    }
};

TEST_F(SpeedUpTest, TapBoostsThoseAtWorkAndThenHasToRecharge) {
    KeepThePeace();
    // The recharge starts when the boost ends: a tap at 0 s boosts until 4 s, and the next one can
    // work from 10 s.
    Configure([](MainConfig& config) { config.Boosters.Settings = {.RestoreCooldown = 6, .ActiveDuration = 4}; });
    StartAt(0);
    auto& booster = Get<LocalBoosterWorker>();
    Owner listener;
    int activations = 0;
    booster.ActivateBoosterEvent.Subscribe(&listener, [&] { ++activations; });
    Worker steady, leaver, latecomer;
    booster.Register(steady);
    booster.Register(leaver);
    // Registering twice must count once, as the single Unregister below has to keep leaver out of
    // the second boost too.
    booster.Register(leaver);

    Tap(Find<SpeedUpButton>());
    booster.Register(latecomer);
    booster.Unregister(leaver);
    Play(1.5f);
    // Ten seconds at scale 0 must use up none of the boost. Of its 4 s, 1.5 s are gone, and the
    // 2.5 s left show as 0:02.
    Time::SetScale(0);
    Play(10);
    Time::SetScale(1);
    EXPECT_TRUE(steady.isBoosted);
    EXPECT_FALSE(leaver.isBoosted || latecomer.isBoosted);
    EXPECT_THAT(Labels(), testing::Contains("0:02"));

    // Now at 4.5 s the boost is over but the recharge is not, so this tap must raise no event and
    // boost no one.
    Play(3);
    Tap(Find<SpeedUpButton>());
    EXPECT_FALSE(steady.isBoosted);
    EXPECT_EQ(activations, 1);
    EXPECT_THAT(Labels(), testing::IsSupersetOf({"4s", "Boost x2.0"}));

    // At 10.1 s the recharge is just over. Latecomer, which registered during the first boost, now
    // gets its share.
    Play(5.6f);
    Tap(Find<SpeedUpButton>());
    EXPECT_EQ(activations, 2);
    EXPECT_TRUE(steady.isBoosted && latecomer.isBoosted);
    EXPECT_FALSE(leaver.isBoosted);
}

TEST_F(SpeedUpTest, KindsAreBoostedInTheOrderInWhichTheyFirstCame) {
    StartAt(0);
    const BoostersConfig config;
    LocalBoosterWorker booster{config, Get<IUIBinder>()};
    std::vector<const Worker*> order;
    using enum LocalBoosterType;
    Worker miner{MINE_PROCESS_SPEED_UP, &order}, seller{SELLER_SPEED_UP, &order},
        machine{MANUFACTURED_SPEED_UP, &order}, secondMiner{MINE_PROCESS_SPEED_UP, &order};
    for (Worker* worker : {&miner, &seller, &machine, &secondMiner})
        booster.Register(*worker);
    ASSERT_TRUE(booster.TryActivate());
    // Workers are grouped by type and the groups follow each type's first registration, so
    // secondMiner, though registered last, comes before seller.
    EXPECT_THAT(order, testing::ElementsAre(&miner, &secondMiner, &seller, &machine));
}

TEST_F(SpeedUpTest, ItsBarTakesAProgressOfAnyKindOfNumberAndRefusesAnythingElse) {
    StartAt(0);
    auto& button = Find<SpeedUpButton>();
    const std::vector<Image*> images = button.Object().FindAllInChildren<Image>();
    const auto charge = std::ranges::find(images, "Charge", [](const Image* image) { return image->Object().Name(); });
    ASSERT_NE(charge, images.end());
    for (const auto& [progress, fill] :
         {std::pair{std::any{0.25f}, 0.25f}, {std::any{0.5}, 0.5f}, {std::any{1}, 1.0f}}) {
        button.SetProgress(progress);
        EXPECT_FLOAT_EQ((*charge)->FillAmount(), fill);
    }
    EXPECT_THROW(button.SetProgress(std::any{std::string{"half"}}), std::invalid_argument);
    EXPECT_THROW(button.SetProgress(std::any{}), std::invalid_argument);
    // The refused values leave the bar at 1, the last fill that was accepted.
    EXPECT_FLOAT_EQ((*charge)->FillAmount(), 1);
}

TEST_F(SpeedUpTest, AGaugeFillsCountsAndPunchesWhenItIsReady) {
    StartAt(0);
    auto& gauge = Instantiate<BoosterViewScale>(BoosterViewScaleTemplate);
    gauge.SetProgress(0.25f);
    gauge.SetCount(3);
    const std::vector<Image*> images = gauge.Object().FindAllInChildren<Image>();
    const auto scale = std::ranges::find(images, "Scale", [](const Image* image) { return image->Object().Name(); });
    ASSERT_NE(scale, images.end());
    EXPECT_FLOAT_EQ((*scale)->FillAmount(), 0.25f);
    EXPECT_EQ(gauge.Object().GetInChildren<Text>().GetText(), "3");

    const Transform& dial = *(*scale)->GetTransform().Parent();
    // The second round shows that the punch can be replayed and that the dial returns to exactly
    // 1, without drifting.
    for (int punch = 0; punch < 2; ++punch) {
        gauge.TryPlayCompleted();
        EXPECT_TRUE(PlayUntil([&] { return dial.LocalScale().x > 1.01f; }, 0.3f)) << punch;
        Play(0.5f);
        EXPECT_EQ(dial.LocalScale(), Vector3{1}) << punch;
    }
}

} // namespace
} // namespace fenceline
