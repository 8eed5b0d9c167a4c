#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Button;
class UIButton;

/// The panel of switches. It is a plain part of the HUD rather than a window, and starts hidden.
class SettingsPanel final : public Component {
public:
    struct Authored {
        UIButton* openPanelButton = nullptr; ///< Outside the panel.
        UIButton* closePanelButton = nullptr;
        Button* closePanelBG = nullptr;
    };

    explicit SettingsPanel(Authored authored) : _authored(authored) {}

    void Show();
    void Hide();

private:
    void OnCreate() override;

    Authored _authored;
};

} // namespace fenceline
