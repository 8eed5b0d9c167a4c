#pragma once

namespace fenceline {

class QuestViewController;
class QuestViewItem;
class RectTransform;
class SceneObject;

/// The card's place on the HUD.
QuestViewController& AddQuestCard(RectTransform& panels);
QuestViewItem& QuestCardTemplate(SceneObject& root);

} // namespace fenceline
