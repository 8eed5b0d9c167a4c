/*
 * Files the grip markers under a root by weapon type, then moves the aim targets and the weapon
 * slot to the pair for the weapon in hand. Init has to come first, as SetHandTargetByWeaponType
 * ignores a type that has no markers filed. OnUpdate works apart from this and eases the
 * constraint weights toward the values last set.
 */
#include "Runtime/Gameplay/Characters/View/CharacterWeaponViewProvider.h"

#include "Engine/Animation/Constraints.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {
namespace {

constexpr float CARRY_DEGREES_PER_SECOND = 500;
constexpr float AIM_DEGREES_PER_SECOND = 1000;

} // namespace

void CharacterWeaponViewProvider::Init(const SceneObject& root) {
    for (const HandWeaponTarget* target : root.FindAllInChildren<HandWeaponTarget>(Search::IncludeInactive)) {
        HandTargetPair& pair = _targetData[target->Type()];
        (target->Hand() == HandType::Right ? pair.RightHand : pair.LeftHand) = &target->GetTransform();
    }
}

void CharacterWeaponViewProvider::OnUpdate() {
    // With a smoothTime of 20 and a frame of 0.02 s the step is 0.4, so a weight goes from 0 to 1
    // in three frames.
    const auto ease = [step = _authored.smoothTime * Time::DeltaTime()](Constraint& constraint, float weight) {
        constraint.SetWeight(MoveTowards(constraint.Weight(), weight, step));
    };
    ease(*_authored.headAimIK, _headValue);
    ease(*_authored.fireWeaponIkR, _handValue);
    ease(*_authored.fireWeaponIkL, _handValue);
}

void CharacterWeaponViewProvider::SetHandTargetByWeaponType(WeaponType type) {
    const auto found = _targetData.find(type);
    if (found == _targetData.end() || &found->second == _currentTargetData)
        return;
    // The pointer stays good because a std::map doesn't move its elements when others are added.
    _currentTargetData = &found->second;
    const Vector3 grip = _currentTargetData->RightHand->LocalPosition();
    _authored.aimTargetR->SetLocalPosition(grip);
    _authored.aimTargetL->SetLocalPosition(_currentTargetData->LeftHand->LocalPosition());
    _authored.fireWeaponProductHolder->SetLocalPosition(grip);
    _authored.fireWeaponProductHolder->SetLocalRotation({});
}

void CharacterWeaponViewProvider::RotateFireWeaponTargetBetweenHands(bool isRotate) {
    Transform& slot = *_authored.fireWeaponProductHolder;
    if (!_currentTargetData) {
        slot.SetRotation({});
    } else if (isRotate) {
        const Vector3 rightHand = _authored.rightHandBone->Position();
        const Quaternion betweenHands = LookRotation(_authored.leftHandBone->Position() - rightHand);
        // The position jumps to the hand at once, while the turn is limited: 500 degrees per
        // second is 10 degrees in a 0.02 s frame.
        slot.SetPose(rightHand,
                     RotateTowards(slot.Rotation(), betweenHands, CARRY_DEGREES_PER_SECOND * Time::DeltaTime()));
    } else {
        slot.SetLocalRotation(RotateTowards(slot.LocalRotation(), {}, AIM_DEGREES_PER_SECOND * Time::DeltaTime()));
        slot.SetLocalPosition(_currentTargetData->RightHand->LocalPosition());
    }
}

} // namespace fenceline
