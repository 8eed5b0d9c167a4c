/*
 * Turns a unit's requests into cross-fades and parameter changes on its animator. Actions fade
 * into a named state, poses are switched by bool parameters, and a random variant is chosen by
 * writing its index into a float parameter. `Init` must come first, since it supplies the animator
 * that the other methods write to. Speed and direction are eased by one step per call, so they
 * reach their target only if they are set repeatedly.
 */
#include "Runtime/Gameplay/Characters/View/CharacterAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Constraints.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Runtime/Data/Configs/CharacterViewConfig.h"

namespace fenceline {
namespace {

// The fade into an attack. The other states take their fade times from the config.
constexpr float TRANSITION_DURATION = 0.05f;
constexpr float DAMP_SECONDS = 0.05f;

// States to fade into. Each name must match one in the animator's controller, as must the
// parameter names below.
constexpr AnimatorId LOCOMOTION{"LOCOMOTION"};
constexpr AnimatorId MINE{"MINE"};
constexpr AnimatorId DIGGING{"DIGGING"};
constexpr AnimatorId DAMAGE{"DAMAGE"};
constexpr AnimatorId DIE{"DIE"};
constexpr AnimatorId GUN_FIRE{"GUN_FIRE"};
constexpr AnimatorId SHOTGUN_FIRE{"SHOTGUN_FIRE"};
constexpr AnimatorId MACHINE_GUN_FIRE{"MACHINE_GUN_FIRE"};
constexpr AnimatorId ATTACK_THROWING{"ATTACK_THROWING"};
constexpr AnimatorId ATTACK_BITE{"ATTACK_BITE"};
constexpr AnimatorId ATTACK_STICKS{"ATTACK_STICKS"};

constexpr AnimatorId NORM_SPEED_PRM{"NORM_SPEED_PRM"};
constexpr AnimatorId X_MOVING_VALUE_PRM{"X_MOVING_VALUE_PRM"};
constexpr AnimatorId Z_MOVING_VALUE_PRM{"Z_MOVING_VALUE_PRM"};
constexpr AnimatorId SPEED_ANIM_MULT_PRM{"SPEED_ANIM_MULT_PRM"};
constexpr AnimatorId IDLE_RANDOM_PRM{"IDLE_RANDOM_PRM"};
constexpr AnimatorId WALK_RANDOM_PRM{"WALK_RANDOM_PRM"};
constexpr AnimatorId DIE_RANDOM_PRP{"DIE_RANDOM_PRP"};
constexpr AnimatorId DAMAGE_RANDOM_PRM{"DAMAGE_RANDOM_PRM"};
constexpr AnimatorId HAS_GUN{"HAS_GUN"};
constexpr AnimatorId HAS_SHOTGUN{"HAS_SHOTGUN"};
constexpr AnimatorId IS_CARRY_MACHINE_GUN{"IS_CARRY_MACHINE_GUN"};
constexpr AnimatorId HAS_STICKS{"HAS_STICKS"};
constexpr AnimatorId HAS_PROJECTILE{"HAS_PROJECTILE"};

} // namespace

void CharacterAnimator::Init(const AnimComponents& animComponents) {
    _animComponents = animComponents;
    // `Survivor::KillAsync` switches the animator off, so a unit that spawns again has to switch
    // it back on.
    GetAnimator().SetEnabled(true);
    // `Init` runs at every spawn and would otherwise add the same ids again. A count of 3 gives
    // `ATTACK_MELEE_0` to `ATTACK_MELEE_2`.
    _meleeAttackAnimIDs.clear();
    for (int i = 0; i < _config.MeeleAttackAnimationCount; ++i)
        _meleeAttackAnimIDs.emplace_back(fmt::format("ATTACK_MELEE_{0}", i));
    ResetRandomPrm();
}

// Puts a unit back on its first variants, whatever its previous life had chosen.
void CharacterAnimator::ResetRandomPrm() {
    SetDieAnimIndex(0);
    SetIdleAnimIndex(0);
    SetMoveAnimIndex(0);
}

void CharacterAnimator::ChangeSmoothValue(AnimatorId parameter, float value) {
    // Despite its name, the config value works as a speed: at 5 and a frame of 0.02 seconds, the
    // parameter's target moves by at most 0.1 per call.
    const float step = _config.ChangeSpeedSmoothTime * Time::DeltaTime();
    // The animator damps the step once more. Nothing is written once the parameter equals the
    // wanted value.
    if (const float current = GetAnimator().GetFloat(parameter); current != value)
        GetAnimator().SetFloat(parameter, MoveTowards(current, value, step), DAMP_SECONDS, Time::DeltaTime());
}

void CharacterAnimator::SetNormSpeedPrm(float normSpeed) { ChangeSmoothValue(NORM_SPEED_PRM, normSpeed); }

// The arguments come in the opposite order to the axes: `side` drives X and `vertical` drives Z.
void CharacterAnimator::SetMovingPrm(float vertical, float side) {
    ChangeSmoothValue(X_MOVING_VALUE_PRM, side);
    ChangeSmoothValue(Z_MOVING_VALUE_PRM, vertical);
}

void CharacterAnimator::SetSpeedAnimMultiplier(float value) { GetAnimator().SetFloat(SPEED_ANIM_MULT_PRM, value); }

void CharacterAnimator::HoldItem(float layerWeight) {
    // A unit that carries nothing has no hand constraint, and the call does nothing for it.
    if (TwoBoneConstraint* hand = _animComponents.HandBoneIK)
        hand->SetWeight(MoveTowards(hand->Weight(), layerWeight, _config.ChangeHoldItemSmoothTime * Time::DeltaTime()));
}

void CharacterAnimator::SetIdleAnimIndex(int index) {
    GetAnimator().SetFloat(IDLE_RANDOM_PRM, static_cast<float>(index));
}

void CharacterAnimator::SetMoveAnimIndex(int index) {
    GetAnimator().SetFloat(WALK_RANDOM_PRM, static_cast<float>(index));
}

void CharacterAnimator::SetDieAnimIndex(int index) {
    GetAnimator().SetFloat(DIE_RANDOM_PRP, static_cast<float>(index));
}

void CharacterAnimator::SetRandomIdleAnimation() { SetIdleAnimIndex(Random().Range(0, _config.IdleAnimationCount)); }

void CharacterAnimator::SetRandomMoveAnimation() { SetMoveAnimIndex(Random().Range(0, _config.WalkAnimationCount)); }

void CharacterAnimator::Idle() { GetAnimator().CrossFade(LOCOMOTION, _config.DefaultCrossFadeTime); }

void CharacterAnimator::Mine() { GetAnimator().CrossFade(MINE, _config.DefaultCrossFadeTime); }

void CharacterAnimator::Digging() { GetAnimator().CrossFade(DIGGING, _config.DefaultCrossFadeTime); }

void CharacterAnimator::Damage() { GetAnimator().CrossFade(DAMAGE, _config.DefaultCrossFadeTime); }

void CharacterAnimator::SetRandomDamageAnimation() {
    // The variant is written before the fade, so that the state opens on it and doesn't change
    // partway.
    GetAnimator().SetFloat(DAMAGE_RANDOM_PRM, static_cast<float>(Random().Range(0, _config.DamageAnimationCount)));
    Damage();
}

// Plays the variant that was set last, which after a spawn is the first one until another is
// chosen.
void CharacterAnimator::Die() { GetAnimator().CrossFade(DIE, _config.DieCrossFadeTime); }

void CharacterAnimator::SetRndDie() {
    SetDieAnimIndex(Random().Range(0, _config.DieAnimationCount));
    Die();
}

void CharacterAnimator::AttackGunFire() { GetAnimator().CrossFade(GUN_FIRE, TRANSITION_DURATION); }

void CharacterAnimator::AttackShotgunFire() { GetAnimator().CrossFade(SHOTGUN_FIRE, TRANSITION_DURATION); }

void CharacterAnimator::AttackMachineGunFire() { GetAnimator().CrossFade(MACHINE_GUN_FIRE, TRANSITION_DURATION); }

void CharacterAnimator::AttackThrowing() { GetAnimator().CrossFade(ATTACK_THROWING, TRANSITION_DURATION); }

void CharacterAnimator::AttackBite() { GetAnimator().CrossFade(ATTACK_BITE, TRANSITION_DURATION); }

void CharacterAnimator::AttackSticks() { GetAnimator().CrossFade(ATTACK_STICKS, TRANSITION_DURATION); }

void CharacterAnimator::AttackMeleeRandom() {
    // Relies on `Range` leaving out its upper bound: 3 ids must give 0, 1 or 2. The config has to
    // provide at least one melee animation, or there is no id to pick.
    const int index = Random().Range(0, static_cast<int>(_meleeAttackAnimIDs.size()));
    GetAnimator().CrossFade(_meleeAttackAnimIDs[index], TRANSITION_DURATION);
}

// This flag and those below hold until they are set again, unlike a cross-fade, so a caller must
// also turn off what it has turned on.
void CharacterAnimator::SetIsGun(bool isOn) { GetAnimator().SetBool(HAS_GUN, isOn); }

void CharacterAnimator::SetIsShotgun(bool isOn) { GetAnimator().SetBool(HAS_SHOTGUN, isOn); }

void CharacterAnimator::SetCarryMachineGunState(bool isOn) { GetAnimator().SetBool(IS_CARRY_MACHINE_GUN, isOn); }

void CharacterAnimator::SetStick(bool isOn) { GetAnimator().SetBool(HAS_STICKS, isOn); }

void CharacterAnimator::SetProjectile(bool isOn) { GetAnimator().SetBool(HAS_PROJECTILE, isOn); }

} // namespace fenceline
