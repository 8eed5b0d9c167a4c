#pragma once

#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"
#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

#include <variant>

namespace fenceline {

class IProductZone;
class UpgradeWidgetBase;

/// A step at a product zone or a mine: tap it, press the button of its panel, and unpack its table if it comes with one.
class ZoneStepBase : public PurchaseStepBase {
public:
    void OnStart() override;
    Task<> Execute(CancellationToken token) override;

protected:
    enum class Goal { Unpack, Buy, LevelUp };

    struct Lesson {
        Goal goal{};
        std::variant<ProductType, MineralResourceType> place;
        int coinGate = 0;
        float leadIn = 0.1f; ///< Seconds of normal play with the hand on the place.
        /// Pauses of a tenth of a second before the panel is lifted, after the tap that has opened it and when the
        /// player had it open already, so that it has unfolded first. A panel that the player opened on the way has
        /// unfolded long since and may need none: it lifts at once, before a second tap can shut it.
        int unfoldPausesAfterTap = 1;
        int unfoldPausesWhenOpen = 1;
    };

    ZoneStepBase(IObjectResolver& resolver, Lesson lesson)
        : PurchaseStepBase(resolver, lesson.coinGate), _lesson(lesson) {}

private:
    void FindPlace(ProductType product);
    void FindPlace(MineralResourceType resource);
    UpgradeWidgetBase& FindWidget() const;

    bool IsForSale() const override;
    int Price() const override;
    Task<> GuideAsync(CancellationToken token) override;
    bool IsMenuShown() const;
    /// Ours, with its first table in a box that nobody has tapped.
    bool IsPacked() const;
    Task<> UnpackAsync(float leadIn, CancellationToken token) const;

    Lesson _lesson;
    IUpgradeZoneViewModel* _model = nullptr; ///< Null when the location has no such place.
    const IProductZone* _zone = nullptr;     ///< Null for a mine.
    Vector3 _position;
    int _goalLevel = 1;
};

class OpenProductZoneStep : public ZoneStepBase {
public:
    explicit OpenProductZoneStep(IObjectResolver& resolver)
        : ZoneStepBase(resolver, {.goal = Goal::Unpack, .place = ProductType::Gun, .leadIn = 0.5f}) {}
};

class UpgradeGunProductZoneStep : public ZoneStepBase {
public:
    explicit UpgradeGunProductZoneStep(IObjectResolver& resolver)
        : ZoneStepBase(resolver, {.goal = Goal::LevelUp, .place = ProductType::Gun, .coinGate = 48, .leadIn = 0.5f}) {}
};

class UpgradeIronMineStep : public ZoneStepBase {
public:
    explicit UpgradeIronMineStep(IObjectResolver& resolver)
        : ZoneStepBase(
              resolver,
              {.goal = Goal::LevelUp, .place = MineralResourceType::Iron, .coinGate = 48, .unfoldPausesAfterTap = 2}) {}
};

class OpenCrossbowProductZoneStep : public ZoneStepBase {
public:
    explicit OpenCrossbowProductZoneStep(IObjectResolver& resolver)
        : ZoneStepBase(resolver, {.goal = Goal::Buy, .place = ProductType::Crossbow, .coinGate = 55}) {}
};

class OpenWoodMineStep : public ZoneStepBase {
public:
    explicit OpenWoodMineStep(IObjectResolver& resolver)
        : ZoneStepBase(
              resolver,
              {.goal = Goal::Buy, .place = MineralResourceType::Wood, .coinGate = 60, .unfoldPausesWhenOpen = 0}) {}
};

} // namespace fenceline
