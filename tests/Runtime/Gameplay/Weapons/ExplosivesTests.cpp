/*
 * Sets off barrels, missiles and grenades in a started location and checks whom they hurt, what
 * they leave behind and which interactions a prop accepts. Dummies stand in for zombies and record
 * what they receive: direct damage in hits, fire in burn.
 */
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundClip.h"
#include "Runtime/Gameplay/Items/Interacted/ExplosionBarrel.h"
#include "Runtime/Gameplay/Items/Weapon/DamageZones/FireZone.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/GrenadeShell.h"
#include "Runtime/Gameplay/Items/Weapon/Projectiles/Missile.h"
#include "Runtime/Gameplay/Items/Weapon/Pushers/BulletPusher.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Support/Dummy.h"
#include "Support/GameTest.h"

namespace fenceline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Explosives : public GameTest {
protected:
    Explosives() {
        KeepThePeace();
        StartAt(0);
    }
};

TEST_F(Explosives, BarrelOnTheMapLeapsExplodesAndBurns) {
    auto& barrel = Find<ExplosionBarrel>();
    const Vector3 home = barrel.GetTransform().Position();
    // An untouched barrel must rest exactly where the map put it, so the later rise is due to the
    // interaction alone.
    Play(1);
    EXPECT_EQ(barrel.GetTransform().Position(), home);

    EXPECT_TRUE(barrel.TryInteract(InteractType::Fire | InteractType::Explosion));
    Play(0.4f);
    EXPECT_GT(barrel.GetTransform().Position().y, 0.5f);
    ASSERT_TRUE(PlayUntil([&] { return barrel.IsDestroyed(); }, 5));

    ASSERT_EQ(FindAll<FireZone>().size(), 1u);
    const Vector3 fire = Find<FireZone>().GetTransform().Position();
    // The barrel bursts after a leap, yet its fire has to lie on the ground.
    EXPECT_EQ(fire.y, 0);
    // Placed only after the explosion, so whatever it receives comes from the fire zone.
    const Dummy& zombie = Dummy::At(fire + FORWARD * 4.5f);
    Play(0.7f);
    EXPECT_EQ(zombie.burn, 20);
}

TEST_F(Explosives, PropAcceptsOnlyWhatItReactsTo) {
    auto& tire = Find<FlammableTire>();
    EXPECT_TRUE(tire.TryInteract(InteractType::None));
    EXPECT_TRUE(tire.TryInteract(InteractType::Fire));
    EXPECT_FALSE(tire.TryInteract(InteractType::Explosion));
    // The whole set of flags has to be acceptable: containing Fire is not enough for the tire once
    // Explosion is added, although the barrel above takes both.
    EXPECT_FALSE(tire.TryInteract(InteractType::Fire | InteractType::Explosion));
    EXPECT_TRUE(Find<ExplosionWoodBox>().TryInteract(InteractType::Explosion));
}

TEST_F(Explosives, MissileBurstsOnTheGroundAndHurtsAllInItsRadiusAlike) {
    // They stand 1 and 2.5 from the point of impact, inside the radius of 3, and the spared one
    // stands at 4. Both inside get the full 20 regardless of distance.
    const std::array caught{&Dummy::At({1, 0, 8}), &Dummy::At({-2.5f, 0, 8})};
    const Dummy& spared = Dummy::At({4, 0, 8});
    Transform& sky = SceneObject::Create("Sky").GetTransform();
    sky.SetPosition({0, 20, 3});
    sky.LookAt({0, 0, 8});

    // Damage and radius are set within the callback, on the missile it hands back to the pusher.
    // The path is about 20.6 long, so at a speed of 40 it lands after roughly half a second.
    BulletPusher{{.barrel = {.weaponMuzzle = &sky}, .speed = 40}}.PerformAttack([&](const Transform& muzzle) -> auto& {
        Missile& missile = Get<IItemGenerator>().CreateMissile(muzzle);
        missile.SetDamage(20);
        missile.SetExplosionRadius(3);
        return missile;
    });
    Play(1);
    EXPECT_THAT(caught[0]->hits, ElementsAre(20));
    EXPECT_THAT(caught[1]->hits, ElementsAre(20));
    EXPECT_THAT(spared.hits, IsEmpty());
    EXPECT_THAT(FindAll<Missile>(), IsEmpty());
}

TEST_F(Explosives, GrenadeIsHeardAfterItHasGoneBackToItsPool) {
    Transform& hand = SceneObject::Create("Hand").GetTransform();
    hand.SetPosition({0, 1, 6});
    const auto& grenade = dynamic_cast<GrenadeShell&>(Get<IItemGenerator>().CreateGrenadeProjectile(hand));
    const Owner listener;
    // Stays empty until the sound is heard, which keeps "not heard yet" apart from "heard while
    // out of play".
    std::optional<bool> isInPlayWhenHeard;
    Mixer::Get().PlayEvent.Subscribe(&listener, [&](const SoundClip& clip) {
        if (clip.Name() == "explosion")
            isInPlayWhenHeard = grenade.Object().IsActive();
    });
    // The grenade is still readable here because it is pooled: leaving play makes its object
    // inactive and does not destroy it.
    ASSERT_TRUE(PlayUntil([&] { return isInPlayWhenHeard.has_value(); }, 5));
    EXPECT_FALSE(*isInPlayWhenHeard);
}

} // namespace
} // namespace fenceline
