#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

/// How a drag moves the camera's target over the map.
struct MapOverviewConfig {
    float MoveTargetSpeed = 1000;
    float ClampZoneSpeed = 100; ///< Strength of the pull back into the map's bounds, per second.
    Vector3 CameraTargetStarUpOffset;
    bool ClampAxisX = false; ///< A drag doesn't move the target along x.
    bool ClampAxisZ = false;
    bool IsUseMapZoom = false;
    float ZoomMapSpeed = 0.01f;
    bool IsUseInertia = false;        ///< The target glides on after a drag.
    float MaxInertiaMagnitude = 0.5f; ///< Longest glide step, in units per frame.
    float InertiaDamping = 0.3f;      ///< Seconds in which the glide dies away.

    void Check(const JsonNode& node) const {
        AtLeast(node, "MoveTargetSpeed", MoveTargetSpeed, 1);
        AtLeast(node, "ClampZoneSpeed", ClampZoneSpeed, 0.001f);
        AtLeast(node, "ZoomMapSpeed", ZoomMapSpeed, 0.001f);
        AtLeast(node, "MaxInertiaMagnitude", MaxInertiaMagnitude, 0.001f);
        AtLeast(node, "InertiaDamping", InertiaDamping, 0.001f);
    }
};
BOOST_DESCRIBE_STRUCT(MapOverviewConfig, (),
                      (MoveTargetSpeed, ClampZoneSpeed, CameraTargetStarUpOffset, ClampAxisX, ClampAxisZ, IsUseMapZoom,
                       ZoomMapSpeed, IsUseInertia, MaxInertiaMagnitude, InertiaDamping))

} // namespace fenceline
