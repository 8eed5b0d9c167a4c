#pragma once

#include "Content/Yard/YardLayout.h"

namespace fenceline {

class SceneObject;

/// Adds the production manager with its mines and machines, and the store with its zones and counter, to a map.
void BuildYard(SceneObject& map, const YardLayout& layout);

} // namespace fenceline
