/*
 * Builds the whole configuration in one call, starting from config/main.json in the assets folder.
 */
#include "Runtime/Data/Configs/MainConfig.h"

#include "Engine/Assets/Assets.h"

namespace fenceline {

MainConfig LoadMainConfig() { return Read<MainConfig>(JsonNode::Load(Assets::Folder() / "config" / "main.json")); }

} // namespace fenceline
