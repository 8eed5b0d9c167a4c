/*
 * Covers models from their JSON text to the finished mesh, icon and joint poses. Parse reads an
 * asset from a string under a fixed file name, so error messages can be searched for that name and
 * for the path of the faulty entry. Solids are judged by their signed volume, and the files
 * shipped with the game are loaded one by one. The joint test needs a running engine and counts
 * how often a pose is evaluated.
 */
#include "Engine/Rendering/Meshes/Mesh.h"
#include "Engine/Rendering/ModelIcon.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Support/EngineTest.h"

namespace fenceline {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
std::unique_ptr<T> Parse(std::string_view text) {
    auto asset = std::make_unique<T>();
    ReadJson(JsonNode::Parse(text, "bad.json"), *asset);
    return asset;
}

/// Comes out right only if the surface is closed and every triangle faces outwards.
float Volume(const Mesh::Piece& piece) {
    float volume = 0;
    for (const glm::uvec3& triangle : piece.triangles) {
        // For a closed surface the sum does not depend on the origin. Moving the corners away from
        // it makes a missing face change the result, where a face through the origin would add
        // nothing.
        const auto corner = [&](int i) { return piece.vertices[triangle[i]].position + Vector3{3, 5, 7}; };
        // Signed volume of the tetrahedron between the triangle and the origin; a triangle wound
        // the wrong way is subtracted instead of added.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Sizes default to 1, so the cylinder has radius 0.5 and height 2: PI / 4 * 2 = PI / 2. The
    // capsule is a cylinder of height 1, PI / 4, plus two half spheres, PI / 6.
    const std::pair<std::string_view, float> cases[] = {
        {R"("shape": "box", "size": [1, 2, 3], "bevel": 0)", 6},
        {R"("shape": "box", "bevel": 0.03)", 1},
        {R"("shape": "box", "bevel": 0, "taper": 0)", 1.0f / 3},
        {R"("shape": "cylinder", "from": [0, 2, 0], "to": [0, 0, 0], "bevel": 0.02)", PI / 2},
        {R"("shape": "cone")", PI / 12},
        {R"("shape": "sphere", "size": [1, 2, 1], "faceted": true)", PI / 3},
        {R"("shape": "dome")", PI / 6},
        {R"("shape": "capsule", "size": [1, 2, 1])", PI / 4 + PI / 6},
        {R"("shape": "wedge", "bevel": 0.01)", 0.5f},
        {R"("shape": "roof", "bevel": 0)", 0.5f},
        {R"("shape": "extrude", "depth": 1, "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])", 3},
        {R"("shape": "lathe", "points": [[0, 0], [1, 0], [1, 1], [0, 1]])", PI},
    };
    for (const auto& [part, volume] : cases) {
        // Mirroring gives a second piece with its x reversed, which would turn its triangles
        // inside out unless their winding were reversed too. The 48 sides keep round shapes within
        // the two percent allowed below.
        const auto model = Parse<Model>(fmt::format(R"({{"parts": [{{{}, "sides": 48, "mirror": "x"}}]}})", part));
        ASSERT_EQ(model->GetMesh().pieces.size(), 2u);
        for (const Mesh::Piece& piece : model->GetMesh().pieces)
            EXPECT_NEAR(Volume(piece), volume, volume * 0.02f) << part;
    }
}

TEST(Model, MistakesNameTheFileAndThePlace) {
    // Each text holds one mistake, paired with the path its message must contain. The nested
    // repeats are modest one by one but multiply to 200 * 200 = 40000 boxes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"parts": [{"shape": "box"}, {"shape": "cube"}]})", "parts[1].shape"},
        {R"({"parts": [{"shape": "box", "color": "plaid"}]})", "parts[0].color"},
        {R"({"parts": [{"parts": [{"shape": "box", "sise": 1}]}]})", "parts[0].parts[0].sise"},
        {R"({"parts": [{"shape": "box", "joint": "tail"}]})", "parts[0].joint"},
        {R"({"parts": [{"shape": "sphere", "size": [0, 1, 1]}]})", "parts[0].size"},
        {R"({"parts": [{"shape": "lathe"}]})", "parts[0]"},
        {R"({"parts": [{"model": "no/such"}]})", "parts[0].model"},
        {R"({"parts": [{"parts": [{"shape": "box", "repeat": {"count": 200}}], "repeat": {"count": 200}}]})", "repeat"},
        {R"({"joints": [{"name": "hand", "parent": "arm"}, {"name": "arm"}]})", "joints[0].parent"},
    };
    for (const auto& [text, place] : cases)
        EXPECT_THAT([&] { Parse<Model>(text); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("bad.json"), HasSubstr(place))));

    EXPECT_THAT([] { Parse<ParticleEffect>(R"({"emitters": [{"burst": 1, "fade": []}]})"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("bad.json"), HasSubstr("emitters[0].fade"))));
}

// Names come from listing the folders, so a newly added file is covered without touching this
// test. A model with a broken vertex position would give bounds of no finite size.
TEST(Model, EveryShippedModelEffectAndSkinLoads) {
    for (const std::string& name : Assets::List(Model::FOLDER))
        EXPECT_TRUE(std::isfinite(glm::length(Assets::Get<Model>(name).GetBounds().Size()))) << name;
    for (const std::string& name : Assets::List(ParticleEffect::FOLDER))
        EXPECT_FALSE(Assets::Get<ParticleEffect>(name).emitters.empty()) << name;
    for (const std::string& name : Assets::List(Skin::FOLDER))
        EXPECT_NO_THROW(Assets::Get<Skin>(name)) << name;
}

TEST(Model, IconHasTheModelInsideAnOutlineOnAClearGround) {
    const Bitmap icon = RenderModelIcon(*Parse<Model>(R"({"parts": [{"shape": "sphere", "color": "#ff0000"}]})"), 128);
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_GT(icon.At(64, 64).r, 180);
    int edge = 0;
    // Walks in from the left to the first fully opaque pixel, past the clear ground and any
    // half-covered rim. That pixel must belong to the dark outline and not to the red sphere.
    while (icon.At(edge, 64).a < 255)
        ++edge;
    EXPECT_LT(icon.At(edge, 64).r, 80);
}

using Joints = EngineTest;

TEST_F(Joints, PoseIsWorkedOutOnlyWhenAskedForAndCarriesDescendants) {
    struct Lift final : IPoseSource {
        void Evaluate(std::span<JointPose> pose) const override {
            ++evaluations;
            // Raising this joint lifts both hands, so index 1 is the body, from which both arms
            // hang.
            pose[1].position.y += 1;
        }
        mutable int evaluations = 0;
    } lift;
    // Positions are given in the model's space, not relative to the parent: handL rests at x -2,
    // not -3. Mirroring creates the matching R joints at the opposite x.
    const auto model = Parse<Model>(R"({"joints": [
        {"name": "body", "at": [0, 1, 0]},
        {"name": "armL", "parent": "body", "at": [-1, 1, 0], "mirror": "x"},
        {"name": "handL", "parent": "armL", "at": [-2, 1, 0], "mirror": "x"}]})");
    auto& renderer = SceneObject::Create("Doll").AddComponent<ModelRenderer>({model.get()});
    const auto placeOf = [&](std::string_view joint) {
        return Vector3{renderer.JointToWorld(model->JointIndex(joint))[3]};
    };

    renderer.SetPoseSource(&lift);
    Step(3);
    EXPECT_EQ(lift.evaluations, 0);
    EXPECT_THAT(placeOf("handR"), IsNear(Vector3(2, 2, 0), 1e-5f));
    EXPECT_THAT(placeOf("handL"), IsNear(Vector3(-2, 2, 0), 1e-5f));
    // Two questions about the same pose cost one evaluation, and the three steps before them cost
    // none.
    EXPECT_EQ(lift.evaluations, 1);

    renderer.DriveJoint("armR").SetLocalRotation(AngleAxis(-90, UP));
    // The hand lies 1 beyond the arm along x, and the quarter turn swings that to z. Its height is
    // back at 1, so the source's lift no longer shows once the arm is driven.
    EXPECT_THAT(placeOf("handR"), IsNear(Vector3(1, 1, 1), 1e-5f));
}

} // namespace
} // namespace fenceline
