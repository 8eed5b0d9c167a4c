/*
 * Turns health and message events into what the battle panel shows. Each BindData overload
 * subscribes one handler to its source; both health handlers share SetBarValue, and messages go
 * straight to the text.
 */
#include "Runtime/Gameplay/BattleField/BattleFieldStateViewPanel.h"

#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/BattleField/IBattleField.h"
#include "Runtime/Gameplay/Fortifications/IEvilSource.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Util/Extensions/SumExtensions.h"

namespace fenceline {
namespace {

/// Short, as the top row has little room: 1.5K rather than 1500.
std::string Whole(float hp) { return SumExtensions::GetPriceCoinsWithoutCoinIcon(RoundToInt(std::trunc(hp))); }

// The bar gets the old and the new share of full health: a drop from 1500 to 1000 out of 2000
// passes 0.75 and 0.5. The maximum must be above zero, since both are divided by it. Whole cuts
// off fractions, so 0.9 health counts as 0 in the text.
void SetBarValue(UIFastAndSlowProgressBar& bar, const HealthChange& hp) {
    bar.SetProgress(hp.previous / hp.max, hp.current / hp.max);
    bar.SetBarTextValue(fmt::format("{}/{}", Whole(hp.current), Whole(hp.max)));
}

} // namespace

// Binding draws nothing by itself; the bar is first set when an event arrives.
void BattleFieldStateViewPanel::BindData(IFenceViewModel& fence) {
    fence.CharacterChangeHpEvent.Subscribe(this, &BattleFieldStateViewPanel::OnFenceUpdateState);
}

void BattleFieldStateViewPanel::BindData(IEvilSourceViewModel& evilSource) {
    evilSource.CharacterChangeHpEvent.Subscribe(this, &BattleFieldStateViewPanel::OnEvilUpdateState);
}

void BattleFieldStateViewPanel::BindData(IBattleFieldViewModel& battleField) {
    battleField.OnSendMsgEvent.Subscribe(this, &BattleFieldStateViewPanel::OnShowMsg);
}

void BattleFieldStateViewPanel::OnFenceUpdateState(IFenceViewModel&, HealthChange hp) const {
    SetBarValue(*_authored.humanHPBar, hp);
}

void BattleFieldStateViewPanel::OnEvilUpdateState(IEvilSourceViewModel&, HealthChange hp) const {
    SetBarValue(*_authored.enemyHPBar, hp);
}

void BattleFieldStateViewPanel::OnShowMsg(IBattleFieldViewModel&, std::string_view message) const {
    _authored.battleFieldMsg->SetText(message);
}

} // namespace fenceline
