#include "Content/Map/Landscape.h"

#include "Engine/Rendering/Scenery.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

void BuildLandscape(SceneObject& map, const Landscape& landscape) {
    SceneObject& object = map.AddChild("Landscape");
    object.AddComponent<Lighting>(landscape.lighting);
    auto& scenery = object.AddComponent<Scenery>();
    for (const Decoration& item : landscape.decorations)
        scenery.Add(*item.model, {item.at.x, 0, item.at.y}, item.yaw, item.scale, item.skin);
}

} // namespace fenceline
