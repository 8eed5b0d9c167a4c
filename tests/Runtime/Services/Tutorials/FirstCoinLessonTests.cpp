#include "Engine/Core/Time.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/Characters/EvilUnitSubtype.h"
#include "Runtime/Gameplay/Characters/Zombie.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Services/Tutorials/Steps/TakeFirstDropGoldStep.h"
#include "Support/GameTest.h"
#include "Support/Shapes.h"

#include <fmt/format.h>

namespace fenceline {
namespace {

/// The lesson of the first coin, at the sizes of the phones that matter. No zombie comes but those that a test puts
/// beside the coin, and they stand where they are put.
class FirstCoinLesson : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    FirstCoinLesson() {
        KeepThePeace();
        options.size = GetParam();
    }

    /// The earlier steps are recorded, and the step's hand points at a coin dropped there. Zombies of those kinds
    /// stand aside, risen from the ground in time, since nothing moves on once the lesson waits.
    LootCoin& PointAtACoinDroppedAt(const Vector3& at, std::span<const EvilUnitSubtype> kinds) {
        GameStateData save = SaveAtLocation(0);
        auto& recorded = save.CompletedTutorials;
        recorded.erase(std::ranges::find(recorded, TypeOf<TakeFirstDropGoldStep>()->name), recorded.end());
        Start(save);
        for (const EvilUnitSubtype kind : kinds) {
            Zombie& zombie = GetInLocation<ITutorialEnemySpawner>().GetZombie(kind, EvilSkinType::V1);
            zombie.SetEnableManualControlMode(true);
            zombie.GetTransform().SetPosition({-20, 0, 10});
            zombies.push_back(&zombie);
        }
        Play(2);
        LootCoin& coin = Get<IItemGenerator>().CreateLootCoin(at);
        auto& spawner = GetInLocation<IEnemySpawner>();
        spawner.OnDropLootFromEnemyEvent.Raise(spawner, coin);
        EXPECT_TRUE(PlayUntil([] { return Time::Scale() == TutorialConst::MIN_TIMESCALE; }, 20));
        return coin;
    }

    static void SetDrawn(const Component& thing, bool isDrawn) {
        for (ModelRenderer* renderer : thing.Object().FindAllInChildren<ModelRenderer>())
            renderer->SetEnabled(isDrawn);
    }

    static void SetShadowed(const Component& thing, bool isShadowed) {
        for (ModelRenderer* renderer : thing.Object().FindAllInChildren<ModelRenderer>())
            renderer->SetCastsShadow(isShadowed);
    }

    /// Of the pixels that show the coin with nobody near it, how many change when `passer` stands where it stands.
    /// A pixel at the coin's rim is left out, since the edges of what lies beside it are smoothed into it.
    std::pair<int, int> CoinPixelsHiddenBy(const LootCoin& coin, const Component& passer) {
        SetShadowed(coin, false); // Its shadow lies on the ground, which the passer may stand on.
        SetDrawn(passer, false);
        const Bitmap alone = session->Capture();
        SetDrawn(coin, false);
        const Bitmap bare = session->Capture();
        SetDrawn(coin, true);
        SetDrawn(passer, true);
        const Bitmap passing = session->Capture();
        SetShadowed(coin, true);

        const auto differs = [](const Bitmap& a, const Bitmap& b, int x, int y) {
            return glm::distance(Vector3{a.At(x, y)}, Vector3{b.At(x, y)}) > 24;
        };
        const auto isCoin = [&](int x, int y) { return differs(alone, bare, x, y); };
        int shown = 0;
        int hidden = 0;
        for (int y = 1; y + 1 < alone.size.y; ++y)
            for (int x = 1; x + 1 < alone.size.x; ++x)
                if (isCoin(x, y) && isCoin(x - 1, y) && isCoin(x + 1, y) && isCoin(x, y - 1) && isCoin(x, y + 1)) {
                    ++shown;
                    hidden += differs(passing, alone, x, y);
                }
        return {shown, hidden};
    }

    std::vector<Zombie*> zombies;
};

// A zombie on its way to the fence passes between the camera and the coin, or stands right on it, as the hand shows.
TEST_P(FirstCoinLesson, NoZombieThatWalksPastHidesTheCoinInTheHole) {
    const std::array kinds{EvilUnitSubtype::SMALL, EvilUnitSubtype::SMALL, EvilUnitSubtype::BIG_WITH_STONE};
    const std::array nearer{0.0f, 0.6f, 0.9f}; // Towards the camera from the coin, along the ground.
    const LootCoin& coin = PointAtACoinDroppedAt({0, 0, 5}, kinds);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Zombie& zombie = *zombies[i];
        zombie.GetTransform().SetPosition(coin.MyPosition() * Vector3{1, 0, 1} - FORWARD * nearer[i]);
        const auto [shown, hidden] = CoinPixelsHiddenBy(coin, zombie);
        SCOPED_TRACE(
            fmt::format("a zombie of kind {} standing {} units nearer", static_cast<int>(kinds[i]), nearer[i]));
        EXPECT_GT(shown, 100) << "the coin is hardly to be seen";
        EXPECT_LE(hidden, shown / 50) << "of " << shown << " pixels of the coin, " << hidden << " are the zombie's";
        zombie.GetTransform().SetPosition({-20, 0, 10});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstCoinLesson, testing::ValuesIn(SCREEN_SHAPES), ShapeName);

} // namespace
} // namespace fenceline
