/*
 * Ties a text element to the coin balance: Init subscribes, ShowAmount writes.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Text;

/// The HUD's coin counter.
class StatsViewController final : public Component {
public:
    struct Authored {
        Text* currencyCounter = nullptr;
    };

    // Dereferenced at once, so the pointer must be set by now.
    explicit StatsViewController(Authored authored) : _currencyCounter(*authored.currencyCounter) {}

    void Init(IObjectResolver& resolver);

private:
    void ShowAmount(int amount);

    Text& _currencyCounter;
};

} // namespace fenceline
