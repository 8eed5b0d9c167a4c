/*
 * Declares a component that owns its list of tools and the tween that its two methods share.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <boost/describe/enum.hpp>

namespace fenceline {

BOOST_DEFINE_ENUM_CLASS(ToolType, Axe, Shovel, Pickaxe)

struct ToolView {
    ToolType Type{};
    Transform* View = nullptr;
};

/// Shows at most one of the miner's tools.
class CharacterToolViewController final : public Component {
public:
    struct Authored {
        std::vector<ToolView> tools;
    };

    explicit CharacterToolViewController(Authored authored) : _tools(std::move(authored.tools)) {}

    void HideAllTools();
    void ShowTools(ToolType type);

private:
    std::vector<ToolView> _tools;
    // One handle is enough, since ShowTools kills the old tween through HideAllTools before it
    // starts another.
    Tween _popIn;
};

} // namespace fenceline
