#pragma once

#include "Engine/Scene/Template.h"

namespace fenceline {

class MapController;
struct SoundSetting;

/// The map laid out by map.json in that folder of assets/locations. Throws an `AssetError` for a fault in it.
Template<MapController> LoadMapTemplate(const std::string& locationFolder);

/// What that map plays while it stands.
const SoundSetting& LocationTune(const std::string& locationFolder);

} // namespace fenceline
