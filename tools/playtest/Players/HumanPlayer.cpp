#include "playtest/Players/HumanPlayer.h"

#include "Runtime/Gameplay/BattleField/BattleFieldNavigationSettings.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ITarget.h"
#include "Runtime/Gameplay/Map/IMapController.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/QuestSystem/View/QuestViewItem.h"
#include "Runtime/Gameplay/Resources/LootCoin.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/SkillSystem/View/SkillButton.h"
#include "Runtime/Gameplay/SkillSystem/Workers/SkillWorkerBase.h"
#include "Runtime/Gameplay/Store/PackedBoxController.h"
#include "Runtime/Gameplay/UI/HUD/IHudButtonsController.h"
#include "Runtime/Gameplay/UI/HUD/SettingsPanel.h"
#include "Runtime/Gameplay/UI/Windows/BattleResultWindows.h"
#include "Runtime/Gameplay/UpgradeSystem/View/UpgradeMenuViewController.h"
#include "Runtime/Services/Boosters/ILocalBoosterViewModel.h"
#include "Runtime/Services/Boosters/View/SpeedUpButton.h"
#include "playtest/ScreenPoints.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

constexpr float CROWD_RADIUS = 2.5f;
constexpr float THREAT_DEPTH = 7; ///< How near the fence a zombie is worth a skill.

const Vector3 FENCE_VIEW{0, 0, 1};

} // namespace

void HumanPlayer::Act() {
    _tutorial.Watch();
    const bool isWaiting = _session.finger.IsBusy() || !_session.IsBooted();
    if (!isWaiting && _session.Seconds() < _nextMove) {
        ActBetweenLooks();
        return;
    }
    _nextMove = _session.Seconds() + _habits.lookSeconds;
    if (isWaiting || _tutorial.Act())
        return;

    if (_tutorial.IsWaitingForHand()) {
        std::ignore = DealWithWindows() || CollectCoinsInReach() || (_habits.isRoaming && GoForCoin());
        return;
    }

    std::ignore = DealWithWindows() || ClaimQuest() || UseSkill() || (_habits.isRoaming && SpeedUp()) || OpenBox() ||
                  (_shopper.IsFlush() && _shopper.Act()) || CollectCoinsInReach() || _shopper.Act() ||
                  (_habits.isRoaming && GoForCoin()) || WatchTheFence();
}

void HumanPlayer::ActBetweenLooks() {
    if (_tutorial.HasNewHand())
        std::ignore = _tutorial.Act();
    else if (_coinsSeen > 0 && !CollectCoinInReach())
        _coinsSeen = 0;
}

bool HumanPlayer::DealWithWindows() {
    const auto pressAny = [this](const Component& window) {
        _hand.PressAnyButton(window);
        return true;
    };
    for (const SettingsPanel* settings : _session.FindAll<SettingsPanel>())
        return pressAny(*settings);
    for (const BattleResultWindowBase* result : _session.FindAll<BattleResultWindowBase>())
        return pressAny(*result);
    for (const UpgradeMenuViewController* shop : _session.FindAll<UpgradeMenuViewController>()) {
        _shopper.ActInShop(*shop);
        return true;
    }
    return false;
}

bool HumanPlayer::ClaimQuest() {
    return _session.Get<ITutorQuestManager>().IsHasCompletedQuest() &&
           _hand.Press(*_session.FindAll<QuestViewItem>().at(0));
}

bool HumanPlayer::UseSkill() {
    const auto& skills = _session.Get<ISkillSystemViewModel>();
    const std::optional<Vector3> crowd =
        skills.IsCanShow() && skills.State() == SkillWorkState::AVAILABLE ? FindCrowd() : std::nullopt;
    const std::vector<SkillButton*> buttons = crowd ? _session.FindAll<SkillButton>() : std::vector<SkillButton*>{};
    if (buttons.empty())
        return false;

    const Vector2 aim = ScreenPointOf(*crowd - FORWARD * SkillWorkerBase::LEAD);
    if (!IsOnScreen(aim)) {
        _hand.PanTo(FENCE_VIEW);
        return true;
    }
    const SkillButton& button = *buttons[_skillsTried++ % buttons.size()];
    const Vector2 press = ScreenPointOf(button.Object());
    if (!Hand::IsOnTop(button, press))
        return false;
    _hand.Drag(press, aim, 0.4f);
    return true;
}

bool HumanPlayer::SpeedUp() {
    return _session.Get<ILocalBoosterViewModel>().IsFullRestore() &&
           _hand.Press(_session.GetInLocation<IHudButtonsController>().GetSpeedUpButton());
}

bool HumanPlayer::OpenBox() {
    for (const PackedBoxController* box : _session.FindAll<PackedBoxController>()) {
        if (box->IsShown() && !box->IsOpened()) {
            _hand.Reach(*box);
            return true;
        }
    }
    return false;
}

bool HumanPlayer::CollectCoinsInReach() {
    const std::vector<LootCoin*> coins = _session.FindAll<LootCoin>();
    _coinsSeen = static_cast<int>(std::ranges::count_if(
        coins, [](const LootCoin* coin) { return !coin->IsCollected() && Hand::IsInReach(coin->MyPosition()); }));
    return CollectCoinInReach();
}

bool HumanPlayer::CollectCoinInReach() {
    const bool isTapped = std::ranges::any_of(_session.FindAll<LootCoin>(), [this](const LootCoin* coin) {
        return !coin->IsCollected() && _hand.TapIfInReach(*coin);
    });
    _coinsSeen -= isTapped ? 1 : 0;
    return isTapped;
}

bool HumanPlayer::GoForCoin() {
    const std::vector<LootCoin*> coins = _session.FindAll<LootCoin>();
    if (!coins.empty())
        _hand.Reach(*coins.front());
    return !coins.empty();
}

bool HumanPlayer::WatchTheFence() {
    if (!Hand::IsInReach(FENCE_VIEW + FORWARD * 8.0f) || !Hand::IsInReach(FENCE_VIEW - FORWARD * 6.0f))
        _hand.PanTo(FENCE_VIEW);
    return true;
}

std::optional<Vector3> HumanPlayer::FindCrowd() const {
    constexpr std::size_t MOST_LOOKED_AT = 40;
    std::vector<Vector3> threats;
    for (const ITarget* zombie : _session.GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets())
        if (zombie->MyPosition().z < THREAT_DEPTH && threats.size() < MOST_LOOKED_AT)
            threats.push_back(zombie->MyPosition());

    if (std::ssize(threats) < _habits.smallestThreat)
        return std::nullopt;
    std::optional<Vector3> best;
    std::ptrdiff_t bestCount = _habits.smallestCrowd - 1;
    for (const Vector3& middle : threats) {
        const auto count = std::ranges::count_if(
            threats, [&](const Vector3& other) { return glm::distance(middle, other) < CROWD_RADIUS; });
        if (count > bestCount) {
            best = middle;
            bestCount = count;
        }
    }
    if (!best)
        return std::nullopt;
    const Bounds& area = _session.GetInLocation<IMapController>().NavigationAreaSettings().UseSkillZoneArea;
    return Bounds{area.center, area.extents - 0.3f}.ClosestPoint({best->x, 0, best->z});
}

} // namespace fenceline
