/*
 * Declares the widget that draws one resource source's state and product icon from a view model it
 * points to but doesn't own.
 */
#pragma once

#include "Runtime/Gameplay/UpgradeSystem/UpgradeWidgetBase.h"

namespace fenceline {

class Image;
class IResourceSourceViewModel;

/// A mine's panels.
class ResourceSourceWidget final : public UpgradeWidgetBase {
public:
    struct Authored {
        UpgradeWidgetBase::Authored panels;
        Image* itemIcon = nullptr;
    };
    // The icon is dereferenced here, so it must be set.
    explicit ResourceSourceWidget(Authored authored)
        : UpgradeWidgetBase(authored.panels), _itemIcon(*authored.itemIcon) {}

    void Init(IResourceSourceViewModel& model);
    // Null until Init.
    IResourceSourceViewModel* MyTargetModel() const { return _model; }

private:
    void OnStateUpdate();

    Image& _itemIcon;
    IResourceSourceViewModel* _model = nullptr;
};

} // namespace fenceline
