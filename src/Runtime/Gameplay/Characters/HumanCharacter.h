#pragma once

#include "Runtime/Gameplay/Characters/CharacterBase.h"
#include "Runtime/Gameplay/Characters/ICharacter.h"
#include "Runtime/Services/Boosters/ILocalBoosterEntity.h"
#include "Runtime/Services/Boosters/UpgradeModifierType.h"

namespace fenceline {

class IGlobalBoosterService;
class ILocalBoosterService;

/// The player's side. Stations can put such a character to work, the speed-up button hurries it and the shop sells it
/// faster legs.
class HumanCharacter : public CharacterBase, public virtual ICharacter, public ILocalBoosterEntity {
public:
    Vector3 MyPosition() const override { return GetTransform().Position() + UP; }
    float StopDistance() const final;
    UnitType MyType() const override { return UnitType::Human; }

    void MoveTo(const Vector3& destination, const Vector3& lookTarget) override;
    void LookTo(const Vector3& target) override { CharacterBase::LookTo(target); }
    void ReceiveMsg(SceneObject&, std::string_view) override {}

    bool IsWorking() const { return _workCount > 0; }
    void SetWorkProgress(float progress) final;
    /// When it is cancelled the work bar stays as it is.
    Task<> WaitWorkProcess(float time, CancellationToken token) final;

    bool IsActiveBooster() const final { return _isActiveBooster; }
    LocalBoosterType BoosterType() const final { return _boosterType; }
    /// Passes over one that is dead or hasn't started work yet.
    void ActivateLocalBooster() final;
    void DeactivateLocalBooster() final;

protected:
    HumanCharacter(Transform& widgetPoint, const AnimComponents& animationComponent, LocalBoosterType boosterType,
                   UpgradeModifierType speedModifier);

    /// `InitBase`, and joining the speed-up.
    void InitHuman(IObjectResolver& resolver);
    /// An override calls this first.
    void OnReclaim() override;
    /// Shortened while the speed-up is on.
    float BoostedTime(float baseTime) const;

private:
    LocalBoosterType _boosterType;
    UpgradeModifierType _speedModifier;
    ILocalBoosterService* _localBoosterService = nullptr;
    IGlobalBoosterService* _globalBoosterService = nullptr;
    int _workCount = 0; ///< Not a flag, because cancelled work is only cleared away after new work may have begun.
    bool _isActiveBooster = false;
};

} // namespace fenceline
