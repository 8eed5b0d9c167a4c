#pragma once

#include "Engine/Tween/Tween.h"
#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

namespace fenceline {

class IItemGenerator;
class IProductionMachineViewModel;
class ResourceUIView;
class Text;
class UIRadialProgressBar;
struct ResourceSourceInfoConfig;

/// Over a machine: how far its craft has come, or which resources it is waiting for.
class ProductionMachineWidget final : public BaseWidget {
public:
    struct Authored {
        Transform* resourceContentRoot = nullptr; ///< The panel of missing resources.
        Transform* resourceContent = nullptr;     ///< The parent of its rows.
        Text* amountProductValue = nullptr;
        UIRadialProgressBar* workProgressBar = nullptr;
        const ResourceSourceInfoConfig* resourceConfig = nullptr;
    };
    explicit ProductionMachineWidget(Authored authored) : _authored(authored) {}

    void Init(IProductionMachineViewModel& model, IItemGenerator& itemGenerator);
    Vector3 TargetPoint() const override;

private:
    void OnStateUpdate();
    void OnChangeRequiredResources();

    Authored _authored;
    IProductionMachineViewModel* _model = nullptr;
    IItemGenerator* _itemGenerator = nullptr;
    std::vector<ResourceUIView*> _rows; ///< Reused, as the list changes with every delivery.
    Tween _panelTween;
    int _shownAmount = -1;
};

} // namespace fenceline
