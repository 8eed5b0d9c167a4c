#pragma once

#include "Runtime/Data/Configs/UpgradeItemConfig.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

namespace fenceline {

class UpgradeMenuViewController;

/// A step in the shop: open it, and buy the first item of some kind.
class ShopStepBase : public PurchaseStepBase {
public:
    void OnStart() override;

protected:
    using PurchaseStepBase::PurchaseStepBase;

    virtual bool IsWanted(const UpgradeItemBase& item) const = 0;
    bool IsForSale() const override;

private:
    int Price() const override { return _item->Price; }
    Task<> GuideAsync(CancellationToken token) override;
    Task<> PointAtRowAsync(UpgradeMenuViewController& shop, CancellationToken token) const;
    UpgradeMenuViewController* FindOpenShop() const;

    const UpgradeItemConfig::Element* _item = nullptr; ///< Null when the location sells none.
};

class PurchaseGunSpeedUpgradeStep : public ShopStepBase {
public:
    explicit PurchaseGunSpeedUpgradeStep(IObjectResolver& resolver) : ShopStepBase(resolver, 30) {}

    Task<> Execute(CancellationToken token) override;

private:
    bool IsWanted(const UpgradeItemBase& item) const override;
};

/// Goes on from the shop to the box that the new hand arrives in.
class HireStepBase : public ShopStepBase {
public:
    Task<> Execute(CancellationToken token) override;

protected:
    struct Lesson {
        UpgradeItemType itemType{};
        int coinGate = 0;
        std::string_view boxLabel;
        float secondsAfter = 0; ///< Of free play, before the next step may begin.
    };

    HireStepBase(IObjectResolver& resolver, Lesson lesson) : ShopStepBase(resolver, lesson.coinGate), _lesson(lesson) {}

private:
    bool IsWanted(const UpgradeItemBase& item) const override { return item.ItemType() == _lesson.itemType; }
    bool IsForSale() const override;
    /// One that nobody has tapped.
    const PackedBoxController* TryFindBox() const;

    Lesson _lesson;
};

class HireMinerCharacterStep : public HireStepBase {
public:
    explicit HireMinerCharacterStep(IObjectResolver& resolver)
        : HireStepBase(resolver, {UpgradeItemType::BUY_MINER, 65, PackedBoxController::MINER_LABEL}) {}
};

class HireShooterCharacterStep : public HireStepBase {
public:
    explicit HireShooterCharacterStep(IObjectResolver& resolver)
        : HireStepBase(resolver, {UpgradeItemType::BUY_SURVIVOR, 70, PackedBoxController::SURVIVOR_LABEL, 2}) {}
};

class HireSellerCharacterStep : public HireStepBase {
public:
    explicit HireSellerCharacterStep(IObjectResolver& resolver)
        : HireStepBase(resolver, {UpgradeItemType::BUY_SELLER, 75, PackedBoxController::SELLER_LABEL}) {}
};

} // namespace fenceline
