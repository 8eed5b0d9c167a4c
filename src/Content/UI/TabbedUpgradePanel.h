#pragma once

namespace fenceline {

class RectTransform;
class SceneObject;
class SubmenuUpgradeViewItem;
class UpgradeViewController;

/// A sheet above the HUD's bottom buttons. It stays switched off until an `UpgradeManager` binds itself to it.
UpgradeViewController& AddTabbedUpgradePanel(RectTransform& screen);
SubmenuUpgradeViewItem& SubmenuRowTemplate(SceneObject& root);

} // namespace fenceline
