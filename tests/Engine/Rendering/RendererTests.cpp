/*
 * Draws small scenes into an offscreen window and checks the colours of single pixels, once for
 * each smoothing mode. Draw steps the engine, renders and captures the picture; Seen and
 * SeenOnCanvas then look up a point on the ground or on the canvas in that picture. They read the
 * latest capture, so a change to the scene shows after another Draw. The camera looks straight
 * down without perspective, so height does not shift where a thing appears.
 */
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleEffect.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/Vignette.h"
#include "Support/EngineTest.h"

namespace fenceline {

// Found by argument lookup, so it stands beside the enumeration's namespace rather than in the unnamed one.
const char* NameOf(Smoothing smoothing) { return smoothing == Smoothing::Fast ? "Fast" : "Finest"; }
// GoogleTest calls this hook to print the parameter in messages, instead of its raw bytes.
void PrintTo(Smoothing smoothing, std::ostream* out) { *out << NameOf(smoothing); }

namespace {

template <class T>
void Parse(std::string_view text, T& asset) {
    ReadJson(JsonNode::Parse(text, "test"), asset);
}

// Allows a distance of 0.04 in colour space, about 10 steps of 255, for rounding and blending.
MATCHER_P(Is, color, "") { return glm::distance(arg, Vector3(color.r, color.g, color.b)) < 0.04f; }

constexpr Color GROUND = Color::Hex(0x808080);
constexpr Color RED = Color::Hex(0xff0000);
constexpr Color BLUE = Color::Hex(0x0000ff);

/// Looks down on grey ground, through a window wide enough to have bars.
class RendererTest : public EngineTest, public testing::WithParamInterface<Smoothing> {
protected:
    RendererTest() {
        window.PumpEvents();
        camera.GetTransform().SetPose({0, 20, 0}, AngleAxis(90, RIGHT));
        // The sun stands 45 degrees up on the negative x side, so a shadow is as long as its
        // caster is high and falls towards positive x.
        camera.Object().AddComponent<Lighting>({.toSun{-1, 1, 0}, .background = GROUND});
    }

    void Draw() {
        Step();
        renderer.Draw();
        // The picture is taken before Present, while the frame just drawn is still the one to be
        // read.
        picture = window.Capture();
        window.Present();
    }

    Vector3 SeenOnCanvas(Vector2 point) const {
        const glm::ivec2 pixel{Screen::Get().ToWindow(point)};
        return Vector3{picture.At(pixel.x, pixel.y)} / 255.0f;
    }
    Vector3 Seen(float x, float z) const { return SeenOnCanvas(camera.WorldToScreen({x, 0, z})); }

    // At a height of 320 the 1080 by 1920 canvas is 180 pixels wide, which leaves a bar of 60 on
    // both sides. Canvas x -50 therefore falls in the left bar.
    Window window{{.size{300, 320}, .isOffscreen = true}};
    Renderer renderer{GetParam()};
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>({.orthographicSize = 6});
    Bitmap picture;
};

TEST_P(RendererTest, DrawsAJointedModelWithItsOwnColoursAndShadow) {
    Model model;
    Parse(R"({"joints": [{"name": "arm"}], "parts": [
        {"shape": "disc", "size": 2, "at": [0, 0, -3], "color": "#ffffff"},
        {"shape": "box", "size": [1, 2, 1], "at": [0, 1, 0], "color": "red", "glow": true},
        {"shape": "box", "at": [0, 0.5, 3], "color": "#0000ff", "glow": true, "joint": "arm"}]})",
          model);
    Skin skin;
    Parse(R"({"red": "#ff0000"})", skin);
    auto& doll = SceneObject::Create("Doll").AddComponent<ModelRenderer>({&model, &skin});
    Draw();
    EXPECT_THAT(Seen(0, 0), Is(RED));
    EXPECT_THAT(Seen(0, 3), Is(BLUE));
    EXPECT_THAT(Seen(0, -3), Is(WHITE));
    EXPECT_THAT(Seen(-1.1f, 0), Is(GROUND));
    // The red box is 2 high and ends at x 0.5, so its shadow covers the ground from there to 2.5,
    // while x -1.1 stays lit.
    EXPECT_LT(Seen(1.1f, 0).r, GROUND.r - 0.08f) << "the shadow falls away from the sun";
    EXPECT_THAT(SeenOnCanvas({-50, 700}), Is(BLACK)) << "a bar";

    doll.DriveJoint("arm").SetLocalRotation(AngleAxis(-90, UP));
    doll.SetEmission({0, 1, 0, 1});
    Draw();
    // The quarter turn about the arm's origin carries the box from z 3 to x -3, and the green
    // emission added to its blue gives cyan.
    EXPECT_THAT(Seen(-3, 0), Is(Color::Hex(0x00ffff)));

    doll.SetEnabled(false);
    camera.Object().AddComponent<Vignette>({RED}).SetIntensity(0.5f);
    Draw();
    EXPECT_THAT(Seen(0, 0), Is(GROUND));
    EXPECT_GT(SeenOnCanvas({10, 10}).r, 0.85f);
}

TEST_P(RendererTest, ParticlesFlyWhetherOrNotEarlierFramesWereDrawn) {
    ParticleEffect inWorld, onScreen;
    Parse(R"({"emitters": [{"burst": 1, "life": 2, "direction": [0, 0, 1], "speed": 3, "colors": ["#ff0000"]}]})",
          inWorld);
    Parse(R"({"onScreen": true, "emitters": [{"rate": 10, "life": 0.5, "size": 100, "colors": ["#0000ff"]}]})",
          onScreen);
    SceneObject::Create("Spark").AddComponent<ParticleSystem>({&inWorld, true});
    auto& fountain = SceneObject::Create("Fountain").AddComponent<ParticleSystem>({&onScreen, true});
    fountain.GetTransform().SetPosition({200, 300, 0});

    // A whole second passes without a picture. At speed 3 the spark must still be at z 3, so its
    // flight cannot depend on being drawn.
    Play(1);
    Draw();
    EXPECT_THAT(Seen(0, 3), Is(RED));
    EXPECT_THAT(Seen(0, 0), Is(GROUND));
    EXPECT_THAT(SeenOnCanvas({200, 300}), Is(BLUE));

    fountain.Stop();
    Draw();
    EXPECT_THAT(SeenOnCanvas({200, 300}), Is(BLUE)) << "those in the air fly on";
    // Particles live 0.5 seconds, so 0.6 after stopping the last one is gone.
    Play(0.6f);
    Draw();
    EXPECT_THAT(SeenOnCanvas({200, 300}), Is(GROUND));
}

TEST_P(RendererTest, TrailFollowsItsObjectAndIsGoneWhenItIsReused) {
    SceneObject& bullet = SceneObject::Create("Bullet");
    bullet.AddComponent<TrailRenderer>({.time = 1, .width = 0.6f, .headColor = RED, .tailColor = RED});
    for (const float z : {-2.0f, 0.0f, 2.0f}) {
        bullet.GetTransform().SetPosition({0, 1, z});
        Draw();
    }
    // This spot lies between two places where the bullet was drawn, so the trail must join them.
    EXPECT_THAT(Seen(0, -1), Is(RED));

    // Switching off and on is how an object is reused; the old trail must not reappear with it.
    bullet.SetActive(false);
    bullet.SetActive(true);
    Draw();
    EXPECT_THAT(Seen(0, -1), Is(GROUND));
}

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values(Smoothing::Fast, Smoothing::Finest),
                         [](const auto& run) { return NameOf(run.param); });

} // namespace
} // namespace fenceline
