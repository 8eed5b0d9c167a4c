#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponType.h"

#include <map>

namespace fenceline {

class AimConstraint;
class TwoBoneConstraint;

BOOST_DEFINE_ENUM_CLASS(HandType, Right, Left)

/// Marks where one hand grips one weapon. It is a sibling of the aim targets and of the fire-weapon slot.
class HandWeaponTarget final : public Component {
public:
    struct Authored {
        WeaponType type{};
        HandType hand{};
    };

    explicit HandWeaponTarget(Authored authored) : _authored(authored) {}

    WeaponType Type() const { return _authored.type; }
    HandType Hand() const { return _authored.hand; }

private:
    Authored _authored;
};

struct HandTargetPair {
    Transform* LeftHand = nullptr;
    Transform* RightHand = nullptr;
};

/// Brings a survivor's hands onto its weapon and its head into line with it.
class CharacterWeaponViewProvider {
public:
    struct Authored {
        float smoothTime = 20; ///< Weight per second.
        AimConstraint* headAimIK = nullptr;
        TwoBoneConstraint* fireWeaponIkR = nullptr;
        TwoBoneConstraint* fireWeaponIkL = nullptr;
        Transform* aimTargetR = nullptr;
        Transform* aimTargetL = nullptr;
        Transform* fireWeaponProductHolder = nullptr;
        Transform* leftHandBone = nullptr;
        Transform* rightHandBone = nullptr;
    };

    explicit CharacterWeaponViewProvider(Authored authored) : _authored(authored) {}

    /// Once: finds the grip points under `root`.
    void Init(const SceneObject& root);
    void OnUpdate();

    /// The weight that both hands ease toward.
    void SetWeaponAim(float weight) { _handValue = weight; }
    void SetAimHead(float weight) { _headValue = weight; }
    void ResetAllWeight() { _handValue = _headValue = 0; }

    void SetHandTargetByWeaponType(WeaponType type);
    /// True lays the weapon along the line from hand to hand, for carrying; false brings it back to the aim.
    void RotateFireWeaponTargetBetweenHands(bool isRotate);

private:
    Authored _authored;
    std::map<WeaponType, HandTargetPair> _targetData;
    const HandTargetPair* _currentTargetData = nullptr;
    float _headValue = 0;
    float _handValue = 0;
};

} // namespace fenceline
