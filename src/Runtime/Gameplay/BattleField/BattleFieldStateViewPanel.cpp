#include "Runtime/Gameplay/BattleField/BattleFieldStateViewPanel.h"

#include "Engine/UI/Text.h"
#include "Runtime/Gameplay/BattleField/IBattleField.h"
#include "Runtime/Gameplay/Fortifications/IEvilSource.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/UI/Elements/UIFastAndSlowProgressBar.h"
#include "Runtime/Util/Extensions/SumExtensions.h"

namespace fenceline {
namespace {

std::string Abbreviate(float hp) { return SumExtensions::GetPriceCoinsWithoutCoinIcon(RoundToInt(std::trunc(hp))); }

void SetBarValue(UIFastAndSlowProgressBar& bar, const HealthChange& hp) {
    bar.SetProgress(hp.previous / hp.max, hp.current / hp.max);
    bar.SetBarTextValue(fmt::format("{}/{}", Abbreviate(hp.current), Abbreviate(hp.max)));
}

} // namespace

void BattleFieldStateViewPanel::BindData(IFenceViewModel& fence) {
    fence.CharacterChangeHpEvent.Subscribe(
        this, [this](IFenceViewModel&, HealthChange hp) { SetBarValue(*_authored.humanHPBar, hp); });
}

void BattleFieldStateViewPanel::BindData(IEvilSourceViewModel& evilSource) {
    evilSource.CharacterChangeHpEvent.Subscribe(
        this, [this](IEvilSourceViewModel&, HealthChange hp) { SetBarValue(*_authored.enemyHPBar, hp); });
}

void BattleFieldStateViewPanel::BindData(IBattleFieldViewModel& battleField) {
    battleField.OnSendMsgEvent.Subscribe(
        this, [this](IBattleFieldViewModel&, std::string_view message) { _authored.battleFieldMsg->SetText(message); });
}

} // namespace fenceline
