#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/Items/ProductType.h"

namespace fenceline {

class Image;
struct Sprite;

/// What shows that a zone is at work: its product's display, and its icon in the world.
class ProductZoneView final : public Component {
public:
    struct View {
        ProductType Type{};
        SceneObject* Model = nullptr;
    };

    struct Authored {
        Transform* modelRoot = nullptr;
        Transform* uiRoot = nullptr;
        Image* productIcon = nullptr;
        std::vector<View> views;
    };
    explicit ProductZoneView(Authored authored) : _authored(std::move(authored)) {}

    void Disable();
    void Active(ProductType type, const Sprite* productIcon);
    /// Only the first call does anything.
    void ShowAnim();

private:
    Authored _authored;
    bool _isShowAnimation = false;
};

} // namespace fenceline
