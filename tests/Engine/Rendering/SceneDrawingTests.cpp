/*
 * Renders a whole scene of animated character, particles and interface together, and judges it by
 * counting pixels instead of comparing with a stored picture. The constructor sets the scene up,
 * Draw steps the engine and returns the captured frame, and Count and Changed measure a rectangle
 * given in canvas units. The counts are loose lower or upper limits, so small changes in the
 * artwork do not break the test. Differences between two frames show movement, and a frame without
 * the miner shows that he was there.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTest.h"

#include <cstdlib>

namespace fenceline {
namespace {

constexpr Color GRASS = Color::Hex(0x8fce5a);
constexpr Color COIN = Color::Hex(0xffd23c);

/// Everything the renderer draws at once, from the game's angle: a jogging miner, a fire beside him, and a panel
/// with a price on it. Set FENCELINE_PICTURES to a folder to keep what was drawn.
class SceneDrawingTest : public EngineTest {
protected:
    SceneDrawingTest() {
        window.PumpEvents();
        camera.GetTransform().SetPose({0, 1, 0}, AngleAxis(50, RIGHT));
        camera.Object().AddComponent<Lighting>({.background = GRASS});

        SceneObject& miner = SceneObject::Create("Miner");
        miner.AddComponent<ModelRenderer>("characters/miner");
        miner.GetTransform().SetRotation(AngleAxis(155, UP));
        animator = &miner.AddComponent<Animator>(Assets::Get<AnimatorController>("human"));
        animator->SetFloat("NORM_SPEED_PRM", 0.5f);

        SceneObject& fire = SceneObject::Create("Fire");
        fire.GetTransform().SetPosition({1.8f, 0, 0.5f});
        fire.AddComponent<ParticleSystem>("fire", true);

        RectTransform& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().GetRect();
        // The panel is 800 wide around the canvas's middle at 540 and starts 150 above the bottom,
        // so it covers x 140 to 940 and y 150 to 450. The margin of 60 leaves the text x 200 to
        // 880 and y 210 to 390.
        RectTransform& panel = canvas.AddChild("Panel", Placement::At(Anchor::BOTTOM, {800, 300}, {0, 150}));
        panel.Object().AddComponent<Image>({.sprite = &Assets::Get<Sprite>("ui/panel")});
        panel.AddChild("Price", Placement::Fill(Edges::All(60)))
            .Object()
            .AddComponent<Text>({.text = "Buy 1250<sprite=0>", .size = 120, .outline = 12});
    }

    Bitmap Draw(const char* name) {
        Step();
        renderer.Draw();
        Bitmap picture = window.Capture();
        // Saving is optional; without the variable the picture is still returned and the test
        // writes no file.
        if (const char* folder = std::getenv("FENCELINE_PICTURES"))
            picture.SavePng(std::filesystem::path{folder} / fmt::format("{}.png", name));
        return picture;
    }

    /// How many pixels of the rectangle, in canvas units, are near the colour.
    static int Count(const Bitmap& picture, const Rect& area, const Color& color, float near = 0.12f) {
        // Canvas y grows upwards and window y downwards, so the top left pixel comes from the
        // smallest x and the largest y.
        const glm::ivec2 from{Screen::Get().ToWindow({area.min.x, area.max.y})};
        const glm::ivec2 to{Screen::Get().ToWindow({area.max.x, area.min.y})};
        int count = 0;
        // Clamping to the picture lets a rectangle hang over the edge without reading outside the
        // bitmap.
        for (int y = std::max(from.y, 0); y < std::min(to.y, picture.size.y); ++y)
            for (int x = std::max(from.x, 0); x < std::min(to.x, picture.size.x); ++x)
                count += glm::distance(Vector3{picture.At(x, y)} / 255.0f, Vector3{color.r, color.g, color.b}) < near;
        return count;
    }

    /// The pixels that differ between two pictures in the rectangle.
    static int Changed(const Bitmap& before, const Bitmap& after, const Rect& area) {
        // Unlike Count, the loops below are not clamped: the rectangle must lie within both
        // pictures. Colours are compared here on the scale of 0 to 255, not 0 to 1.
        const glm::ivec2 from{Screen::Get().ToWindow({area.min.x, area.max.y})};
        const glm::ivec2 to{Screen::Get().ToWindow({area.max.x, area.min.y})};
        int count = 0;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                count += glm::distance(Vector3{before.At(x, y)}, Vector3{after.At(x, y)}) > 20;
        return count;
    }

    // Half the canvas size each way, so a pixel is 2 canvas units wide; the 300 by 500 rectangle
    // around the miner holds 150 * 250 = 37500 pixels.
    Window window{{.size{540, 960}, .isOffscreen = true}};
    Renderer renderer{Smoothing::Finest};
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>({.orthographicSize = 4});
    Animator* animator = nullptr;
};

TEST_F(SceneDrawingTest, AJoggingCharacterFireAndAPanelWithAPriceAreAllDrawn) {
    // Gives the fire time to fill with particles before the first picture.
    Play(1);
    const Bitmap first = Draw("scene-1");
    Play(0.2f);
    const Bitmap second = Draw("scene-2");

    const Vector2 miner = camera.WorldToScreen(UP);
    const Rect aroundMiner{miner - Vector2{150, 250}, miner + Vector2{150, 250}};
    EXPECT_GT(Changed(first, second, aroundMiner), 200) << "he jogs on the spot";

    const Vector2 fire = camera.WorldToScreen({1.8f, 1, 0.5f});
    const Rect aroundFire{fire - Vector2{120, 160}, fire + Vector2{120, 160}};
    EXPECT_GT(Count(first, aroundFire, Color::Hex(0xff8a1e), 0.3f), 50) << "the fire burns";

    // The text's area with 20 units to spare on all sides, still well inside the panel, so grass
    // showing here would mean the panel is missing.
    const Rect price{{180, 190}, {900, 410}};
    EXPECT_GT(Count(first, price, BLACK, 0.2f), 500) << "the text's outline";
    EXPECT_GT(Count(first, price, COIN), 100) << "the coin in the text";
    EXPECT_LT(Count(first, price, GRASS, 0.05f), 100) << "the panel covers the ground";

    // The animator sits on the miner's object, so this hides his model and shadow together. Far
    // more pixels must change than between two frames of his jog.
    animator->Object().SetActive(false);
    EXPECT_GT(Changed(second, Draw("scene-without-miner"), aroundMiner), 1500) << "he was drawn, with his shadow";
}

} // namespace
} // namespace fenceline
