#include "Content/Map/MapTemplate.h"

#include "Content/Map/Battlefield.h"
#include "Content/Map/Landscape.h"
#include "Content/Weapons/PropTemplates.h"
#include "Content/Yard/Yard.h"
#include "Content/Yard/YardLayout.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Runtime/Data/Configs/MapAreaConfig.h"
#include "Runtime/Gameplay/Map/MapController.h"

namespace fenceline {
namespace {

struct MapLayout {
    static constexpr std::string_view FOLDER = "locations";

    Bounds CameraBounds;
    MapAreaConfig Areas;
    NavMeshSurface::Authored Navigation;
    std::vector<PropPlacement> Props;
    YardLayout Yard;
    BattlefieldLayout Battlefield;
};
BOOST_DESCRIBE_STRUCT(MapLayout, (), (CameraBounds, Areas, Navigation, Props, Yard, Battlefield))

/// The ground of the stations and the props, with room to walk round them.
std::vector<Clearing> Clearings(const MapLayout& layout) {
    const auto level = [](const Vector3& at) { return Vector2{at.x, at.z}; };
    std::vector<Clearing> clearings;
    clearings.reserve(layout.Yard.Zones.size() + layout.Yard.Mines.size() + layout.Props.size());
    for (const YardLayout::Zone& zone : layout.Yard.Zones)
        clearings.push_back({level(zone.At - RIGHT), level(zone.At + RIGHT), 1.6f});
    for (const YardLayout::Mine& mine : layout.Yard.Mines)
        clearings.push_back({.at = level(mine.At), .room = 2});
    for (const PropPlacement& prop : layout.Props)
        clearings.push_back({.at = prop.at});
    return clearings;
}

MapController& BuildMap(SceneObject& root, const MapLayout& layout, const Landscape& landscape) {
    BuildLandscape(root, landscape, Clearings(layout));
    for (const PropPlacement& prop : layout.Props)
        AddProp(root, prop);
    root.AddComponent<NavMeshSurface>(layout.Navigation);
    BuildYard(root, layout.Yard);
    BuildBattlefield(root, layout.Battlefield);
    return root.AddComponent<MapController>({.mapBounds = layout.CameraBounds, .mepAreas = &layout.Areas});
}

} // namespace

Template<MapController> LoadMapTemplate(const std::string& locationFolder) {
    const auto& layout = Assets::Get<MapLayout>(locationFolder + "/map");
    const auto& landscape = Assets::Get<Landscape>(locationFolder + "/landscape");
    return [&](SceneObject& root) -> MapController& { return BuildMap(root, layout, landscape); };
}

} // namespace fenceline
