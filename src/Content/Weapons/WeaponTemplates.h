#pragma once

namespace fenceline {

struct FactoryConfig;

/// The survivors' and the zombies' weapons, and everything that they launch.
void AddWeaponTemplates(FactoryConfig& catalogue);

} // namespace fenceline
