#pragma once

#include "Engine/Core/Math.h"
#include <boost/describe.hpp>

namespace fenceline {

class InteractItemBase;
class SceneObject;

BOOST_DEFINE_ENUM_CLASS(PropType, Barrel, WoodBox, Tire)

/// An explosive prop's place on a map.
struct PropPlacement {
    PropType type = PropType::Barrel;
    Vector2 at; ///< x and z.
    float yaw = 0;
};
BOOST_DESCRIBE_STRUCT(PropPlacement, (), (type, at, yaw))

InteractItemBase& AddProp(SceneObject& map, const PropPlacement& prop);

} // namespace fenceline
