/*
 * Declares the builder of the settings panel, opened by a given button.
 */
#pragma once

namespace fenceline {

class RectTransform;
class SettingsPanel;
class UIButton;

SettingsPanel& AddSettingsPanel(RectTransform& screen, UIButton& openButton);

} // namespace fenceline
