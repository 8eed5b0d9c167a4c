#pragma once

#include "Engine/Scene/SceneObject.h"

#include <string_view>

namespace fenceline {

class UIProgressBar;

/// A health bar: the slow bar behind the fast one shows for a moment what was just lost.
class UIFastAndSlowProgressBar final : public Component {
public:
    struct Authored {
        UIProgressBar* fastBar = nullptr;
        UIProgressBar* slowBar = nullptr;
        SceneObject* root = nullptr; ///< Holds both.
    };

    explicit UIFastAndSlowProgressBar(Authored authored) : _authored(authored) {}

    /// Both bars jump to the old value and close on the new one.
    void SetProgress(float oldNormProgress, float newNormProgress);
    void SetBarTextValue(std::string_view text);
    void Show() { _authored.root->SetActive(true); }
    void Hide() { _authored.root->SetActive(false); }

private:
    Authored _authored;
};

/// The same pair, hung in the world rather than on the screen.
using UIFastAndSlowProgressBarWorld = UIFastAndSlowProgressBar;

} // namespace fenceline
