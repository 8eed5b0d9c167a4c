/*
 * Creates and reclaims the item shown on a dispensing point and tells listeners each time. Init
 * must run first, since CreateProductView finds the item generator through the stored resolver.
 */
#include "Runtime/Gameplay/Store/Dispensing/ProductDispensingPointView.h"

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Gameplay/Items/IProductView.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {

void ProductDispensingPointView::Init(IObjectResolver& resolver) {
    _resolver = &resolver;
    resolver.Resolve<IUIBinder>().BindProductDispensingPointWithUI(*this);
}

void ProductDispensingPointView::CreateProductView(ProductType productType) {
    // Replaces an item that still lies there. Listeners hear of an empty point first, then of the
    // new product.
    RemoveProductView();
    _productView = &_resolver->Resolve<IItemGenerator>().CreateProduct(productType, _currentProductOrigin.Position());
    _productView->SetParentAndReset(&_currentProductOrigin);
    OnStateUpdate();
}

void ProductDispensingPointView::RemoveProductView() {
    if (_productView)
        std::exchange(_productView, nullptr)->Reclaim();
    OnStateUpdate();
}

Vector3 ProductDispensingPointView::WidgetPoint() const { return _currentProductOrigin.Position() + UP; }

// Needs an item: the pointer is null while IsShowProduct is false.
ProductType ProductDispensingPointView::Product() const { return _productView->Product(); }

} // namespace fenceline
