#pragma once

#include "Engine/Core/Math.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace fenceline {

struct Sprite;

BOOST_DEFINE_ENUM_CLASS(UpgradeZoneState, ShowMenu, HideMenu)

/// What the buy and upgrade panels of product zones and mines have in common.
class IUpgradeZoneViewModel {
public:
    virtual ~IUpgradeZoneViewModel() = default;

    virtual UpgradeZoneState MenuState() const = 0;
    virtual Vector3 WidgetPoint() const = 0;
    virtual const Sprite* ItemIcon() const = 0;
    virtual const Sprite* ProductIcon() const = 0;
    virtual const std::string& Title() const = 0;

    /// 0 until the zone is bought.
    virtual int CurrentLevel() const = 0;
    /// Towards the highest level, from 0 to 1.
    virtual float Progress() const = 0;
    /// Towards the next star, from 0 to 1.
    virtual float LocalThresholdProgress() const = 0;
    virtual int ProgressStarCount() const = 0;
    virtual int UpgradeCost() const = 0;
    virtual int BuyCost() const = 0;
    /// Seconds for one unit.
    virtual float CraftTime() const = 0;

    virtual bool IsOpened() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual bool IsCanUpgrade() const = 0;
    virtual bool IsCanBuyZone() const = 0;

    /// Opens the menu, or closes it when it is open.
    virtual void ShowMenu() = 0;
    virtual void TryHideWidget() = 0;
    /// Both answer whether the player paid.
    virtual bool TryBuyUpgrade() = 0;
    virtual bool TryBuyZone() = 0;
};

} // namespace fenceline
