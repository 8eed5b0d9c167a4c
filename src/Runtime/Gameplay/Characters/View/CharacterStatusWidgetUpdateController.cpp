/*
 * Gives each bound character one floating widget and keeps it current through the character's
 * events. `Bind` creates the widget and subscribes; status and health events then go straight to
 * the two free functions, which have the widget bound in. Removal undoes both steps.
 * `_widgetCollections` records who is bound, and its characters must stay alive until they are
 * removed or `Dispose` has run.
 */
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidgetUpdateController.h"

#include "Runtime/Gameplay/Characters/ICharacterStatusInfo.h"
#include "Runtime/Gameplay/Characters/View/CharacterStatusWidget.h"
#include "Runtime/Services/Spawner/IItemGenerator.h"

namespace fenceline {
namespace {

void OnUpdateStatus(CharacterStatusWidget& widget, const ICharacterStatusInfo& character) {
    // Without work to show, the bar is hidden and also set to 0, so that the next job starts from
    // empty.
    if (character.IsShowWorkProgress())
        widget.SetWorkProgress(character.WorkProgress());
    else
        widget.SetWorkProgressImmediately(0, false);

    if (character.IsShowCustomerOrder())
        widget.ShowOrderView(character.MyOrder());
    else
        widget.HideOrderView();

    if (character.IsHasCraftedProduct())
        widget.ShowSellerProductView(character.ProcessedProductType());
    else
        widget.HideSellerProductView();
}

void OnChangeHpBar(CharacterStatusWidget& widget, const ICharacterStatusInfo& character, HealthChange hp) {
    if (character.IsShowHpBar())
        widget.ShowHpBar(hp.previous / hp.max, hp.current / hp.max);
    else
        widget.HideHpBar();
}

} // namespace

CharacterStatusWidgetUpdateController::CharacterStatusWidgetUpdateController(IItemGenerator& itemGenerator,
                                                                             Transform& viewLayerParent,
                                                                             WidgetCallback onCharacterAdd,
                                                                             WidgetCallback onCharacterReclaim)
    : _itemGenerator(itemGenerator), _viewLayerParent(viewLayerParent), _onCharacterAdd(std::move(onCharacterAdd)),
      _onCharacterReclaim(std::move(onCharacterReclaim)) {}

void CharacterStatusWidgetUpdateController::Bind(ICharacterStatusInfo& character) {
    // Binding again would give the same character a second widget and a second set of handlers.
    if (_widgetCollections.contains(&character))
        return;
    CharacterStatusWidget& widget = _itemGenerator.CreateCharacterStatusWidget(_viewLayerParent);
    widget.SetTarget(character.WidgetPoint());
    widget.HideAll();
    _widgetCollections.emplace(&character, &widget);
    character.CharacterRemoveEvent.Subscribe(this, &CharacterStatusWidgetUpdateController::OnCharacterRemove);
    // Both handlers keep a reference to this widget, so they must be unsubscribed before it goes
    // back to the pool and serves another character.
    character.CharacterUpdateStatusEvent.Subscribe(this, std::bind_front(OnUpdateStatus, std::ref(widget)));
    character.CharacterChangeHpEvent.Subscribe(this, std::bind_front(OnChangeHpBar, std::ref(widget)));
    _onCharacterAdd(widget);
}

void CharacterStatusWidgetUpdateController::OnCharacterRemove(ICharacterStatusInfo& character) {
    // Takes the entry out of the map but keeps the widget at hand for the steps below. For a
    // character that isn't bound, the result is empty.
    const auto binding = _widgetCollections.extract(&character);
    if (!binding)
        return;
    StopListeningTo(character);
    // The callback runs before the widget is reclaimed, while it still belongs to this character.
    _onCharacterReclaim(*binding.mapped());
    binding.mapped()->Reclaim();
}

void CharacterStatusWidgetUpdateController::Dispose() {
    // Ends the listening only: the widgets are not reclaimed here, and the reclaim callback isn't
    // called.
    for (const auto& [character, widget] : _widgetCollections)
        StopListeningTo(*character);
    _widgetCollections.clear();
}

void CharacterStatusWidgetUpdateController::StopListeningTo(ICharacterStatusInfo& character) const {
    character.CharacterRemoveEvent.Unsubscribe(this);
    character.CharacterUpdateStatusEvent.Unsubscribe(this);
    character.CharacterChangeHpEvent.Unsubscribe(this);
}

} // namespace fenceline
