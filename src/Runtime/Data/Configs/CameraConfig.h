#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Data/Configs/ConfigRules.h"

namespace fenceline {

struct GameCamaraSettings {
    float OrtoSize = 12;               ///< Half the visible height.
    Vector3 BodyOffset{0, 40, -35};    ///< From the target to the camera.
    Vector3 ComposerOffset{0, 35, -8}; ///< From the target to the point aimed at.
    Vector3 BodyDamping{0.01f};
    Vector3 ComposerDamping{0.01f}; ///< x is horizontal and y vertical.

    void Check(const JsonNode& node) const { AtLeast(node, "OrtoSize", OrtoSize, 1); }
};
BOOST_DESCRIBE_STRUCT(GameCamaraSettings, (), (OrtoSize, BodyOffset, ComposerOffset, BodyDamping, ComposerDamping))

struct CameraConfig {
    GameCamaraSettings Game;
    bool IsChangeInRuntime = false;
};
BOOST_DESCRIBE_STRUCT(CameraConfig, (), (Game, IsChangeInRuntime))

} // namespace fenceline
