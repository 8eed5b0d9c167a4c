/*
 * Draws a machine's state by reading the view model afresh whenever one of its two events fires.
 * One handler covers the progress bar and the product amount, the other the panel of missing
 * resources. Init stores the model before either can run, then calls both by hand for the first
 * drawing.
 */
#include "Runtime/Gameplay/ProductionSystem/Factory/View/ProductionMachineWidget.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/ProductionSystem/Factory/IProductionMachineViewModel.h"
#include "Runtime/Gameplay/Store/Zones/ResourceUIView.h"
#include "Runtime/Gameplay/UI/Elements/UIRadialProgressBar.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"
#include "Runtime/Util/Extensions/TweenExtensions.h"

namespace fenceline {

void ProductionMachineWidget::Init(IProductionMachineViewModel& model, IItemGenerator& itemGenerator) {
    _model = &model;
    _itemGenerator = &itemGenerator;
    model.OnStateUpdateEvent.Subscribe(this, &ProductionMachineWidget::OnStateUpdate);
    model.OnChangeRequiredResourceSourceEvent.Subscribe(this, &ProductionMachineWidget::OnChangeRequiredResources);
    OnStateUpdate();
    OnChangeRequiredResources();
}

Vector3 ProductionMachineWidget::TargetPoint() const { return _model ? _model->WidgetPoint() : Vector3{}; }

void ProductionMachineWidget::OnStateUpdate() {
    _authored.workProgressBar->Object().SetActive(_model->IsWorking());
    _authored.workProgressBar->SetProgressImmediately(_model->CurrentProductProgress());
    // _shownAmount starts at -1, so a first amount of 0 is still written. After that, 3 to 3
    // leaves the text alone and 3 to 4 writes 4.
    if (const int amount = _model->ProcessedResourceAmount(); std::exchange(_shownAmount, amount) != amount)
        _authored.amountProductValue->SetText(std::to_string(amount));
}

void ProductionMachineWidget::OnChangeRequiredResources() {
    const std::vector<MineralResourceType> missing = _model->RequiredResourceSourceForStart();
    if (!_model->IsStarted() || _model->IsProductionLineComplete() || missing.empty()) {
        _panelTween.Kill();
        _panelTween = TweenExtensions::Hide(*_authored.resourceContentRoot);
        return;
    }
    // During work the panel stays as it was, shown or hidden, while its rows are still refreshed
    // below.
    if (!_model->IsWorking()) {
        _panelTween.Kill();
        _panelTween = TweenExtensions::Show(*_authored.resourceContentRoot);
    }

    // Rows are added but never removed: with 3 rows and 1 missing resource, row 0 is redrawn and
    // rows 1 and 2 are switched off.
    while (_rows.size() < missing.size())
        _rows.push_back(&_itemGenerator->CreateResourceUiView(*_authored.resourceContent));
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->Object().SetActive(i < missing.size());
        if (i < missing.size())
            _rows[i]->SetViewWithoutCount(ResourceUIView::IconOf(*_authored.resourceConfig, missing[i]), true);
    }
}

} // namespace fenceline
