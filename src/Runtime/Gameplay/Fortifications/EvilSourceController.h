#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/BattleField/Targeting/IDamageable.h"
#include "Runtime/Gameplay/BattleField/Targeting/IMainTarget.h"
#include "Runtime/Gameplay/Fortifications/IEvilSource.h"

namespace fenceline {

class EvilSourceView;

/// The building that the zombies come out of, and that the survivors march on after a win. Shots stop at it but do it
/// no harm. Its object also carries an `EvilSourceView`, and has a `DetectDamageProvider` somewhere below.
class EvilSourceController final : public Component,
                                   public IEvilSource,
                                   public IEvilSourceViewModel,
                                   public IMainTarget,
                                   public IDamageable {
public:
    struct Authored {
        int startHP = 1000;
        Transform* frontPoint = nullptr;
    };
    explicit EvilSourceController(Authored authored) : _frontPoint(*authored.frontPoint), _hp(authored.startHP) {}

    void Init(IObjectResolver& resolver);
    /// To the enemy's bar on the HUD.
    void BindWithUI();
    /// The only way to bring it down.
    void Kill();

    Vector3 MyPosition() const override;
    Vector3 AttackPosition() const override;
    bool IsAlive() const override { return _hp.IsAlive(); }
    bool IsFullDestruction() const override { return !IsAlive() && _isDestructionProcessCompleted; }
    void ApplyDamage(float, const Vector3&) override {}
    void ApplyDamage(float, const Vector3&, float) override {}

private:
    void OnCreate() override;
    void OnChangeHp(HealthChange change);

    Transform& _frontPoint;
    HealthComponent _hp;
    EvilSourceView* _view = nullptr;
    IObjectResolver* _resolver = nullptr;
    bool _isDestructionProcessCompleted = false;
};

} // namespace fenceline
