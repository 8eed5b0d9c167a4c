#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

namespace fenceline {

/// The regions of a map that the battle works with. The colours only tell the boxes apart for whoever draws them.
struct BattleFieldNavigationSettings {
    Color HabitatAreaColor;
    Bounds HabitatArea; ///< Where zombies roam and coins may land.
    Color AttackAreaColor;
    Bounds AttackArea; ///< Where a target counts as on the battlefield.
    Color DefenderAttackAreaColor;
    Bounds DefenderAttackArea; ///< The defenders' row runs along its centre line.
    Color HumanAreaColor;
    Bounds HumanArea; ///< The base, which zombies overrun once the fence is down.
    Color UseSkillZoneAreaColor;
    Bounds UseSkillZoneArea; ///< Where a skill may be aimed.
};
BOOST_DESCRIBE_STRUCT(BattleFieldNavigationSettings, (),
                      (HabitatAreaColor, HabitatArea, AttackAreaColor, AttackArea, DefenderAttackAreaColor,
                       DefenderAttackArea, HumanAreaColor, HumanArea, UseSkillZoneAreaColor, UseSkillZoneArea))

} // namespace fenceline
