/*
 * Stands in for a fighter that weapons and attacks can target, and records what they do to it
 * instead of reacting. At() builds the whole object, after which a test reads the public records
 * or sets them itself. Damage never changes whether it is alive.
 */
#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Layers.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/IModifierTarget.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISpecialAttackTarget.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"

#include <numeric>

namespace fenceline {

/// A fighter who stands still and notes what is done to him.
class Dummy final : public Component,
                    public ITarget,
                    public IDamageable,
                    public IModifierTarget,
                    public ISpecialAttackTarget {
public:
    static Dummy& At(const Vector3& position, UnitType side = UnitType::Evil) {
        SceneObject& object = SceneObject::Create("Dummy");
        object.SetLayer(side == UnitType::Evil ? Layer::Zombie : Layer::Human);
        object.GetTransform().SetPosition(position);
        // The centre is at half the height, 0.8 of 1.6, so the position given is where the feet
        // stand.
        object.AddComponent<CapsuleCollider>({.center = UP * 0.8f, .radius = RADIUS, .height = 1.6f});
        return object.AddComponent<Dummy>(side);
    }

    explicit Dummy(UnitType side) : _side(side) {}

    UnitType MyType() const override { return _side; }
    Vector3 MyPosition() const override { return GetTransform().Position(); }
    bool IsAlive() const override { return isAlive; }
    Transform& MyTransform() const override { return GetTransform(); }
    Vector3 Velocity() const override { return {}; }
    float BodyRadius() const override { return RADIUS; }

    void ApplyDamage(float damage, const Vector3&) override { hits.push_back(damage); }
    void ApplyDamage(float damage, const Vector3&, float) override { hits.push_back(damage); }
    // Keeps only the latest rate. Nothing burns over time, and nothing is added to the hits.
    void TryAddDamageModifier(DamageModifierType, float damagePerSecond, float) override { burn = damagePerSecond; }
    void ApplySpecialDamage(SpecialAttackType, float) override { ++bites; }

    // The 0.0f makes the sum a float; an int 0 would cut 0.5 and 0.5 down to 0.
    float TotalDamage() const { return std::accumulate(hits.begin(), hits.end(), 0.0f); }

    /// What a pool does to a fighter: the same object, a new life, somewhere else.
    void Respawn(const Vector3& position) {
        // The old life ends before the move. The hits, burn, bites and isAlive carry over into the
        // new one.
        Object().EndLife();
        GetTransform().SetPosition(position);
    }

    bool isAlive = true;
    std::vector<float> hits;
    float burn = 0;
    int bites = 0;

private:
    // Shared by the collider and BodyRadius(), so that the two agree.
    static constexpr float RADIUS = 0.35f;

    UnitType _side;
};

} // namespace fenceline
