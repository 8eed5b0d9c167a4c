/*
 * Declares the builder of a zombie, whose subtype picks its model and settings.
 */
#pragma once

#include "Runtime/Gameplay/Characters/Zombie.h"

namespace fenceline {

Zombie& ZombieTemplate(SceneObject& root, EvilUnitSubtype subtype);

} // namespace fenceline
