#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace fenceline {

class CanvasGroup;
class Text;

/// The location's title card. Until it has been shown, the interface swallows every tap.
class ShowLevelInfoPanel final : public Component {
public:
    struct Authored {
        Text* levelName = nullptr;
        Text* levelDescription = nullptr;
        SceneObject* blocker = nullptr;
        Transform* root = nullptr;
        CanvasGroup* canvasGroup = nullptr;
    };

    explicit ShowLevelInfoPanel(Authored authored) : _authored(authored) {}

    /// Takes 1.9 seconds of game time.
    Task<> ShowAsync(std::string locationName, std::string locationDescription);

private:
    void OnCreate() override;

    Authored _authored;
};

} // namespace fenceline
