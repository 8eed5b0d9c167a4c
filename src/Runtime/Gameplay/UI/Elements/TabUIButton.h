#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

#include <string_view>

namespace fenceline {

class HudButton;
class Image;
struct Sprite;
class Text;

/// A tab with a selected and an unselected look. The owner of a group unselects the others when one is pressed.
class TabUIButton final : public Component {
public:
    struct Authored {
        HudButton* activeTabButton = nullptr;
        HudButton* disableTabButton = nullptr;
        Text* activeTubTitle = nullptr;
        Image* activeIcon = nullptr;
        Image* inactiveIcon = nullptr;
    };

    explicit TabUIButton(Authored authored) : _authored(authored) {}

    void SetIcon(const Sprite* sprite);
    void SetTitle(std::string_view title);
    void SetActiveAlert(bool isShown, int count);
    void ActiveMode();
    void DisableMode();

    Event<TabUIButton&> OnPressEvent;

private:
    void OnCreate() override;
    void OnPress();

    Authored _authored;
    bool _isActive = false;
};

} // namespace fenceline
