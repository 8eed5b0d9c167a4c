/*
 * Builds the settings panel: a dimmer that closes it on a tap, and over that a panel with three
 * switches. The dimmer goes in first, so the panel lies above it and keeps touches on its own area
 * from closing the window. Each switch binds one setting to its row, and the panel component
 * receives the ways to open and close.
 */
#include "Content/UI/SettingsPanelTemplate.h"

#include "Content/UI/Kit.h"
#include "Engine/UI/Button.h"
#include "Runtime/Gameplay/UI/Elements/PressEffect.h"
#include "Runtime/Gameplay/UI/HUD/ChangeSettingsButton.h"
#include "Runtime/Gameplay/UI/HUD/SettingsPanel.h"

namespace fenceline {

using namespace Kit;

namespace {

using Setting = ChangeSettingsButton::SettingsEnum;

/// The whole row is the button.
void AddSwitch(RectTransform& panel, float y, Setting setting, const std::string& caption, std::string_view icon) {
    RectTransform& row = Backing(panel, At(0, y, 720, 150), Face::INSET).GetRect();
    // Tells the rows apart in the tree, as in "MusicSwitch".
    row.Object().SetName(caption + "Switch");
    Icon(row, icon, At(Anchor::LEFT, 84, 0, 100, 100));
    Label(row, caption, Placement::Fill({160, 0, 260, 0}), Style::PLAIN.Sized(56).Left());
    // The track begins 136 + 100 = 236 from the row's right edge, and the caption stops at 260, so
    // 24 stay free between them.
    RectTransform& track = Backing(row, At(Anchor::RIGHT, -136, -2, 200, 84), Face::PLATE).GetRect();

    Button& button = row.Object().AddComponent<Button>();
    row.Object().AddComponent<PressEffect>({});
    // The knob is made without a sprite and at 0, which is neither of its two positions; both are
    // for this component to set. The offsets mirror each other on the track of 200: 46 from the
    // left edge, or 200 - 154 = 46 from the right.
    row.Object().AddComponent<ChangeSettingsButton>({
        .settingsEnum = setting,
        .button = &button,
        .stateImage = &Icon(track, "", At(Anchor::LEFT, 0, 0, 108, 108)),
        .activeSprite = Art("ui/switch_on"),
        .inactiveSprite = Art("ui/switch_off"),
        .inactivePositionOffset = 46,
        .activePositionOffset = 154,
    });
}

} // namespace

SettingsPanel& AddSettingsPanel(RectTransform& screen, UIButton& openButton) {
    RectTransform& root = screen.AddChild("SettingsPanel");
    Button& background = Wash(root, "Background", Theme::DIM).Object().AddComponent<Button>();

    RectTransform& panel = Panel(root, At(0, 0, 860, 720)).GetRect();
    Ribbon(panel, "SETTINGS", At(Anchor::TOP, 0, -8, 640, 170));
    AddSwitch(panel, 150, Setting::Music, "Music", "music");
    AddSwitch(panel, -28, Setting::Sounds, "Sounds", "sound");
    AddSwitch(panel, -206, Setting::Haptics, "Haptics", "haptics");

    return root.Object().AddComponent<SettingsPanel>(
        {.openPanelButton = &openButton, .closePanelButton = &CloseButton(panel), .closePanelBG = &background});
}

} // namespace fenceline
