/*
 * Builds the windows for a won and a lost battle from one shared tree. A `ResultLook` carries what
 * differs, `BuildResultWindow` adds the children and collects pointers to them, and each template
 * passes the result to its own window class. A change of size or order in the shared builder
 * therefore shows in both windows.
 */
#include "Content/UI/ResultWindowTemplates.h"

#include "Content/UI/Kit.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"

namespace fenceline {

using namespace Kit;

namespace {

// What sets one result window apart from the other. `emblem` is a sprite name for `Icon`, while
// `ribbon` and `buttonFace` are names from `Face`.
struct ResultLook {
    const char* name;
    const char* heading;
    const char* message;
    const char* emblem;
    Color glow;
    std::string_view ribbon;
    const char* buttonCaption;
    std::string_view buttonFace;
};

/// Answers the row's number.
Text& AddScoreRow(RectTransform& panel, float y, std::string_view icon, std::string caption) {
    // Icon, caption and number must stay direct children of this backing, because the window
    // builder finds the row to animate as the number's parent. The caption starts at 144, clear of
    // the icon, which ends at 76 + 92 / 2 = 122.
    RectTransform& row = Backing(panel, At(0, y, 660, 124), Face::INSET).GetRect();
    Icon(row, icon, At(Anchor::LEFT, 76, -2, 92, 92));
    Label(row, std::move(caption), Placement::Fill({144, 4, 220, 0}), Style::PLAIN.Sized(50).Left());
    return Label(row, "0", Placement::Fill({430, 4, 32, 0}), Style::BOLD.Sized(70).Colored(Theme::GOLD).Right());
}

// Adds everything but the window component itself, and answers the fields to create it with. The
// pointers refer to parts of the tree under `root`, so that tree has to outlive their use.
BattleResultWindowBase::Authored BuildResultWindow(SceneObject& root, const ResultLook& look) {
    RectTransform& window = Root(root, look.name, Placement::Fill());
    root.AddComponent<CanvasGroup>();
    // It lets touches through, since a tap beside the window closes it too.
    RectTransform& dimmer = Wash(window, "Dimmer", Theme::DIM).GetRect();

    // A sibling of the dimmer, so that moving or scaling the container leaves the dimmer over the
    // whole window.
    RectTransform& container = window.AddChild("Container", At(0, -110, 800, 720));
    // Goes in before the panel, which then hides the lower part of the rays: they reach down to
    // 590 - 20 - 430 = 140 in the container, while the panel's top edge is at 360. The ribbon
    // overlaps the emblem's foot for the same reason.
    RectTransform& emblem = container.AddChild("Emblem", At(0, 590, 470, 340));
    Rays(emblem, At(0, -20, 860, 860), look.glow);
    Icon(emblem, look.emblem, Placement::Fill());

    RectTransform& panel = Panel(container, Placement::Fill()).GetRect();
    Text& heading = Ribbon(panel, look.heading, At(Anchor::TOP, 0, -14, 940, 200), look.ribbon);
    Label(panel, look.message, At(0, 218, 700, 70), Style::PLAIN.Sized(44).Colored(Theme::COCOA));
    // The rows are 124 tall and their centres 144 apart, which leaves a gap of 20.
    Text& waves = AddScoreRow(panel, 100, "flag", "Wave");
    Text& kills = AddScoreRow(panel, -44, "zombie", "Zombies");
    RectTransform& buttonHolder = panel.AddChild("ButtonHolder", At(0, -222, 500, 150));

    // The animated elements are whole groups: the parent of the heading is its ribbon, and the
    // parent of each number is its row. The button is represented by its holder, which leaves the
    // button's own transform to the press pulse.
    return {
        .window = {.container = &container.GetTransform()},
        .buttonContainer = &buttonHolder.GetTransform(),
        .button = &TextButton(buttonHolder, "ResultButton", look.buttonCaption, Placement::Fill(), look.buttonFace,
                              Style::TITLE),
        .bg = &dimmer,
        .waveCounter = &waves,
        .killsCounter = &kills,
        .animationElements = {heading.GetTransform().Parent(), &emblem.GetTransform(), waves.GetTransform().Parent(),
                              kills.GetTransform().Parent(), &buttonHolder.GetTransform()},
    };
}

} // namespace

GameWonWindow& WonWindowTemplate(SceneObject& root) {
    // The argument is evaluated first, so the canvas group and all children are in place when the
    // window component is added.
    return root.AddComponent<GameWonWindow>(BuildResultWindow(root, {.name = "GameWonWindow",
                                                                     .heading = "VICTORY!",
                                                                     .message = "The fence held!",
                                                                     .emblem = "trophy",
                                                                     .glow = Theme::GOLD.WithAlpha(0.85f),
                                                                     .ribbon = Face::GOLD_RIBBON,
                                                                     .buttonCaption = "CONTINUE",
                                                                     .buttonFace = Face::GREEN}));
}

GameLossWindow& LossWindowTemplate(SceneObject& root) {
    return root.AddComponent<GameLossWindow>(BuildResultWindow(root, {.name = "GameLossWindow",
                                                                      .heading = "DEFEAT",
                                                                      .message = "The zombies broke through",
                                                                      .emblem = "fence_broken",
                                                                      .glow = Theme::RED.WithAlpha(0.5f),
                                                                      .ribbon = Face::RED_RIBBON,
                                                                      .buttonCaption = "TRY AGAIN",
                                                                      .buttonFace = Face::BLUE}));
}

} // namespace fenceline
