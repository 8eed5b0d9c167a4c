/*
 * Makes the quest card and the place on the HUD that holds such cards. Both take their size from
 * `HudLayout::QUEST`, so a change there reaches the two together. The card has two full-size
 * faces, one for work in progress and one for the reward, and hands both to its view item. Neither
 * is switched off here, and the completed face, added later, covers the other.
 */
#include "Content/UI/QuestCard.h"

#include "Content/UI/HudLayout.h"
#include "Content/UI/Kit.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewController.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewItem.h"

namespace fenceline {

using namespace Kit;

QuestViewController& AddQuestCard(RectTransform& panels) {
    RectTransform& place = panels.AddChild("Quest", HudLayout::QUEST);
    RectTransform& container = place.AddChild("Container", Placement::Centered(place.Size()));
    return place.Object().AddComponent<QuestViewController>({.container = &container.GetTransform()});
}

QuestViewItem& QuestCardTemplate(SceneObject& root) {
    RectTransform& card = Root(root, "QuestCard", Placement::Centered(HudLayout::QUEST.sizeDelta));

    RectTransform& working = Panel(card, Placement::Fill(), Face::PANEL).GetRect();
    Icon(working, "trophy", At(Anchor::LEFT, 78, 6, 96, 96));

    RectTransform& completed = Panel(card, Placement::Fill(), Face::GREEN).GetRect();
    RectTransform& sheen = completed.AddChild("Sheen", OnButton());
    // Cuts the glare at the button's outline: the strip is 260 tall in a holder of 200, and leans
    // too. The reward labels are added after the sheen, so the glare passes under them.
    sheen.SetClipsChildren(true);
    RectTransform& glare = sheen.AddChild("Glare", At(0, 0, 200, 200));
    Backing(glare, At(0, 0, 80, 260), Face::ROUNDED, WHITE.WithAlpha(0.4f))
        .GetTransform()
        .SetLocalRotation(AngleAxis(-20, FORWARD));

    // Title and bar share a column from 52 - 396 / 2 = -146 to 250, counted from the card's
    // centre. At 48 tall the bar is high enough to have its own label.
    return root.AddComponent<QuestViewItem>({
        .title = &Label(working, "", At(52, 32, 396, 52), Style::PLAIN.Sized(36)),
        .rewardTitle = &Label(completed, "", At(0, 36, 500, 44), Style::PLAIN.Sized(34)),
        .reward = &Label(completed, "", At(0, -18, 500, 62), Style::BOLD.Sized(50)),
        .progress = &ProgressBar(working, At(52, -20, 396, 48), Theme::GOLD),
        .workView = &working.Object(),
        .completedView = &completed.Object(),
        .glare = &glare,
    });
}

} // namespace fenceline
