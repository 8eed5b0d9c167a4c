/*
 * Declares the badge for a dispensing point, which keeps a target position and redraws itself when
 * the model reports a change instead of asking it every frame.
 */
#pragma once

#include "Runtime/Gameplay/Items/ProductType.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

namespace fenceline {

class Image;
class IProductDispensingPointViewModel;
struct ProductZoneInfoConfig;
struct Sprite;

/// The icon of the product that lies on a dispensing point.
class ProductDispensingPointWidget final : public BaseWidget {
public:
    // The code uses all three without a null check, so the scene must supply them.
    struct Authored {
        SceneObject* badge = nullptr; ///< Holds the icon.
        Image* productIcon = nullptr;
        const ProductZoneInfoConfig* productConfig = nullptr;
    };
    explicit ProductDispensingPointWidget(Authored authored) : _authored(authored) {}

    void Init(IProductDispensingPointViewModel& model);
    Vector3 TargetPoint() const override { return _targetPoint; }

    // The model comes as an argument, so the widget stores no pointer to it.
    void OnStateUpdate(IProductDispensingPointViewModel& model);
    void ShowIcon(ProductType product);
    void HideIcon();
    const Sprite* GetProductIcon(ProductType product) const;

private:
    void OnCreate() override;

    Authored _authored;
    Vector3 _targetPoint;
};

} // namespace fenceline
