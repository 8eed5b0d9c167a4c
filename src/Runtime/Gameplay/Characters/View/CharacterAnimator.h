#pragma once

#include "Engine/Animation/AnimatorId.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Characters/View/CompletedAnimationBehaviour.h"

namespace fenceline {

class TwoBoneConstraint;
struct CharacterViewConfig;

struct AnimComponents {
    fenceline::Animator* Animator = nullptr;
    TwoBoneConstraint* HandBoneIK = nullptr; ///< Of the hand that holds items; null for a unit that carries none.
};

/// Drives a unit's animator by the state and parameter names that every character's controller shares.
class CharacterAnimator final : public Component, public ICharacterAnimationView {
public:
    struct Authored {
        const CharacterViewConfig* config = nullptr;
    };

    explicit CharacterAnimator(Authored authored) : _config(*authored.config) {}

    /// At every spawn.
    void Init(const AnimComponents& animComponents);
    void ResetRandomPrm();

    void SetNormSpeedPrm(float normSpeed);
    void SetMovingPrm(float vertical, float side);
    void SetSpeedAnimMultiplier(float value);
    /// Eases the carrying hand toward that weight; call it every frame.
    void HoldItem(float layerWeight);

    void SetIdleAnimIndex(int index);
    void SetMoveAnimIndex(int index);
    void SetDieAnimIndex(int index);
    void SetRandomIdleAnimation();
    void SetRandomMoveAnimation();

    void Idle();
    void Mine();
    void Digging();
    void Damage();
    void SetRandomDamageAnimation();
    void Die();
    void SetRndDie();

    void AttackGunFire();
    void AttackShotgunFire();
    void AttackMachineGunFire();
    void AttackThrowing();
    void AttackBite();
    void AttackSticks();
    void AttackMeleeRandom();

    void SetIsGun(bool isOn);
    void SetIsShotgun(bool isOn);
    void SetCarryMachineGunState(bool isOn);
    void SetStick(bool isOn);
    void SetProjectile(bool isOn);

    void CompletedAction(AnimationActionType actionType) override { OnActionCompletedEvent.Raise(actionType); }

    Event<AnimationActionType> OnActionCompletedEvent;

private:
    Animator& GetAnimator() const { return *_animComponents.Animator; }
    void ChangeSmoothValue(AnimatorId parameter, float value);

    const CharacterViewConfig& _config;
    AnimComponents _animComponents;
    std::vector<AnimatorId> _meleeAttackAnimIDs;
};

} // namespace fenceline
