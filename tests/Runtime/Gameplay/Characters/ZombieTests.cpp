/*
 * Takes zombies through their lives: walking to the fence, breaking it, hunting survivors, dying
 * in one of two ways and coming back from the pool. Two tests run once for each kind of zombie,
 * the others use the small one. Because the spawner hands the same object out again, many checks
 * kill a zombie, wait until it is pooled, spawn it anew and look for anything that was carried
 * over. Positive z is the battlefield and negative z the base, so a falling z means progress.
 */
#include "Engine/Rendering/ModelRenderer.h"
#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Characters/CharacterTest.h"
#include "Runtime/Gameplay/Characters/Destruction/BodyPart.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieAttackMainTargetState.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieHuntState.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {
namespace {

constexpr float OVERKILL = 1e6f;
// The third argument of ApplyDamage picks the kind of death: with this value the body falls down
// whole, with the next one it breaks into pieces.
constexpr float FALLS = -1;
constexpr float BREAKS = 1;

using ZombieTest = CharacterTest;

class ZombieKindTest : public CharacterTest, public testing::WithParamInterface<EvilUnitSubtype> {};

// The kinds are read from the enum, so a new one is tested without a change here. Its name becomes
// part of the test's name and must therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, ZombieKindTest, testing::ValuesIn(EnumValues<EvilUnitSubtype>()),
                         [](const auto& test) { return std::string{EnumName(test.param)}; });

TEST_P(ZombieKindTest, BringsTheFenceDownAndWalksOffThroughTheBase) {
    // With 20 points the fence falls to even the weakest kind within the time limit. The config
    // has to be changed before the game starts.
    Configure([](MainConfig& config) { config.Level.Maps[0].BattleField.FenceStartHP = 20; });
    StartSaved();
    const Zombie& zombie = GetInLocation<ITutorialEnemySpawner>().GetZombie(GetParam(), EvilSkinType::V2);

    ASSERT_TRUE(PlayUntil([&] { return !GetInLocation<IFence>().IsAlive(); }, 120));
    // It must still be on the field when the fence goes down, so it cannot have slipped past.
    EXPECT_GT(zombie.MyPosition().z, 0);
    ASSERT_TRUE(PlayUntilIn<ZombieMoveForwardOutOfZoneState>(zombie, 5));
    EXPECT_TRUE(PlayUntil([&] { return zombie.Velocity().z < -0.3f; }, 2));
}

TEST_P(ZombieKindTest, ComesBackWholeAfterEitherDeath) {
    StartSaved();
    const Vector3 spot{3, 0, 9};
    Zombie& zombie = SpawnZombie(spot, GetParam());
    // Some kinds carry a weapon and some do not; what counts is that the next life matches the
    // first.
    const bool isArmed = zombie.IsHasWeapon();
    const auto shownModels = [&] {
        return std::ranges::count_if(zombie.Object().FindAllInChildren<ModelRenderer>(), &Component::IsEnabled);
    };
    const auto modelsWhenWhole = shownModels();

    for (const float death : {FALLS, BREAKS}) {
        const int kills = GetInLocation<IEnemySpawner>().KillCount();
        // Set alight before it dies, so that a fire that outlived the pooling would eat into the
        // health of the next life.
        zombie.TryAddDamageModifier(DamageModifierType::FIRE, 0.1f, 0);
        zombie.ApplyDamage(OVERKILL, spot, death);
        // The second blow lands on a zombie that is already dead and must not count as another
        // kill.
        zombie.ApplyDamage(OVERKILL, spot, death);
        EXPECT_EQ(GetInLocation<IEnemySpawner>().KillCount(), kills + 1);
        ASSERT_TRUE(PlayUntilPooled(zombie));

        ASSERT_EQ(&SpawnZombie(spot, GetParam()), &zombie);
        // Catches both a body that stayed hidden after breaking and pieces that stayed visible.
        EXPECT_EQ(shownModels(), modelsWhenWhole);
        Play(2);
        EXPECT_TRUE(zombie.Health().IsMax());
        EXPECT_EQ(zombie.IsHasWeapon(), isArmed);
        // Full health is not enough: it must also have walked on towards the fence in those two
        // seconds.
        EXPECT_LT(zombie.MyPosition().z, spot.z - 0.2f);
    }
}

TEST_F(ZombieTest, CannotBeKilledBeforeItIsSetUp) {
    StartSaved();
    // Taken straight from the generator, past the spawner that would finish its setup, so PostInit
    // is still to come.
    Zombie& zombie =
        Get<IItemGenerator>().SpawnZombieCharacter({0, 0, 9}, {}, EvilUnitSubtype::SMALL, EvilSkinType::V1);
    zombie.ApplyDamage(OVERKILL, {}, BREAKS);
    Step();
    // The setup must work as usual after the ignored blow: the zombie then walks from z 9 to below
    // 8.
    zombie.PostInit(GetInLocation<IMapController>(), dynamic_cast<IMainTarget&>(GetInLocation<IFence>()), 1, 1);
    Play(7);
    EXPECT_TRUE(zombie.IsAlive());
    EXPECT_LT(zombie.MyPosition().z, 8);
}

TEST_F(ZombieTest, KilledWhileLookingForASpotItStaysDownAndStrikesInItsNextLife) {
    StartSaved();
    // Just out of reach of its spot, it starts looking for another.
    const Vector3 heldAt{0, 0, 1.6f};
    Zombie& zombie = SpawnZombie(heldAt);
    // Movement shows that the search for a new spot has begun; the blow has to fall while it is
    // under way.
    ASSERT_TRUE(PlayUntil([&] { return zombie.Velocity().z < 0; }));
    Step(3);

    zombie.ApplyDamage(OVERKILL, heldAt, FALLS);
    const Vector3 fellAt = zombie.MyPosition();
    Play(1);
    // A search that went on after death would drag the body along the ground.
    EXPECT_THAT(zombie.MyPosition(), IsNear(fellAt, 0.3f));
    ASSERT_TRUE(PlayUntilPooled(zombie));

    ASSERT_EQ(&SpawnZombie(heldAt), &zombie);
    // The search broken off by death must not block the next life, which starts from the same
    // place and has to reach its attack.
    EXPECT_TRUE(PlayUntil([&] { return zombie.IsActiveAttack(); }, 5));
}

TEST_F(ZombieTest, PiecesFlyFromWhereTheBodyStoodAndSink) {
    StartSaved();
    const Vector3 spot{-4, 0, 11};
    Zombie& zombie = SpawnDummy(spot);
    Play(1);
    zombie.AutoKill();
    // Collected right after the kill, before a frame has moved them, to see where they start:
    // around a point one unit above the spot.
    const auto pieces = zombie.Object().FindAllInChildren<BodyPart>();
    ASSERT_FALSE(pieces.empty());
    for (const BodyPart* piece : pieces)
        EXPECT_THAT(piece->GetTransform().Position(), IsNear(spot + UP, 1.5f));

    Play(5.9f);
    // After 5.9 seconds each piece has to be under the ground, yet not more than 1.5 deep, which
    // it would be if it simply fell on.
    for (const BodyPart* piece : pieces)
        EXPECT_THAT(piece->GetTransform().Position().y, testing::AllOf(testing::Gt(-1.5f), testing::Lt(0)));
    // Pooled between 5.9 and 6.2 seconds after death, so not before the pieces have sunk.
    EXPECT_TRUE(PlayUntilPooled(zombie, 0.3f));
}

TEST_F(ZombieTest, HuntsASurvivorOnTheFieldAndReturnsToTheFenceWhenItIsGone) {
    StartSaved();
    const Vector3 field = GetInLocation<IMapController>().BattleFieldCenter();
    Survivor& survivor = SpawnSurvivor(field);
    Step(5);
    // Held on the field, so that the zombie finds it there and does not have to follow it to an
    // attack point.
    survivor.StopMoveFull();
    const Zombie& zombie = SpawnZombie(field + FORWARD * 1.2f);

    ASSERT_TRUE(PlayUntil([&] { return zombie.IsActiveAttack(); }, 20));
    // An attack alone could also be aimed at the fence; the state and the distance show that it is
    // aimed at the survivor.
    EXPECT_TRUE(zombie.FSM().IsIn<ZombieHuntState>());
    EXPECT_THAT(zombie.MyPosition(), IsNear(survivor.MyPosition(), 1.5f));

    GetInLocation<IWarriorsSpawner>().ReclaimAll();
    EXPECT_TRUE(PlayUntilIn<ZombieAttackMainTargetState>(zombie, 6));
}

TEST_F(ZombieTest, WandersToASpotInTheBaseAndRestsThere) {
    StartSaved();
    const Vector3 start{0, 0, -3};
    const Zombie& zombie = SpawnDummy(start);
    zombie.FSM().SwitchState<ZombieStunnedState>();
    // The stunned state passes on to waiting almost at once, which gives the strolls a resting
    // zombie to start from.
    ASSERT_TRUE(PlayUntilIn<ZombieWaitState>(zombie, 0.1f));

    for (int stroll = 0; stroll < 5; ++stroll) {
        zombie.FSM().SwitchState<ZombieWanderState>();
        // Each stroll must end by itself in waiting, and at a spot inside the base, wherever the
        // one before it ended.
        ASSERT_TRUE(PlayUntilIn<ZombieWaitState>(zombie));
        EXPECT_LT(zombie.MyPosition().z, 0);
    }
    EXPECT_GT(glm::distance(zombie.MyPosition(), start), 1);
}

} // namespace

} // namespace fenceline
