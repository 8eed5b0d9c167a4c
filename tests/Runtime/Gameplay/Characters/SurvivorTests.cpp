/*
 * Takes survivors with the default brain through a defender's life: getting a weapon, holding an
 * attack point, choosing targets, and dying or marching out. The game is already running when a
 * test body begins. PostDefender then arms a survivor directly, without the store, and waits until
 * it stands ready. From there the tests change one thing, such as its ammunition, its immortality
 * or the zombies in front of it, and watch what it gives up or does next.
 */
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/Characters/CharacterTest.h"
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderGetWeaponState.h"
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderStates.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Services/Boosters/ILocalBoosterService.h"

namespace fenceline {
namespace {

class SurvivorTest : public CharacterTest {
protected:
    void SetUp() override { StartSaved(); }

    /// At its attack point, with nothing to shoot at yet.
    Survivor& PostDefender(ProductType weapon) {
        Survivor& survivor = SpawnSurvivor({3, 0, -3});
        survivor.AddItem(weapon);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // method that returns a reference. A survivor that does not arrive is thus still handed to
        // the test, with the failure noted.
        EXPECT_TRUE(PlayUntilIn<DefenderFindTargetState>(survivor));
        return survivor;
    }

    auto HeldAttackPoints() const {
        return std::ranges::count_if(GetInLocation<IMapController>().AttackPoints(), &IAttackPoint::IsHasOwner);
    }
};

TEST_F(SurvivorTest, NothingHurtsIt) {
    Survivor& survivor = PostDefender(ProductType::Gun);
    // No call to SetImmortal has been made, so neither plain damage nor the bite may take effect,
    // however large the amount.
    survivor.ApplyDamage(1000, survivor.MyPosition());
    survivor.ApplySpecialDamage(SpecialAttackType::TurningIntoZombies, 1000);
    EXPECT_TRUE(survivor.IsAlive());
    EXPECT_TRUE(survivor.Health().IsMax());
    EXPECT_TRUE(survivor.IsHasWeapon());
}

TEST_F(SurvivorTest, AMortalOneFallsSinksAndGivesUpItsPlace) {
    Survivor& survivor = PostDefender(ProductType::Gun);
    survivor.SetImmortal(false);
    survivor.ApplyDamage(1, survivor.MyPosition());
    EXPECT_TRUE(survivor.IsAlive());
    EXPECT_TRUE(survivor.IsShowHpBar());

    survivor.ApplyDamage(1000, survivor.MyPosition());
    // The weapon is gone as soon as the call returns; the brain follows with its dying state
    // within 0.1 seconds.
    EXPECT_FALSE(survivor.IsHasWeapon());
    EXPECT_TRUE(PlayUntilIn<DefenderDieState>(survivor, 0.1f));
    // The body sinks below the ground before it is pooled, so this has to be seen first: a pooled
    // survivor no longer moves.
    EXPECT_TRUE(PlayUntil([&] { return survivor.MyPosition().y < -0.5f; }, 10));
    ASSERT_TRUE(PlayUntilPooled(survivor));
    EXPECT_EQ(HeldAttackPoints(), 0);
    EXPECT_THAT(GetInLocation<ISurvivorWorldTargetInfo>().SurvivorTargets(), testing::IsEmpty());
}

TEST_F(SurvivorTest, ABiteTurnsAMortalOneIntoAZombie) {
    Survivor& survivor = PostDefender(ProductType::Gun);
    // Noted beforehand, since the survivor is out of the game once it has been bitten.
    const Vector3 spot = survivor.MyPosition();
    survivor.SetImmortal(false);
    // An amount of 1 is enough here, although the same amount of plain damage leaves a mortal
    // survivor alive: the kind of damage decides.
    survivor.ApplySpecialDamage(SpecialAttackType::TurningIntoZombies, 1);

    EXPECT_FALSE(survivor.IsAlive());
    EXPECT_THAT(FindAll<Survivor>(), testing::IsEmpty());
    EXPECT_EQ(Find<Zombie>().Subtype(), EvilUnitSubtype::MIDDLE);
    EXPECT_THAT(Find<Zombie>().MyPosition(), IsNear(spot, 0.5f));
}

TEST_F(SurvivorTest, UnarmedItDiscardsAmmunitionAndGoesOnWaitingForAWeapon) {
    Survivor& survivor = SpawnSurvivor({3, 0, -3});
    survivor.AddItem(ProductType::Ammo);
    EXPECT_FALSE(survivor.IsHasWeapon());
    EXPECT_TRUE(PlayUntilIn<DefenderGetWeaponState>(survivor, 1));
}

TEST_F(SurvivorTest, DefendersFillTheRowFromTheMiddleAndLeaveItWhenTheirWeaponIsSpent) {
    Survivor& first = PostDefender(ProductType::Gun);
    const Survivor& second = PostDefender(ProductType::Gun);
    const Survivor& third = PostDefender(ProductType::Gun);
    // Despite its name, IsHasPointAttack gives the attack point itself. The middle of the row is
    // at x 0, so the absolute value is the distance from it.
    const auto offCenter = [](const Survivor& s) { return std::abs(s.IsHasPointAttack()->MyPosition().x); };
    EXPECT_EQ(HeldAttackPoints(), 3);
    // The second may stand just as far out as the first, on the other side of the middle, but the
    // third must be farther out than the first.
    EXPECT_LE(offCenter(first), offCenter(second));
    EXPECT_LT(offCenter(first), offCenter(third));

    // A spent weapon is thrown away and the attack point with it, which brings the held points
    // from three down to two.
    first.Weapon()->SetAmmo(0);
    ASSERT_TRUE(PlayUntilIn<DefenderGetWeaponState>(first, 1));
    EXPECT_FALSE(first.IsHasWeapon());
    EXPECT_EQ(HeldAttackPoints(), 2);
}

TEST_F(SurvivorTest, ItsTargetDoesNotCarryOverToThePooledZombiesNextLife) {
    Survivor& survivor = PostDefender(ProductType::Gun);
    // Keeps it from shooting the zombies, which have to stay alive while its choice of target is
    // looked at.
    survivor.SetCanAttack(false);
    Zombie& reused = SpawnDummy({0, 0, 4});
    ASSERT_EQ(survivor.TryFindTarget(), &reused);

    GetInLocation<IEnemySpawner>().ReclaimAll();
    // The pool must return the very same object, now farther off at z 12. A target remembered from
    // its former life would win over the nearer zombie that comes next.
    ASSERT_EQ(&SpawnDummy({0, 0, 12}), &reused);
    Zombie& nearer = SpawnDummy({2, 0, 3});
    EXPECT_EQ(survivor.TryFindTarget(), &nearer);
}

TEST_F(SurvivorTest, AMinigunnerAimsOnTheSpotAndThenFacesWhereItWalks) {
    Survivor& survivor = PostDefender(ProductType::Minigun);
    Zombie& zombie = SpawnDummy({-3, 0, 3});
    ASSERT_TRUE(PlayUntil([&] { return !zombie.IsAlive(); }, 10));

    const Vector3 away = survivor.MyPosition() + RIGHT * 5.0f;
    survivor.SetCanAttack(false);
    survivor.MoveTo(away, away);
    Play(1);
    // The zombie stood at x -3 and the walk goes the other way, so a body that kept its aim would
    // be far outside the 15 degrees.
    EXPECT_LT(AngleBetween(survivor.Facing(), RIGHT), 15);
}

TEST_F(SurvivorTest, TheSpeedUpShortensItsCooldown) {
    Survivor& survivor = PostDefender(ProductType::Gun);
    const float cooldown = survivor.AttackCooldown();
    survivor.ActivateLocalBooster();
    // The booster divides the cooldown: with a value of 2, one second would become half a second.
    EXPECT_FLOAT_EQ(survivor.AttackCooldown(),
                    cooldown / Get<ILocalBoosterService>().GetBoosterValue(survivor.BoosterType()));
    survivor.DeactivateLocalBooster();
    // Compared exactly, so switching the booster off has to bring back the plain number itself,
    // without a rounding error.
    EXPECT_EQ(survivor.AttackCooldown(), cooldown);
}

TEST_F(SurvivorTest, AfterAWinItMarchesOnTheEvilSource) {
    Survivor& survivor = PostDefender(ProductType::Gun);
    GetInLocation<IFence>().ActivateGate();
    survivor.SendToAttackEvilSource();
    EXPECT_TRUE(
        PlayUntil([&] { return glm::distance(survivor.MyPosition(), survivor.MainTarget().MyPosition()) < 8; }));
}

} // namespace

} // namespace fenceline
