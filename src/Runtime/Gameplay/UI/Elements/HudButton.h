#pragma once

#include "Runtime/Gameplay/UI/Elements/UIButton.h"

#include <string_view>

namespace fenceline {

/// A button with a counting badge and a timer label.
class HudButton : public UIButton {
public:
    /// Each of the parts is optional.
    struct Authored {
        UIButton::Authored button;
        SceneObject* availableUpgradesCounterAlertGO = nullptr;
        Text* availableUpgradesCounter = nullptr;
        Text* timerText = nullptr;
        SceneObject* timerBG = nullptr;
    };

    explicit HudButton(Authored authored) : UIButton(authored.button), _parts(authored) {}

    void SetActiveAlert(bool isActive);
    void SetAlertCounts(int count);
    /// An empty text also hides the timer's background.
    void SetTimerText(std::string_view time);
    void SetActiveTimerBG(bool isActive);
    /// The badge that counts what is affordable, shown or not. Null when it has none.
    SceneObject* AlertBadge() const { return _parts.availableUpgradesCounterAlertGO; }

protected:
    void OnCreate() override;

private:
    Authored _parts;
};

} // namespace fenceline
