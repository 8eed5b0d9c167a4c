#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

/// Keeps a two-handed tool, which hangs from the main hand, pointing through the other one.
class ToolHandProvider final : public Component {
public:
    struct Authored {
        Transform* mainHand = nullptr;
        Transform* otherHand = nullptr;
    };
    explicit ToolHandProvider(Authored authored) : _authored(authored) {}

    void OnLateFrame() override { GetTransform().LookAt(_authored.otherHand->Position()); }

private:
    Authored _authored;
};

} // namespace fenceline
