#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace fenceline {

/// Opens something on every so many clicks, however far apart they come.
class TapButton final : public Component, public IPointerClickHandler {
public:
    struct Authored {
        int openTapThreshold = 3;
    };

    explicit TapButton(Authored authored) : _authored(authored) {}

    void OnPointerClick(const PointerEvent&) override {
        if (++_tapCount < _authored.openTapThreshold)
            return;
        _tapCount = 0;
        OpenEvent.Raise();
    }

    Event<> OpenEvent;

private:
    Authored _authored;
    int _tapCount = 0;
};

} // namespace fenceline
