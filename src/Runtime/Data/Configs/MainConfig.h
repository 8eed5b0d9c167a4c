#pragma once

#include "Runtime/Data/Configs/BoostersConfig.h"
#include "Runtime/Data/Configs/CameraConfig.h"
#include "Runtime/Data/Configs/FactoryConfig.h"
#include "Runtime/Data/Configs/GameVfxConfig.h"
#include "Runtime/Data/Configs/LevelConfig.h"
#include "Runtime/Data/Configs/LoadingScreenConfig.h"
#include "Runtime/Data/Configs/MapOverviewConfig.h"
#include "Runtime/Data/Configs/SaveDataSchedulerConfig.h"
#include "Runtime/Data/Configs/WorldInteractConfig.h"

namespace fenceline {

struct DebugConfig {
    bool IsCheatMoney = false;
    bool IsSkipTutor = false;
    int StartMoneyAmount = 1000; ///< What the money cheat grants.

    void Check(const JsonNode& node) const { AtLeast(node, "StartMoneyAmount", StartMoneyAmount, 0); }
};
BOOST_DESCRIBE_STRUCT(DebugConfig, (), (IsCheatMoney, IsSkipTutor, StartMoneyAmount))

struct EnvSceneConfig {
    std::string RenderPipelineAsset;
};
BOOST_DESCRIBE_STRUCT(EnvSceneConfig, (), (RenderPipelineAsset))

/// The root of the configuration. Nothing writes to it once the game runs.
struct MainConfig {
    LevelConfig Level;
    BoostersConfig Boosters;
    GameVfxConfig GameVfx;
    CameraConfig Camera;
    WorldInteractConfig Interact;
    FactoryConfig Factory;
    SaveDataSchedulerConfig SaveDataScheduler;
    EnvSceneConfig EnvScene;
    LoadingScreenConfig LoadingScreen;
    MapOverviewConfig MapOverview;
    DebugConfig Debug;
};
BOOST_DESCRIBE_STRUCT(MainConfig, (),
                      (Level, Boosters, GameVfx, Camera, Interact, SaveDataScheduler, EnvScene, MapOverview, Debug))

/// Reads config/main.json and the locations that it lists, and throws an `AssetError` when any of it is wrong.
/// Object templates are code, so they are left empty for the content library to fill in.
MainConfig LoadMainConfig();

} // namespace fenceline
