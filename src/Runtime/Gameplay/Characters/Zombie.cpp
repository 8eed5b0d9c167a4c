/*
 * Runs a pooled zombie's life and its attacks. Init dresses and arms it, PostInit then sets its
 * health for the wave and starts the brain, and OnReclaim clears it before it goes back to the
 * pool. An attack has two halves: Attack or BiteOrMeleeAttack raises _isActiveAttack and starts an
 * animation, and OnAnimationActionComplete strikes and lowers the flag as the animation's events
 * arrive. SetWeapon keeps the weapon pointer, the product holder and the animator in step.
 */
#include "Runtime/Gameplay/Characters/Zombie.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/Data/Configs/ZombieUnitConfig.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/Destruction/BodyDestructor.h"
#include "Runtime/Gameplay/Characters/FSM/Zombie/ZombieCharacterFSM.h"
#include "Runtime/Gameplay/Characters/Util/Timers.h"
#include "Runtime/Gameplay/Characters/View/EvilSkinProvider.h"
#include "Runtime/Gameplay/Items/SimpleWeapon/SimpleWeaponBase.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/IVfxSpawner.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/GameStatsCalculator.h"

namespace fenceline {

Zombie::Zombie(Authored authored)
    : CharacterBase(*authored.widgetPoint, authored.animationComponent), _warriorConfig(*authored.warriorConfig),
      _overlapAttack(authored.overlapAttack), _specialOverlapAttack(authored.specialOverlapAttack),
      _damageVFX(*authored.damageVFX) {
    // Left empty, _weaponType marks a zombie that fights with its hands, and Init then draws
    // random idle and move animations instead of creating a weapon.
    if (authored.isCanUseWeapon)
        _weaponType = authored.weaponType;
    _overlapAttack.ChangeRadius(_warriorConfig.HandMeleeAttackDist);
    _specialOverlapAttack.ChangeRadius(_warriorConfig.HandMeleeAttackDist);
    _isCanHoldItem = false;
}

void Zombie::OnCreate() {
    CharacterBase::OnCreate();
    _skinProvider = Object().FindInChildren<EvilSkinProvider>();
    _bodyDestructor = &Object().GetInChildren<BodyDestructor>();
}

std::unique_ptr<CharacterFSMBase> Zombie::CreateBrain(IObjectResolver& resolver) {
    return std::make_unique<ZombieCharacterFSM>(resolver, *this);
}

void Zombie::Init(IObjectResolver& resolver, EvilUnitSubtype subtype, EvilSkinType skin) {
    InitBase(resolver);
    _vfxSpawner = &resolver.Resolve<IVfxSpawner>();
    _subtype = subtype;
    if (_skinProvider)
        _skinProvider->ChangeSkin(subtype, skin);
    _damageVFX.UpdateMaterialProperties();

    if (_weaponType) {
        SetWeapon(&CreateWeapon());
    } else {
        _characterAnimator->SetRandomIdleAnimation();
        _characterAnimator->SetRandomMoveAnimation();
    }
    // A reused zombie still has the flags of its last life. An _isActiveAttack left true, for one,
    // would keep IsReadyToStrike false.
    _isActiveAttack = _isManualControl = _isStunned = false;
    _isCanAttack = true;
    const float givenUp = Random().Range(0.0f, _warriorConfig.MainTargetDestinationPointOffset);
    // This has to follow SetWeapon, because the reach depends on the weapon held. The share is
    // taken from the squared distance: a reach of 2 gives 4, and a draw of 0.25 leaves 3, which is
    // a real distance of about 1.73.
    _sqAttackDistanceWithOffset = SqAttackDistance() - givenUp * SqAttackDistance();
    _engine->Enable();
}

void Zombie::PostInit(IMapController& map, IMainTarget& mainTarget, int curWaveNum, float enemyDamageMultiplier) {
    _map = &map;
    _mainTarget = &mainTarget;
    _overlapAttack.SetDamageMultiplier(enemyDamageMultiplier);
    _specialOverlapAttack.SetDamageMultiplier(enemyDamageMultiplier);
    _hp.ResizeMaxHP(GameStatsCalculator::CalculateEnemyHP(_warriorConfig.Hp, _warriorConfig.HPGrowthRatio, curWaveNum));
    _hp.Restore();
    // The brain starts last, when the map, the main target and the health for this wave are in
    // place.
    StartBrain();
}

void Zombie::OnUpdate() {
    CharacterBase::OnUpdate();
    for (const auto& [type, modifier] : _damageModifiers)
        modifier->OnUpdate();
    CountDown(_lastHitTimer);
}

void Zombie::MoveForwardOutOfZone() {
    // The cast holds because CreateBrain makes no other kind of brain.
    if (IsAlive())
        static_cast<ZombieCharacterFSM&>(FSM()).MoveForwardCommand();
}

void Zombie::OnReclaim() {
    // LeaveRemainsAsync and SinkAsync run on this source's token, so it is reset here to keep a
    // task of this life out of the next.
    _killCts.Reset();
    ResetTarget(*this);
    SetWeapon(nullptr);
    // Each modifier is told to reclaim while it still exists, since clearing the map destroys
    // them.
    for (const auto& [type, modifier] : _damageModifiers)
        modifier->Reclaim();
    _damageModifiers.clear();
    _bodyDestructor->ResetAndDisable();
    _damageVFX.Stop();
    // This stays last, because once back in the pool the zombie may be handed out again.
    ReturnToPool();
}

int Zombie::KillReward() const { return _warriorConfig.KillReward.BaseReward; }

float Zombie::KillRewardGrowthRatio() const { return _warriorConfig.KillReward.GrowthRatio; }

float Zombie::LootDropChance() const { return _warriorConfig.LootDropChance; }

Vector3 Zombie::Velocity() const { return _engine->Velocity(); }

float Zombie::BodyRadius() const { return _engine->Radius(); }

void Zombie::CalculateLongWaitTime() {
    _nextWaitTime = Random().Range(_warriorConfig.IdleTimeRange.Min(), _warriorConfig.IdleTimeRange.Max());
}

void Zombie::CalculateShortWaitTime() { _nextWaitTime = Random().Range(0.1f, 0.3f); }

SimpleWeaponBase& Zombie::CreateWeapon() {
    // Needs a _weaponType. Init checks for one, and DropWeapon goes on only when a weapon is held.
    return _itemGenerator->CreateSimpleWeapon(*_weaponType, _defaultProductHolder->Origin());
}

void Zombie::SetWeapon(SimpleWeaponBase* weapon) {
    // The holder gives up its old product before it takes the new one. With null it just ends up
    // empty.
    _defaultProductHolder->ReclaimProduct();
    _weapon = weapon;
    if (weapon)
        _defaultProductHolder->SetProduct(*weapon);
    // _weaponType outlasts the weapon itself, so both lines also ask whether one is held. After a
    // drop, both animator flags are false.
    _characterAnimator->SetStick(weapon && _weaponType == SimpleWeaponType::STICK);
    _characterAnimator->SetProjectile(weapon && _weaponType == SimpleWeaponType::STONE);
}

bool Zombie::IsReadyToStrike(const Vector3& targetPosition) const {
    return !_isActiveAttack && IsMinAngleToTarget(targetPosition, MIN_ANGLE);
}

float Zombie::AttackCooldown() const {
    const RangeFloatValue& range = _warriorConfig.RangeAttackCooldown;
    return _warriorConfig.IsRandomAttackCooldown ? Random().Range(range.Min(), range.Max())
                                                 : _warriorConfig.AttackCooldown;
}

float Zombie::SqAttackDistance() const {
    // The result changes when the weapon is dropped, whereas _sqAttackDistanceWithOffset keeps the
    // value worked out in Init.
    const float reach = _weapon ? _weapon->AttackRadius() : _overlapAttack.Radius();
    return reach * reach;
}

void Zombie::Attack(const Vector3& targetPosition) {
    _isActiveAttack = true;
    if (_weapon)
        WeaponAttack(targetPosition);
    else
        _characterAnimator->AttackMeleeRandom();
}

void Zombie::WeaponAttack(const Vector3& targetPosition) {
    // The throw happens later, at the ATTACK_THROWING event, and goes to where the target stood
    // when the attack began.
    _lastTargetPosition = targetPosition;
    if (_weaponType == SimpleWeaponType::STONE)
        _characterAnimator->AttackThrowing();
    else
        _characterAnimator->AttackSticks();
}

void Zombie::BiteOrMeleeAttack(const Vector3& targetPosition) {
    if (_weapon || Random().Value() <= _warriorConfig.BiteSurvivorChance)
        return Attack(targetPosition);
    _isActiveAttack = true;
    _characterAnimator->AttackBite();
}

void Zombie::OnAnimationActionComplete(AnimationActionType type) {
    switch (type) {
    case AnimationActionType::ATTACK_THROWING:
        // The weapon may have been dropped between the start of the animation and this event.
        if (_weapon)
            _weapon->PerformAttack(_lastTargetPosition);
        break;
    case AnimationActionType::PREPARE_ANY_PROCESS:
        if (_weapon)
            _weapon->Reload(0);
        break;
    case AnimationActionType::ATTACK_MELEE: _overlapAttack.PerformAttack(); break;
    case AnimationActionType::ATTACK_BITE: _specialOverlapAttack.PerformAttack(); break;
    case AnimationActionType::ATTACK_END: _isActiveAttack = false; break;
    // The attack flag is cleared here too, so a zombie whose attack never reached ATTACK_END can
    // strike again.
    case AnimationActionType::DAMAGE: _isActiveAttack = _isStunned = false; break;
    case AnimationActionType::DIE:
        _isActiveAttack = false;
        // Sinking ends in Reclaim, so this event is what finishes a death by falling.
        StartTask(SinkAsync(_killCts.Token()));
        break;
    default: break;
    }
}

} // namespace fenceline
