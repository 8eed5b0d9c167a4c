/*
 * Builds the loading screen on the given object and answers the view that drives it. The layers go
 * in from back to front, since a later child covers an earlier one: sky, title, fence, bar. The
 * sky's scroller and the bar reach the view as pointers, so the view is added last.
 */
#include "Content/UI/LoadingScreenTemplate.h"

#include "Content/UI/Kit.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Gameplay/UI/Elements/BGScroller.h"
#include "Runtime/Gameplay/UI/Elements/UIProgressBar.h"
#include "Runtime/Services/LoadingOperations/View/LoadingScreenView.h"

namespace fenceline {

using namespace Kit;

namespace {

constexpr Color SKY = Color::Hex(0x3d96f0);
constexpr Color GRASS = Color::Hex(0x55b548);

BGScroller& AddSky(RectTransform& screen) {
    // Stops touches here, so that they don't reach what lies under the screen.
    Wash(screen, "Sky", SKY).SetRaycastTarget(true);
    SceneObject& pattern = screen.AddChild("Pattern").Object();
    Image& tiles = pattern.AddComponent<Image>(
        {.sprite = Art("ui/pattern"), .color = WHITE.WithAlpha(0.1f), .fit = ImageFit::Tile});
    return pattern.AddComponent<BGScroller>({.bg = &tiles, .speed = {0.12f, 0.08f}});
}

void AddTitle(RectTransform& screen) {
    RectTransform& title = screen.AddChild("Title", At({0.5f, 0.8f}, 0, 0, 1000, 260));
    Icon(title, "ui/glow", At(0, 0, 1300, 1300), WHITE.WithAlpha(0.45f));
    // Turns the holder and not the letters, so glow, heading and ribbon lean together.
    title.GetTransform().SetLocalRotation(AngleAxis(4, FORWARD));
    Label(title, "Fenceline", Placement::Fill(), Style::TITLE.Sized(200).Colored(Theme::GOLD));
    Ribbon(title, "Hold the fence!", At(0, -200, 700, 124), Face::RED_RIBBON);
}

/// Zombies peer over a fence that stands on the grass.
void AddFence(RectTransform& screen) {
    struct Onlooker {
        Vector2 position;
        float size;
        float tilt;
    };
    RectTransform& grass = screen.AddChild("Grass", {{0, 0}, {1, 0.2f}});
    grass.Object().AddComponent<Image>({.color = GRASS});
    // Before the tilt, each head's box ends 195 above the grass (330 - 270 / 2, for one), 45 below
    // the top of its body at 130 + 220 / 2 = 240, so head and body overlap.
    for (const auto& [position, size, tilt] :
         {Onlooker{{-340, 330}, 270, 14}, Onlooker{{345, 320}, 250, -16}, Onlooker{{10, 375}, 360, -4}}) {
        Backing(grass, At(Anchor::TOP, position.x, 130, size, 220), Face::PURPLE);
        Icon(grass, "zombie", At(Anchor::TOP, position.x, position.y, size, size))
            .GetTransform()
            .SetLocalRotation(AngleAxis(tilt, FORWARD));
    }
    // Added last to stand before the bodies: it reaches up to 180 + 380 / 2 = 370, over their 240
    // but below the tops of the heads.
    Icon(grass, "ui/loading_fence", At(Anchor::TOP, 0, 180, Screen::WIDTH, 380));
}

} // namespace

LoadingScreenView& BuildLoadingScreen(SceneObject& root) {
    RectTransform& screen = Root(root, "LoadingScreen", Placement::Centered(Screen::Get().Size()));
    Canvas& canvas = root.AddComponent<Canvas>({.sortOrder = 100});
    BGScroller& sky = AddSky(screen);
    AddTitle(screen);
    AddFence(screen);
    // Must stay 36 or taller to have a label, which `loadingInfo` below looks up and dereferences.
    UIProgressBar& bar = ProgressBar(screen, At({0.5f, 0.1f}, 0, 0, 820, 84), Theme::GOLD);

    return root.AddComponent<LoadingScreenView>({.loadingCanvas = &canvas,
                                                 .loadingProgressSlider = &bar,
                                                 .loadingInfo = &bar.Object().GetInChildren<Text>(),
                                                 .loadingAnimation = &sky});
}

} // namespace fenceline
