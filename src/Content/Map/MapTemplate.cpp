/*
 * Builds a whole location from two authored assets, the map and the landscape. Loading fetches
 * both and returns a template that refers to them. Running it starts the music, puts scenery,
 * props, navigation, yard and battlefield under one root, and ends with the map's controller. The
 * ground of zones, mines and props goes to the landscape as clearings, so that scattered pieces
 * keep off it.
 */
#include "Content/Map/MapTemplate.h"

#include "Content/Map/Battlefield.h"
#include "Content/Map/Landscape.h"
#include "Content/Weapons/PropTemplates.h"
#include "Content/Yard/Yard.h"
#include "Content/Yard/YardLayout.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Data/Configs/AudioConfig.h"
#include "Runtime/Data/Configs/ConfigRules.h"
#include "Runtime/Data/Configs/MapAreaConfig.h"
#include "Runtime/Gameplay/Map/MapController.h"
#include "Runtime/Services/Audio/AudioManager.h"

namespace fenceline {
namespace {

struct MapLayout {
    static constexpr std::string_view FOLDER = "locations";

    SoundSetting Music; ///< Looped by the game scene's music source while the map stands.
    Bounds CameraBounds;
    MapAreaConfig Areas;
    NavMeshSurface::Authored Navigation;
    std::vector<PropPlacement> Props;
    YardLayout Yard;
    BattlefieldLayout Battlefield;

    // `PlayTune` follows the clip without a test, so a layout that has none is refused here.
    void Check(const JsonNode& node) const { Present(node, "Music", Music.Clip != nullptr); }
};
BOOST_DESCRIBE_STRUCT(MapLayout, (), (Music, CameraBounds, Areas, Navigation, Props, Yard, Battlefield))

/// The ground of the stations and the props, with room to walk round them.
std::vector<Clearing> Clearings(const MapLayout& layout) {
    // Drops the height: a clearing is flat, and its y holds the map's z.
    const auto level = [](const Vector3& at) { return Vector2{at.x, at.z}; };
    std::vector<Clearing> clearings;
    clearings.reserve(layout.Yard.Zones.size() + layout.Yard.Mines.size() + layout.Props.size());
    // A line instead of a point, since a zone is wider than it is deep: one at x = 4 takes the
    // line from 3 to 5, and 1.6 all round it.
    for (const YardLayout::Zone& zone : layout.Yard.Zones)
        clearings.push_back({level(zone.At - RIGHT), level(zone.At + RIGHT), 1.6f});
    for (const YardLayout::Mine& mine : layout.Yard.Mines)
        clearings.push_back({.at = level(mine.At), .room = 2});
    for (const PropPlacement& prop : layout.Props)
        clearings.push_back({.at = prop.at});
    return clearings;
}

/// A map built outside the game scene, to be looked at, is silent.
void PlayTune(const SceneObject& root, const SoundSetting& tune) {
    const AudioManager* audio = root.GetScene().Find<AudioManager>();
    if (!audio)
        return;
    AudioSource& music = audio->BackgroundAudioSource();
    music.SetClip(*tune.Clip, tune.Volume);
    music.SetPitch(tune.Pitch);
    music.Play();
}

MapController& BuildMap(SceneObject& root, const MapLayout& layout, const Landscape& landscape) {
    PlayTune(root, layout.Music);
    BuildLandscape(root, landscape, Clearings(layout));
    for (const PropPlacement& prop : layout.Props)
        AddProp(root, prop);
    root.AddComponent<NavMeshSurface>(layout.Navigation);
    BuildYard(root, layout.Yard);
    BuildBattlefield(root, layout.Battlefield);
    // The controller is given a pointer into the layout, so the layout has to last as long as the
    // map.
    return root.AddComponent<MapController>({.mapBounds = layout.CameraBounds, .mepAreas = &layout.Areas});
}

} // namespace

Template<MapController> LoadMapTemplate(const std::string& locationFolder) {
    const auto& layout = Assets::Get<MapLayout>(locationFolder + "/map");
    const auto& landscape = Assets::Get<Landscape>(locationFolder + "/landscape");
    // Both names are references already, so the lambda is bound to the assets and not to this
    // function's locals. The assets have to stay loaded while the template is in use.
    return [&](SceneObject& root) -> MapController& { return BuildMap(root, layout, landscape); };
}

const SoundSetting& LocationTune(const std::string& locationFolder) {
    return Assets::Get<MapLayout>(locationFolder + "/map").Music;
}

} // namespace fenceline
