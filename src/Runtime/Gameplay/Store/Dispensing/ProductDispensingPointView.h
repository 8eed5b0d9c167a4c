/*
 * Holds a pointer to the item on a dispensing point and answers the widget from it, so that this
 * pointer alone decides whether a product is shown.
 */
#pragma once

#include "Runtime/Gameplay/Store/Dispensing/IProductDispensingPointViewModel.h"

namespace fenceline {

class IObjectResolver;
class IProductView;
class Transform;

/// The item that lies on a dispensing point.
class ProductDispensingPointView final : public IProductDispensingPointViewModel {
public:
    explicit ProductDispensingPointView(Transform& currentProductOrigin)
        : _currentProductOrigin(currentProductOrigin) {}

    void Init(IObjectResolver& resolver);
    void CreateProductView(ProductType productType);
    void RemoveProductView();
    void OnStateUpdate() { OnStateUpdateEvent.Raise(*this); }

    Vector3 WidgetPoint() const override;
    ProductType Product() const override;
    bool IsShowProduct() const override { return _productView != nullptr; }

private:
    // Kept by reference, so the transform must outlive this view.
    Transform& _currentProductOrigin;
    IObjectResolver* _resolver = nullptr;
    // Null while the point is empty. The item is given back through Reclaim, not deleted here.
    IProductView* _productView = nullptr;
};

} // namespace fenceline
