#pragma once

#include "Engine/Core/TypeId.h"

#include <array>

namespace fenceline {

template <class... Steps>
struct TutorialStepList {
    static constexpr std::array NAMES{TypeOf<Steps>()->name...};
};

/// In the order in which they run. The save file lists finished steps by class name, so none may be renamed.
// clang-format off
using MainTutorial = TutorialStepList<
    class OpenProductZoneStep,
    class TakeFirstDropGoldStep,
    class PurchaseGunSpeedUpgradeStep,
    class UseMissileSkillStep,
    class UpgradeGunProductZoneStep,
    class UpgradeIronMineStep,
    class ShowFirstQuestStep,
    class OpenCrossbowProductZoneStep,
    class GetQuestRewardStep,
    class OpenWoodMineStep,
    class HireMinerCharacterStep,
    class HireShooterCharacterStep,
    class PressSpeedUpButtonStep,
    class HireSellerCharacterStep>;
// clang-format on

} // namespace fenceline
