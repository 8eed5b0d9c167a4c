#include "Content/Characters/StatusWidgetTemplate.h"

#include "Content/UI/Kit.h"
#include "Content/Yard/YardAssets.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"

namespace fenceline {

namespace {

/// Figures as small as a small phone can show readably, over a ring as large as miners at work side by side leave
/// room for. It hangs low, so that a miner's behind its mine stays under the station beyond.
UIRadialProgressBar& WorkRing(RectTransform& widget) {
    constexpr float RING = 64;
    constexpr float FIGURES = 30;
    UIRadialProgressBar& ring = Kit::RadialBar(widget, Kit::At(0, -30, RING, RING));
    // The figures run over the ring's sides, on their outline, rather than shrink.
    Text& label = ring.Object().GetInChildren<Text>();
    label.SetFontSize(FIGURES);
    RectTransform::Of(label.Object()).Place(Placement::Centered({2.9f * RING, RING}));
    return ring;
}

} // namespace

CharacterStatusWidget& StatusWidgetTemplate(SceneObject& root) {
    RectTransform& widget = Kit::Root(root, "CharacterStatus", Kit::At(0, 0, 0, 0));
    const Placement bubble = Kit::At(0, 36, 76, 70);
    const Placement icon = Placement::Fill(Edges::All(7));

    RectTransform& order = Kit::Bubble(widget, bubble).GetRect();
    RectTransform& product = Kit::Bubble(widget, bubble).GetRect();
    return root.AddComponent<CharacterStatusWidget>({
        .hpBar = &Kit::HealthBar(widget, Kit::At(0, 4, 76, 20), Theme::RED),
        .customerRequestView = &order.Object(),
        .customerRequestProductIcon = &Kit::Icon(order, "", icon),
        .customerRequestProductCount =
            &Kit::Label(order, "", Kit::At(Anchor::BOTTOM_RIGHT, -6, 12, 48, 48), Style::BOLD.Sized(36)),
        .workProgressBar = &WorkRing(widget),
        .sellerProductView = &product.Object(),
        .sellerProductIcon = &Kit::Icon(product, "", icon),
        .productConfig = &ProductInfo(),
    });
}

} // namespace fenceline
