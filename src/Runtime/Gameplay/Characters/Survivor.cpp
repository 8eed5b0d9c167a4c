/*
 * Runs a survivor's pooled life, its claims on shared spots, its choice of target and its order at
 * the counter. Init wipes what the last life left, PostInit supplies store, fence and map and
 * starts the brain, and OnReclaim gives back what is held before the pool gets the object. Waiting
 * spots and attack points are shared, so each claim is kept in a pointer and freed through its own
 * release method. A target stays cached until it dies or is reset, and deliveries count _myOrder
 * down until the product is equipped.
 */
#include "Runtime/Gameplay/Characters/Survivor.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Runtime/DI/CustomDI.h"
#include "Runtime/Data/Configs/SurvivorUnitConfig.h"
#include "Runtime/Gameplay/BattleField/Targeting/IAttackPoint.h"
#include "Runtime/Gameplay/Characters/Components/CharacterProductHolder.h"
#include "Runtime/Gameplay/Characters/Components/UnitEngine.h"
#include "Runtime/Gameplay/Characters/FSM/Defender/DefenderCharacterFSM.h"
#include "Runtime/Gameplay/Characters/FSM/Survivor/SurvivorCharacterFSM.h"
#include "Runtime/Gameplay/Characters/View/CharacterView.h"
#include "Runtime/Gameplay/Fortifications/IFortification.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/Store/Customers/IOrderGenerator.h"
#include "Runtime/Gameplay/VFX/DamageFlashVFX.h"
#include "Runtime/Gameplay/VFX/DeathMeshVfx.h"
#include "Runtime/Util/Extensions/Vector3Extensions.h"

namespace fenceline {

using namespace Vector3Extensions;

namespace {

constexpr float HEAD_AIM_WEIGHT = 0.5f;
/// Of its attack distance: a spot is only worth taking with the zombies well inside its range.
constexpr float COMFORTABLE_RANGE = 0.9f;

} // namespace

Survivor::Survivor(Authored authored)
    : HumanCharacter(*authored.widgetPoint, authored.animationComponent, LocalBoosterType::SURVIVOR_BATTLE_SPEED_UP,
                     UpgradeModifierType::SURVIVOR_SPEED_UP),
      _warriorConfig(*authored.warriorConfig), _viewProvider(authored.viewProvider),
      _deathVfxCollection(std::move(authored.deathVfxCollection)),
      _damageFlashVFXCollection(std::move(authored.damageFlashVFXCollection)), _brainKind(authored.brain) {
    _isCanHoldItem = false;
}

void Survivor::OnCreate() {
    CharacterBase::OnCreate();
    _viewProvider.Init(Object());
    _fireWeaponProductHolder = &CharacterProductHolder::Find(Object(), ProductHolderType::FireWeapon);
}

std::unique_ptr<CharacterFSMBase> Survivor::CreateBrain(IObjectResolver& resolver) {
    if (_brainKind == SurvivorBrain::CustomerOrder)
        return std::make_unique<SurvivorCharacterFSM>(resolver, *this);
    return std::make_unique<DefenderCharacterFSM>(resolver, *this);
}

void Survivor::Init(IObjectResolver& resolver) {
    InitHuman(resolver);
    for (DeathMeshVfx* fade : _deathVfxCollection)
        fade->Init();
    _viewProvider.SetWeaponAim(0);
    _viewProvider.SetAimHead(HEAD_AIM_WEIGHT);
    // The object is reused, and a last life that ended at a minigun may have left the view's
    // turning switched off.
    _view->SetEnableUpdate(true);
    _isAttack = _isManualControl = _isCanAttackEvilSource = _isShowCustomerOrder = false;
    _isCanAttack = true;
    _myTargetGatheringPoint.reset();
    _hp.ResizeMaxHP(_warriorConfig.Hp);
    _hp.Restore();
}

void Survivor::PostInit(IStoreInfo& store, Transform& characterLeftPoint, IMainTarget& mainTarget,
                        IFortification& myFortification, std::span<WarriorGatheringPoint> gatheringPoints) {
    _store = &store;
    _leftPoint = &characterLeftPoint;
    _mainTarget = &mainTarget;
    _myFortification = &myFortification;
    _gatheringPoints = gatheringPoints;
    _map = _resolver->Resolve<CustomDI>().Resolve<IMapController>();
    // Needs the span set above. The answer can be dropped, as the claim itself is kept in
    // _currentGatheringPoint before the brain starts.
    GetGatheringPoint();
    StartBrain();
}

void Survivor::OnUpdate() {
    if (!IsRunning())
        return;
    _viewProvider.OnUpdate();
    CharacterBase::OnUpdate();
    UpdateWeaponState();
}

void Survivor::Left() {
    OnLeftBattleFieldEvent.Raise(*this, false);
    Reclaim();
}

void Survivor::OnReclaim() {
    HumanCharacter::OnReclaim();
    // A customer slot would otherwise stay taken, and come to serve this survivor's next life.
    OnDieOrStunEvent.Raise(*this);
    _killCts.Reset();
    ResetTarget(*this);
    ResetAllProducts();
    for (DamageFlashVFX* flash : _damageFlashVFXCollection)
        flash->Stop();
    for (DeathMeshVfx* fade : _deathVfxCollection)
        fade->Stop();
    ReleaseGatheringPoint();
    TryResetAttackPoint();
    ReturnToPool();
}

Vector3 Survivor::Velocity() const { return _engine->Velocity(); }

float Survivor::BodyRadius() const { return _engine->Radius(); }

float Survivor::SqVisibleTargetDistance() const {
    return _warriorConfig.DetectTargetDistance * _warriorConfig.DetectTargetDistance;
}

float Survivor::ResetTargetTime() const { return _warriorConfig.ResetTargetTime; }

float Survivor::SwitchAttackPointTime() const { return _warriorConfig.SwitchAttackPointTime; }

void Survivor::MoveTo(const Vector3& destination, const Vector3& lookTarget) {
    _view->SetEnableUpdate(true); // Aiming a minigun takes the turning over.
    HumanCharacter::MoveTo(destination, lookTarget);
}

void Survivor::LookTo(const Vector3& target) {
    const bool isManningGun = Holds(WeaponType::MINIGUN) && !_engine->IsMove();
    _view->SetEnableUpdate(!isManningGun);
    if (isManningGun)
        TurnAboutWeapon(target);
    else
        _view->SetLookTarget(target);
}

Vector3 Survivor::GetGatheringPoint() {
    // The old spot is forgotten as well as freed, even when no other is free: kept, it would name a spot that someone
    // else may take, and the release when this survivor leaves would then free the newcomer's spot.
    ReleaseGatheringPoint();
    const auto distanceTo = [this](const WarriorGatheringPoint& spot) {
        return GetSqrDistanceXZ(MyPosition(), spot.Point());
    };
    // _currentGatheringPoint doubles as the best spot so far, which works because the release
    // above left it null. Squared distances of 9, 4 and 16 pick the second; on a tie the earlier
    // spot stays.
    for (WarriorGatheringPoint& spot : _gatheringPoints)
        if (spot.IsFree() && (!_currentGatheringPoint || distanceTo(spot) < distanceTo(*_currentGatheringPoint)))
            _currentGatheringPoint = &spot;
    return _currentGatheringPoint ? _currentGatheringPoint->Take(*this) : MyPosition();
}

void Survivor::ReleaseGatheringPoint() {
    if (WarriorGatheringPoint* spot = std::exchange(_currentGatheringPoint, nullptr))
        spot->Reset();
}

// The point has the last word on its owner, so a pointer to one that has passed to somebody else
// answers null.
IAttackPoint* Survivor::IsHasPointAttack() const {
    return _myAttackPoint && _myAttackPoint->IsContainsOwner(*this) ? _myAttackPoint : nullptr;
}

void Survivor::TakeAttackPoint(IAttackPoint& point) {
    point.Take(*this);
    _myAttackPoint = &point;
}

// Releases the point only while this survivor owns it, as it would otherwise free the new owner's;
// the pointer is dropped in both cases.
void Survivor::TryResetAttackPoint() {
    if (IAttackPoint* point = IsHasPointAttack())
        point->Release();
    _myAttackPoint = nullptr;
}

IAttackPoint* Survivor::GetNearAttackPosition(const ITarget* currentTarget) const {
    const float range = AttackDistance() * COMFORTABLE_RANGE;
    const auto hasZombiesInRange = [&](const Vector3& position) {
        // One slot is enough, because only the presence of an enemy matters. A given target out of
        // range skips the sphere query.
        std::array<Collider*, 1> any{};
        return (!currentTarget || GetDistanceXZ(position, currentTarget->MyPosition()) < range) &&
               !Physics::OverlapSphere(position, range, _warriorConfig.EnemyLayer, any).empty();
    };
    const auto isMoreCentral = [](const IAttackPoint* point, const IAttackPoint* best) {
        return !best || std::abs(point->MyPosition().x) < std::abs(best->MyPosition().x);
    };

    IAttackPoint* central = nullptr;
    IAttackPoint* useful = nullptr;
    // With free points at x = -1 and x = 4 and zombies only near the second, central ends as the
    // first, useful as the second, and the second is returned. The survivor's own point stays a
    // candidate.
    for (IAttackPoint* point : _map->AttackPoints()) {
        if (point->IsHasOwner() && !point->IsContainsOwner(*this))
            continue;
        if (isMoreCentral(point, central))
            central = point;
        // The cheap test goes first, so the physics query runs only for a point that would replace
        // the best.
        if (isMoreCentral(point, useful) && hasZombiesInRange(point->MyPosition()))
            useful = point;
    }
    return useful ? useful : central;
}

// Range counts only when a new target is sought: one that walks out of it is kept until it dies or
// ResetTarget forgets it.
ITarget* Survivor::TryFindTarget() {
    if (!_cashedTarget || !_cashedTarget->IsAlive())
        _cashedTarget = TryFindNextTarget(*this, UnitType::Evil, AttackDistance());
    return _cashedTarget.Get();
}

void Survivor::ResetTarget(IHunter& hunter) {
    CharacterBase::ResetTarget(hunter);
    _cashedTarget = {};
}

// Needs the store from PostInit. The caller gets a copy, while RequiresAmount and AddOrderItem
// work on _myOrder.
CustomerOrder Survivor::CreateOrder() {
    _myOrder = _resolver->Resolve<IOrderGenerator>().Generate(*this, *_store);
    if (_myOrder.Product != ProductType::Ammo)
        TryDropWeapon();
    return _myOrder;
}

// Of an order for 3, a delivery of 2 leaves 1 and equips nothing; 1 more reaches 0 and equips the
// product. Any other product is ignored.
void Survivor::AddOrderItem(ProductType product, int count) {
    if (product != _myOrder.Product)
        return;
    _myOrder.Amount -= count;
    if (_myOrder.Amount <= 0)
        Equip(product);
    UpdateStateView();
}

void Survivor::ShowMyOrderView() {
    _isShowCustomerOrder = true;
    UpdateStateView();
}

void Survivor::HideMyOrderView() {
    _isShowCustomerOrder = false;
    UpdateStateView();
}

// With an attack distance of 10 and an offset of 1.5, an armed survivor closes to 8.5; a distance
// of 2 would give 0.5, which is raised to 1.
float Survivor::MinDistanceToTarget() const {
    const float distance =
        _weapon ? AttackDistance() - _warriorConfig.AttackDistanceOffset : AttackDistance() * COMFORTABLE_RANGE;
    return std::max(distance, 1.0f);
}

// Rolled once and kept, or IsFarFromGatheringPoint would measure to another spot at each call. For
// a fence at x = 0, z = 10 it lies between x -3 and 3 and z 9.5 and 10, which InOutsideShelter
// counts as inside.
Vector3 Survivor::GetNearGatheringPoint() {
    if (!_myTargetGatheringPoint) {
        const Vector3 fence = _myFortification->MyPosition();
        _myTargetGatheringPoint =
            Vector3{fence.x + Random().Range(-3.0f, 3.0f), MyPosition().y, fence.z - Random().Range(0.0f, 0.5f)};
    }
    return *_myTargetGatheringPoint;
}

// The extra 0.01 keeps a survivor that halted right at StopDistance from counting as far.
bool Survivor::IsFarFromGatheringPoint() {
    return GetDistanceXZ(MyPosition(), GetNearGatheringPoint()) > StopDistance() + 0.01f;
}

bool Survivor::InOutsideShelter() const { return MyPosition().z > _myFortification->MyPosition().z; }

} // namespace fenceline
