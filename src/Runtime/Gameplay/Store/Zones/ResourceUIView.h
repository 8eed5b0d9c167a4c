#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/ProductionSystem/Resources/MineralResourceType.h"

namespace fenceline {

class Image;
class Text;
struct ResourceSourceInfoConfig;
struct Sprite;

/// One entry of a recipe: a resource's icon, and how many it takes.
class ResourceUIView final : public Component {
public:
    struct Authored {
        Image* icon = nullptr;
        Image* blockResourceIcon = nullptr; ///< Marks a resource that is lacking.
        Text* counter = nullptr;
    };
    explicit ResourceUIView(Authored authored) : _authored(authored) {}

    /// Throws when the resource has no entry.
    static const Sprite* IconOf(const ResourceSourceInfoConfig& config, MineralResourceType resource);

    void SetView(const Sprite* icon, int count, bool isShowBlock);
    void SetViewWithoutCount(const Sprite* icon, bool isShowBlock);

private:
    void Draw(const Sprite* icon, std::string_view count, bool isShowBlock);

    Authored _authored;
};

} // namespace fenceline
