#include "Content/Characters/StatusWidgetTemplate.h"

#include "Content/UI/Kit.h"
#include "Content/Yard/YardAssets.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"

namespace fenceline {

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
        // Small and just over the head, so that miners at work a point apart, or before their mine, clear each other's
        // rings and the mine's badge.
        .workProgressBar = &Kit::RadialBar(widget, Kit::At(0, -10, 54, 54)),
        .sellerProductView = &product.Object(),
        .sellerProductIcon = &Kit::Icon(product, "", icon),
        .productConfig = &ProductInfo(),
    });
}

} // namespace fenceline
