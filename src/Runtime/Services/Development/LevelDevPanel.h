/*
 * Declares a developer page that remembers the index picked in its dropdown until the button is
 * pressed.
 */
#pragma once

#include "Runtime/Services/Development/DevelopmentPanel.h"

namespace fenceline {

class Dropdown;

/// Lists the locations and jumps to the chosen one.
class LevelDevPanel final : public Component, public IDevPanel {
public:
    struct Authored {
        Button* nextLvlButton = nullptr;
        Dropdown* lvlDropdown = nullptr;
    };

    explicit LevelDevPanel(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver& resolver) override;
    void OnOpen() override;

private:
    void OnSelectLevelIndex(int index) { _nextLevelIndex = index; }
    void OnPressNextLevel() const;

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
    // Starts at 0, so a press before any selection goes to the first location; it isn't reset when
    // the panel opens again.
    int _nextLevelIndex = 0;
};

} // namespace fenceline
