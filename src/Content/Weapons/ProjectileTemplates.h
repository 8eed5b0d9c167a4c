#pragma once

#include "Runtime/Gameplay/Items/Weapon/WeaponSoundPlayer.h"
#include <string_view>

namespace fenceline {

struct ProjectileItem;

void AddProjectileTemplates(ProjectileItem& projectiles);

/// Gives the object a source for the sound of that name.
WeaponSound AddSound(SceneObject& root, std::string_view clip);

} // namespace fenceline
