/*
 * Builds landscapes under a bare map object and checks the outcome. One test reads the placed
 * items back from the scenery and measures each rock's distance from road and station; the other
 * plays a second of time and compares joint positions before and after.
 */
#include "Content/Map/Landscape.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

class LandscapeTest : public EngineTest {
protected:
    static const Model* Named(std::string_view name) { return &Assets::Get<Model>(name); }

    SceneObject& Build(const Landscape& landscape, std::vector<Clearing> taken = {}) {
        SceneObject& map = SceneObject::Create("Map");
        BuildLandscape(map, landscape, std::move(taken));
        return map.GetChild("Landscape");
    }
};

TEST_F(LandscapeTest, AScatterKeepsOffPathsAndStationsAndLeavesTheGamesNumbersAlone) {
    const Model* rock = Named("scenery/rock");
    const Landscape landscape{
        .ground = Named("ground/camp"),
        .scatters = {{.models = {rock}, .x = {0, 8}, .z = {-14, 0}, .scale = {1, 1}, .count = 500, .mirror = true}}};
    const Clearing station{{3, -12}, Vector2{5, -12}, 1.5f};
    // A copy of the generator's state, so it must be taken before the build: a single draw from
    // the shared one would make the last check differ.
    RandomGenerator untouched = Random();

    int left = 0, right = 0;
    for (const Scenery::Item& item : Build(landscape, {station}).GetComponent<Scenery>().Items()) {
        if (item.model != rock)
            continue;
        // The vector's y holds the world's z.
        const Vector2 at{item.toWorld[3].x, item.toWorld[3].z};
        ++(at.x < 0 ? left : right);
        EXPECT_GT(std::abs(at.y + 4), 1.6f) << "on the road";
        // Clamping x gives the nearest point of the station's line: a rock at (7, -12) is measured
        // from (5, -12), 2 away.
        EXPECT_GT(glm::distance(at, {std::clamp(at.x, 3.0f, 5.0f), -12}), station.room) << "on the station";
    }
    // Also fails if hardly any rocks were placed, when the loop would check nothing.
    EXPECT_GT(std::min(left, right), 30);
    EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

TEST_F(LandscapeTest, TheBigWheelCarriesItsCabinsRoundUpright) {
    Decoration wheel;
    wheel.model = Named("scenery/fair/big_wheel");
    wheel.spin = Vector3{0, 0, 180};
    const auto& renderer = Build({.decorations = {wheel}}).GetChild("Decoration").GetComponent<ModelRenderer>();
    const auto cabin = [&](std::string_view name) { return renderer.JointToWorld(wheel.model->JointIndex(name)); };
    const Vector3 bottom = cabin("cabin4")[3];

    Play(1);
    // Half a turn in one second brings cabin1 to where cabin4 began.
    EXPECT_LT(glm::distance(Vector3{cabin("cabin1")[3]}, bottom), 0.2f);
    EXPECT_NEAR(cabin("cabin1")[1].y, 1, 0.001f);
}

} // namespace

} // namespace fenceline
