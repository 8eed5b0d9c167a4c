/*
 * Draws interface scenes into an offscreen window and compares the captured pixels with expected
 * colours, then checks how sprites are loaded, turned grey and rasterized. A drawing test builds
 * its elements, calls Draw, and asks Shows or Count about the picture that Draw stored, so a
 * change made after Draw goes unnoticed. Points and boxes are in units of the 1080 by 1920 canvas,
 * counted from the bottom left.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Core/ScopeGuard.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/InverseMask.h"
#include "Engine/UI/Text.h"
#include "InterfaceTest.h"

#include <fstream>

namespace fenceline {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color RED = Color::Hex(0xff0000);
constexpr Color BLUE = Color::Hex(0x0000ff);

/// White with a red frame 20 thick.
const Sprite FRAMED{.name = "framed",
                    .size = {100, 100},
                    .border = Edges::All(30),
                    .svg = R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#f00"/>
                              <rect x="20" y="20" width="60" height="60" fill="#fff"/></svg>)"};

/// Draws on a blue screen.
class DrawingTest : public InterfaceTest {
protected:
    DrawingTest() { backdrop.AddComponent<Image>({.color = BLUE}); }

    // The capture comes last because Shows and Count read that copy and not the window.
    void Draw() {
        window.PumpEvents();
        Step();
        renderer.Draw();
        _picture = window.Capture();
    }

    bool Shows(Vector2 point, const Color& color) const {
        const glm::ivec2 at{Screen::Get().ToWindow(point)};
        // Channels are scaled to 0..1 and compared by distance, so one channel alone may be off by
        // about 25 of 255. That leaves room for rounding in blended colours.
        return glm::distance(Vector3{_picture.At(at.x, at.y)} / 255.0f, Vector3{color.r, color.g, color.b}) < 0.1f;
    }

    // Looks at the middle of each 2 by 2 square of canvas units and returns the number of matches,
    // not an area. A strip 110 wide and 2 high gives 55 samples in one row.
    int Count(const Rect& area, const Color& color) const {
        int count = 0;
        const glm::ivec2 pixels{area.Size() / 2.0f};
        for (int y = 0; y < pixels.y; ++y)
            for (int x = 0; x < pixels.x; ++x)
                count += Shows(area.min + Vector2{x, y} * 2.0f + 1.0f, color);
        return count;
    }

    static SceneObject& AddImage(RectTransform& parent, const Rect& box, Image::Authored image) {
        return AddBox(parent, box).Object().AddComponent<Image>(image).Object();
    }

    Window window{{.isOffscreen = true}};
    Renderer renderer;
    SceneObject& backdrop = screen.AddChild("Backdrop").Object();

private:
    Bitmap _picture;
};

TEST_F(DrawingTest, APanelWithOutlinedTextAndAnInlineSprite) {
    const Rect box{{100, 1000}, {900, 1300}};
    AddImage(screen, box, {.sprite = &FRAMED});
    const Rect label{{300, 1050}, {700, 1250}};
    AddBox(screen, label)
        .Object()
        .AddComponent<Text>({.text = "Buy 1250<sprite=0>", .size = 150, .color = BLUE, .outline = 15});
    Draw();

    // The box is 800 wide and the sprite 100. Sliced by its border, the frame stays 20 thick and
    // covers x from 100 to 120, which is the samples at 101, 103 and so on to 119: ten. Stretched
    // with the whole picture it would be 160 thick and give 50.
    EXPECT_EQ(Count({{90, 1100}, {200, 1102}}, RED), 10) << "the border keeps its thickness, and is sharp";
    EXPECT_GT(Count(label, BLUE), 500);
    EXPECT_GT(Count(label, BLACK), 500);
    EXPECT_GT(Count({{600, 1050}, {700, 1250}}, Color::Hex(0xffd23c)), 50);
    EXPECT_EQ(Count(box, BLACK), Count(label, BLACK)) << "the text shrinks into its rectangle";
}

TEST_F(DrawingTest, FillsClipsFadesAndCutOuts) {
    // 0.625 of a turn is 225 degrees, swept clockwise from the top. Around the centre (100, 100),
    // the point (80, 20) lies at about 194 degrees and is filled, while (20, 80) lies at about 256
    // and is not.
    AddImage(screen, {{0, 0}, {200, 200}}, {.fill = ImageFill::Radial, .fillAmount = 0.625f});
    AddImage(screen, {{200, 0}, {400, 200}}, {.fill = ImageFill::Vertical, .fillAmount = 0.25f});
    RectTransform& clip = AddBox(screen, {{400, 0}, {500, 200}});
    clip.SetClipsChildren(true);
    AddImage(clip, {{0, 0}, {200, 200}}, {});
    AddImage(screen, {{600, 0}, {800, 200}}, {.color = RED}).AddComponent<CanvasGroup>({.alpha = 0.5f});
    auto& mask = AddImage(screen, {{0, 400}, {400, 800}}, {.color = BLACK}).AddComponent<InverseMask>();
    // The hole is a circle of radius 100 around (200, 600) on the screen. (110, 600) is 90 from
    // its centre and shows the backdrop; (110, 510) is about 127 away, inside the hole's box but
    // outside the circle, and stays black.
    AddBox(mask.GetRect(), {{100, 100}, {300, 300}}).Object().AddComponent<CutOut>({.cornerRadius = CutOut::ROUND});
    AddImage(screen, {{190, 590}, {210, 610}}, {.color = RED});
    // The offset counts in tiles of 100. Half a tile of shift puts a red seam at x 150, where the
    // middle of a tile would otherwise be, and a white middle at x 200.
    AddImage(screen, {{0, 1000}, {400, 1100}}, {.sprite = &FRAMED, .fit = ImageFit::Tile})
        .GetComponent<Image>()
        .SetTextureOffset({-3.5f, 0});
    Draw();

    const std::pair<Vector2, Color> expected[] = {
        {{150, 150}, WHITE}, {{80, 20}, WHITE},    {{20, 80}, BLUE},    {{50, 150}, BLUE},
        {{300, 40}, WHITE},  {{300, 60}, BLUE},    {{490, 100}, WHITE}, {{510, 100}, BLUE},
        {{110, 600}, BLUE},  {{110, 510}, BLACK},  {{200, 600}, RED},   {{700, 100}, Color::Hex(0x800080)},
        {{150, 1050}, RED},  {{200, 1050}, WHITE}, {{410, 1050}, BLUE},
    };
    for (const auto& [point, color] : expected)
        EXPECT_TRUE(Shows(point, color)) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, ACanvasInTheWorldFacesTheCamera) {
    // The screen's canvas is drawn over signs in the world, so a visible backdrop would hide this
    // one.
    backdrop.SetActive(false);
    const Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPose({0, 20, -20}, FromEuler({50, 0, 0}));
    RectTransform& sign = AddCanvas({.space = CanvasSpace::World});
    sign.GetTransform().SetPosition({2, 1, 3});
    sign.GetTransform().SetLocalScale(0.01f);
    sign.AddChild("Face", Placement::Centered({200, 200})).Object().AddComponent<Image>({.color = RED});
    Draw();

    const Vector2 center{camera.WorldToScreen({2, 1, 3})};
    // The searched square holds 100 by 100 samples and the sign fills 80 by 80 of them. The camera
    // looks down by 50 degrees, so a sign left upright would look lower than it is wide and give
    // fewer.
    EXPECT_EQ(Count({center - 100.0f, center + 100.0f}, RED), 80 * 80);
}

// Over the screen's canvas, a plain sign and one among the overlays, a canvas on top, and a canvas held in a faded
// group: each strip of the screen shows which of them is drawn over which.
TEST_F(DrawingTest, CanvasesAreDrawnInTheirOwnOrderWhereverTheyStand) {
    backdrop.GetComponent<Image>().SetColor(WHITE);
    const Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPose({0, 20, -20}, FromEuler({50, 0, 0}));
    const auto addSign = [](Canvas::Authored authored, const Vector3& at, Color color) {
        RectTransform& sign = AddCanvas(authored);
        sign.GetTransform().SetPosition(at);
        sign.GetTransform().SetLocalScale(0.01f);
        sign.AddChild("Face", Placement::Centered({200, 200})).Object().AddComponent<Image>({.color = color});
    };
    addSign({.space = CanvasSpace::World}, {-4, 1, 3}, RED);
    addSign({.space = CanvasSpace::World, .sortOrder = 1, .isAmongOverlays = true}, {4, 1, 3}, RED);
    const Vector2 plain{camera.WorldToScreen({-4, 1, 3})};
    const Vector2 among{camera.WorldToScreen({4, 1, 3})};
    // Over the top half of each sign.
    AddImage(AddCanvas({.sortOrder = 2}), {{0, among.y + 10}, {1080, among.y + 200}}, {.color = BLUE});
    RectTransform& faded = AddBox(AddCanvas({.sortOrder = 3}), {{0, 0}, {1080, 1920}});
    faded.Object().AddComponent<CanvasGroup>({.alpha = 0});
    RectTransform& inner = faded.AddChild("Inner");
    inner.Object().AddComponent<Canvas>({.sortOrder = 4});
    // This black image covers the whole screen on the highest canvas. If the group's zero alpha
    // didn't reach through the inner canvas, the checks below would find black.
    AddImage(inner, {{0, 0}, {1080, 1920}}, {.color = BLACK});
    Draw();

    EXPECT_TRUE(Shows(plain - Vector2{0, 50}, WHITE)) << "a sign in the world is under the screen's canvas";
    EXPECT_TRUE(Shows(among - Vector2{0, 50}, RED)) << "one among the overlays is over it";
    EXPECT_TRUE(Shows(among + Vector2{0, 50}, BLUE)) << "and under an overlay higher in the order";
    EXPECT_TRUE(Shows({540, 20}, WHITE)) << "a canvas held in a faded group fades with it";
}

// A canvas held in another's tree is drawn in its own order, but clipped and cut out as a plain child there would be.
TEST_F(DrawingTest, ACanvasWithinAnotherIsClippedAndCutOutByWhatHoldsIt) {
    const auto addInner = [](RectTransform& holder, const Rect& box) {
        RectTransform& inner = holder.AddChild("Inner");
        inner.Object().AddComponent<Canvas>({.sortOrder = 1});
        AddImage(inner, box, {.color = RED});
    };
    RectTransform& clip = AddBox(screen, {{0, 0}, {500, 200}});
    clip.SetClipsChildren(true);
    addInner(clip, {{0, 0}, {1000, 200}});
    auto& mask = AddImage(screen, {{0, 400}, {400, 800}}, {.color = BLACK}).AddComponent<InverseMask>();
    AddBox(mask.GetRect(), {{100, 100}, {300, 300}}).Object().AddComponent<CutOut>({.cornerRadius = CutOut::ROUND});
    // The box repeats the mask's rectangle on the screen instead of counting from the mask's
    // corner. Red at (110, 510) needs that: the inner canvas spans the screen although a smaller
    // element holds it.
    addInner(mask.GetRect(), {{0, 400}, {400, 800}});
    Draw();

    const std::pair<Vector2, Color> expected[] = {
        {{400, 100}, RED}, {{600, 100}, BLUE}, {{110, 510}, RED}, {{200, 600}, BLUE}, {{600, 600}, BLUE}};
    for (const auto& [point, color] : expected)
        EXPECT_TRUE(Shows(point, color)) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, MorePicturesThanTheAtlasHoldsAreAllDrawnRight) {
    for (int i = 0; i < 16; ++i) {
        const Vector2 corner{0, i * 40};
        // Sizes run from 1100 to 1160 in steps of 4, so no two pictures are alike in size. Each
        // one covers the one before except for a strip 40 high at the bottom, which is where the
        // checks look.
        AddImage(screen, {corner, corner + static_cast<float>(1100 + 4 * i)},
                 {.sprite = &FRAMED, .fit = ImageFit::Contain});
        AddImage(screen, {corner, corner + 20.0f}, {.color = BLACK});
    }
    Draw();
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(Shows({10, i * 40 + 10}, BLACK)) << i;
        EXPECT_TRUE(Shows({500, i * 40 + 10}, RED)) << i;
    }
}

TEST(SpriteTest, EveryIconDrawsSomething) {
    for (const std::string& name : Assets::List(Sprite::FOLDER, ".svg")) {
        const Bitmap bitmap = Assets::Get<Sprite>(name).Rasterize({40, 24});
        EXPECT_EQ(bitmap.size, glm::ivec2(40, 24)) << name;
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << name;
    }
}

TEST(SpriteTest, AGreySpriteIsAsLightAsItsColoursAndAsSeeThrough) {
    const Sprite& coloured = Assets::Get<Sprite>("skills/missile");
    const Sprite& grey = Assets::Get<Sprite>(std::string{Sprite::GREY_PREFIX} + coloured.name);
    EXPECT_EQ(grey.size, coloured.size);
    const Bitmap from = coloured.Rasterize({48, 48});
    const Bitmap to = grey.Rasterize({48, 48});
    // These are the Rec. 709 weights, applied to the stored channel values as they are. Pure green
    // gives 0.7152 * 255, about 182.
    const auto lightness = [](Pixel pixel) { return 0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b; };
    int colouredPixels = 0;
    for (std::size_t i = 0; i < from.pixels.size(); ++i) {
        const Pixel pixel = to.pixels[i];
        ASSERT_EQ(pixel.a, from.pixels[i].a) << i;
        ASSERT_TRUE(pixel.r == pixel.g && pixel.g == pixel.b) << i;
        EXPECT_NEAR(pixel.r, lightness(from.pixels[i]), 1.5f) << i;
        colouredPixels += from.pixels[i].r != from.pixels[i].b;
    }
    EXPECT_GT(colouredPixels, 500) << "a picture with colours to lose";
}

TEST(SpriteTest, BadFilesAreNamed) {
    const TemporaryFolder assets;
    // The old folder is captured before it is changed below. The guard is declared after the
    // temporary folder and so is destroyed first, which puts the old path back before the
    // temporary folder goes.
    const ScopeGuard restore{[folder = Assets::Folder()] { Assets::SetFolder(folder); }};
    Assets::SetFolder(assets.Path());
    std::filesystem::create_directory(assets.Path() / "icons");

    const std::pair<const char*, const char*> cases[] = {
        {"", "bad.svg:1: there is no <svg>"},
        {"<svg viewBox='0 0 9 9'>\n<path d='M0", "bad.svg:2: </svg> is missing"},
        {"<svg width='9' height='9'></svg>", "bad.svg:1: <svg> needs a viewBox"},
        {"<svg viewBox=></svg>", "bad.svg:1: viewBox needs four numbers"},
        {"<svg viewBox='0 0 9 9' data-border='5 0 5 0'></svg>", "bad.svg:1: data-border doesn't fit"},
        {"<svg viewBox='0 0 9 9'>\n\n<use/></svg>", "bad.svg:3: <use> can't be drawn"},
    };
    for (const auto& [svg, complaint] : cases) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is loaded. Each case overwrites the last under the same name, which
        // works only if a failed load isn't remembered.
        std::ofstream{assets.Path() / "icons/bad.svg"} << svg;
        EXPECT_THAT([] { Assets::Get<Sprite>("bad"); }, ThrowsMessage<AssetError>(HasSubstr(complaint)));
    }
    EXPECT_THAT([] { Assets::Get<Sprite>("absent"); }, ThrowsMessage<AssetError>(HasSubstr("absent.svg")));
    EXPECT_THAT([] { Font{"absent.otf"}; }, ThrowsMessage<AssetError>(HasSubstr("absent.otf")));
}

} // namespace
} // namespace fenceline
