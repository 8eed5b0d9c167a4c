#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Core/Owner.h"

#include <functional>
#include <unordered_map>

namespace fenceline {

class CharacterStatusWidget;
class ICharacterStatusInfo;
class IItemGenerator;
class IUpdatableWidget;
class Transform;

/// Gives each character a status widget for one life, and keeps the widget up with the character's events.
class CharacterStatusWidgetUpdateController final : public Owner, public IDisposable {
public:
    using WidgetCallback = std::function<void(IUpdatableWidget&)>;

    CharacterStatusWidgetUpdateController(IItemGenerator& itemGenerator, Transform& viewLayerParent,
                                          WidgetCallback onCharacterAdd, WidgetCallback onCharacterReclaim);

    /// Nothing happens for a character that is bound already.
    void Bind(ICharacterStatusInfo& character);
    /// Stops listening. The widgets are left for the screen to clear.
    void Dispose() override;

private:
    void OnCharacterRemove(ICharacterStatusInfo& character);
    void StopListeningTo(ICharacterStatusInfo& character) const;

    IItemGenerator& _itemGenerator;
    Transform& _viewLayerParent;
    WidgetCallback _onCharacterAdd;
    WidgetCallback _onCharacterReclaim;
    std::unordered_map<ICharacterStatusInfo*, CharacterStatusWidget*> _widgetCollections;
};

} // namespace fenceline
