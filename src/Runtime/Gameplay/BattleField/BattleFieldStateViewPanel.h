/*
 * Declares a panel that only listens: it is built with its widgets, bound to the fence, the
 * zombies' building and the battle, and then updated by their events. It keeps no copy of health
 * or messages, as each event carries all that is drawn.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class IBattleFieldViewModel;
class IEvilSourceViewModel;
class IFenceViewModel;
class IObjectResolver;
class Text;
class UIFastAndSlowProgressBar;
struct HealthChange;

/// The HUD's line about the waves, and its bars for the two buildings.
class BattleFieldStateViewPanel final : public Component {
public:
    // The handlers use these pointers without a check, so all three must be set before the first
    // event.
    struct Authored {
        UIFastAndSlowProgressBar* humanHPBar = nullptr;
        UIFastAndSlowProgressBar* enemyHPBar = nullptr;
        Text* battleFieldMsg = nullptr;
    };
    explicit BattleFieldStateViewPanel(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    void BindData(IFenceViewModel& fence);
    void BindData(IEvilSourceViewModel& evilSource);
    /// A message stays until the next.
    void BindData(IBattleFieldViewModel& battleField);

private:
    // Const because it changes the widget pointed to, not the panel's own fields.
    void OnFenceUpdateState(IFenceViewModel& fence, HealthChange hp) const;
    void OnEvilUpdateState(IEvilSourceViewModel& evilSource, HealthChange hp) const;
    void OnShowMsg(IBattleFieldViewModel& battleField, std::string_view message) const;

    Authored _authored;
    IObjectResolver* _resolver = nullptr;
};

} // namespace fenceline
