/*
 * Names the skills that items, buttons and the system share.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(SkillType, MACHINE_GUN_HAIL, MISSILE_STRIKE)

} // namespace fenceline
