#pragma once

#include "Engine/Scene/Template.h"

namespace fenceline {

class MapController;

/// The map laid out by map.json in that folder of assets/locations. Throws an `AssetError` for a fault in it.
Template<MapController> LoadMapTemplate(const std::string& locationFolder);

} // namespace fenceline
