#include "Content/UI/TutorialScreenTemplate.h"

#include "Content/UI/Kit.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/InverseMask.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialArrow.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialPointer.h"
#include "Runtime/Gameplay/UI/Tutorial/TutorialScreen.h"
#include "Runtime/Services/Tutorials/View/TutorialArrow3D.h"

namespace fenceline {
namespace {

using namespace Kit;

constexpr Color SHADE = Theme::DIM.WithAlpha(0.62f);
/// The hand is drawn large and shown small, which shortens the steps' offsets enough to keep its tip on a button.
constexpr float HAND_SCALE = 0.4f;

/// The hole is cut out of the rim too, which leaves a golden edge.
CutOut& AddCutOut(RectTransform& mask, std::string name, float cornerRadius, std::string_view rim) {
    RectTransform& hole = mask.AddChild(std::move(name), At(0, 0, 300, 300));
    hole.AddChild("Rim", Placement::Fill(Edges::All(-16)))
        .Object()
        .AddComponent<Image>({.sprite = Art(rim), .color = Theme::GOLD});
    return hole.Object().AddComponent<CutOut>({.cornerRadius = cornerRadius});
}

ClickZoneController& AddOverlay(RectTransform& screen) {
    RectTransform& overlay = screen.AddChild("Overlay");
    RectTransform& mask = overlay.AddChild("Mask");

    ClickZoneController::Authored parts;
    parts.maskFilter = &mask.Object().AddComponent<InverseMask>();
    parts.clickZoneScreen = &Wash(mask, "Dimming", SHADE);
    parts.maskFilterImage = &Wash(mask, "Catcher", CLEAR);
    parts.circleZone = &AddCutOut(mask, "Circle", CutOut::ROUND, "ui/disc");
    parts.rectZone = &AddCutOut(mask, "Rect", 0, "");
    parts.roundedRectZone = &AddCutOut(mask, "RoundedRect", 24, Face::ROUNDED);
    parts.grayBackground = &Wash(overlay, "Gray", SHADE);
    parts.clearBackground = &Wash(overlay, "Clear", CLEAR);
    // At the HUD's scale, so that a lifted button keeps the local scale of 1 to which its press pulse sets it.
    for (Image* layer : {parts.grayBackground, parts.clearBackground})
        Scaled(layer->GetRect());
    return overlay.Object().AddComponent<ClickZoneController>(parts);
}

/// Its pivot is the fingertip, which so stays put as the hand presses.
SceneObject& AddHand(RectTransform& parent) {
    return Icon(parent, "tutorial/hand", {.pivot = {0.19f, 0.92f}, .sizeDelta = {520, 520}}).Object();
}

TutorialPointer& AddPointer(RectTransform& screen) {
    RectTransform& pointer = screen.AddChild("Pointer", {});
    RectTransform& scaled = pointer.AddChild("Scale", {});
    scaled.GetTransform().SetLocalScale(HAND_SCALE);
    RectTransform& flipRoot = scaled.AddChild("FlipRoot", {});

    SceneObject& ring = Icon(flipRoot, "ui/ring", At(0, 0, 300, 300), Theme::GOLD).Object();
    ring.SetName("Ring");
    SceneObject& wavingHand = AddHand(flipRoot);
    Tweens::LocalMove(wavingHand.GetTransform(), {90, -130, 0}, 0.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo)
        .SetUnscaledTime();

    return pointer.Object().AddComponent<TutorialPointer>({
        .pointerFlipRoot = &flipRoot.GetTransform(),
        .pointerView = &AddHand(flipRoot),
        .circleImage = &ring,
        .infinityPointer = &wavingHand,
        .pointerMsg = &Label(pointer, "", At(0, 210, 600, 90), Style::TITLE),
    });
}

TutorialArrow& AddArrow(RectTransform& screen) {
    RectTransform& holder = screen.AddChild("Arrow", {});
    RectTransform& bouncer = holder.AddChild("Bouncer", {});
    // High enough for its tip to reach the point at the bottom of a bounce.
    Icon(bouncer, "tutorial/arrow", At(0, 230, 160, 160));
    return holder.Object().AddComponent<TutorialArrow>({.arrow = &bouncer.Object()});
}

} // namespace

TutorialScreen& AddTutorialScreen(RectTransform& canvas) {
    RectTransform& screen = canvas.AddChild("TutorialScreen");
    TutorialScreen::Authored parts;
    parts.clickZone = &AddOverlay(screen);
    parts.msgText = &Label(screen, "", At(Anchor::BOTTOM, 0, 480, 960, 160), Style::TITLE.Wrapped());
    parts.arrow = &AddArrow(screen);
    parts.pointer = &AddPointer(screen);
    return screen.Object().AddComponent<TutorialScreen>(parts);
}

TutorialArrow3D& TutorialArrow3DTemplate(SceneObject& root) {
    root.SetName("TutorialArrow3D");
    SceneObject& view = root.AddChild("View");
    view.AddComponent<ModelRenderer>("props/tutorial_arrow");
    return root.AddComponent<TutorialArrow3D>({.arrowView = &view.GetTransform()});
}

} // namespace fenceline
