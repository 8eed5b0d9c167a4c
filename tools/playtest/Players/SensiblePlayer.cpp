/*
 * Plays by a fixed list of priorities, making at most one choice each time its reaction time has
 * passed. Act gives the tutorial the first say, then windows, quests, skills, boosts, boxes,
 * purchases and coins, and turns back to the fence when nothing else is left. Skills go to the
 * thickest knot of zombies that FindCrowd makes out, and touches go through the hand and the
 * shopper.
 */
#include "playtest/Players/SensiblePlayer.h"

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
constexpr int SMALLEST_CROWD = 3;

const Vector3 FENCE_VIEW{0, 0, 1};

} // namespace

void SensiblePlayer::Act() {
    const bool isWaiting = _session.finger.IsBusy() || !_session.IsBooted();
    if (!isWaiting && _session.Seconds() < _nextMove)
        return;
    // Pushed forward in every frame of waiting, so the reaction time counts from the last frame in
    // which the finger was busy. If that was at 10 s and the reaction takes half a second, the
    // next choice comes at 10.5 s.
    _nextMove = _session.Seconds() + _reactionSeconds;
    if (isWaiting || _tutorial.Act())
        return;

    if (_tutorial.IsWaitingForHand()) {
        // Only windows and coins are dealt with here, so that nothing else gets in the way of the
        // tutorial's hand.
        std::ignore = DealWithWindows() || CollectCoinInReach() || GoForCoin();
        return;
    }

    // The chain stops at the first true, and its result has no further use. Purchases come before
    // coins when the shopper is flush, and after them otherwise.
    std::ignore = DealWithWindows() || ClaimQuest() || UseSkill() || SpeedUp() || OpenBox() ||
                  (_shopper.IsFlush() && _shopper.Act()) || CollectCoinInReach() || _shopper.Act() || GoForCoin() ||
                  WatchTheFence();
}

bool SensiblePlayer::DealWithWindows() {
    const auto pressAny = [this](const Component& window) {
        _hand.PressAnyButton(window);
        return true;
    };
    // These loops serve to take the first window of a kind, if there is one. The settings come
    // before a result and a result before the shop, and an open window ends the chain even if no
    // button could be pressed.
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

bool SensiblePlayer::ClaimQuest() {
    return _session.Get<ITutorQuestManager>().IsHasCompletedQuest() &&
           _hand.Press(*_session.FindAll<QuestViewItem>().at(0));
}

bool SensiblePlayer::UseSkill() {
    const auto& skills = _session.Get<ISkillSystemViewModel>();
    // FindCrowd runs only when a skill is ready, and the buttons are looked up only when there is
    // a crowd.
    const std::optional<Vector3> crowd =
        skills.IsCanShow() && skills.State() == SkillWorkState::AVAILABLE ? FindCrowd() : std::nullopt;
    const std::vector<SkillButton*> buttons = crowd ? _session.FindAll<SkillButton>() : std::vector<SkillButton*>{};
    if (buttons.empty())
        return false;

    // The skill lands ahead of the finger by the worker's lead, so the finger aims that much short
    // of the crowd.
    const Vector2 aim = ScreenPointOf(*crowd - FORWARD * SkillWorkerBase::LEAD);
    // With the aim off the screen this turn goes to moving the map, and a later one can use the
    // skill.
    if (!IsOnScreen(aim)) {
        _hand.PanTo(FENCE_VIEW);
        return true;
    }
    // The count goes up at every attempt, covered button or not, so two buttons are tried as 0, 1,
    // 0, 1.
    const SkillButton& button = *buttons[_skillsTried++ % buttons.size()];
    const Vector2 press = ScreenPointOf(button.Object());
    if (!Hand::IsOnTop(button, press))
        return false;
    _hand.Drag(press, aim, 0.4f);
    return true;
}

bool SensiblePlayer::SpeedUp() {
    return _session.Get<ILocalBoosterViewModel>().IsFullRestore() &&
           _hand.Press(_session.GetInLocation<IHudButtonsController>().GetSpeedUpButton());
}

bool SensiblePlayer::OpenBox() {
    for (const PackedBoxController* box : _session.FindAll<PackedBoxController>()) {
        if (box->IsShown() && !box->IsOpened()) {
            // May only drag the map towards the box, in which case a later turn taps it.
            _hand.Reach(*box);
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::CollectCoinInReach() {
    // Ends at the first coin tapped, which keeps the turn to one gesture.
    return std::ranges::any_of(_session.FindAll<LootCoin>(),
                               [this](const LootCoin* coin) { return _hand.TapIfInReach(*coin); });
}

bool SensiblePlayer::GoForCoin() {
    const std::vector<LootCoin*> coins = _session.FindAll<LootCoin>();
    if (!coins.empty())
        _hand.Reach(*coins.front());
    return !coins.empty();
}

bool SensiblePlayer::WatchTheFence() {
    // Drags only when one of the two points, ahead of the fence view and behind it, is out of
    // reach, so a good view is left as it is.
    if (!Hand::IsInReach(FENCE_VIEW + FORWARD * 8.0f) || !Hand::IsInReach(FENCE_VIEW - FORWARD * 6.0f))
        _hand.PanTo(FENCE_VIEW);
    return true;
}

std::optional<Vector3> SensiblePlayer::FindCrowd() const {
    // Bounds the pairwise count below to 40 times 40 distances, however full the field is.
    constexpr std::size_t MOST_LOOKED_AT = 40;
    std::vector<Vector3> threats;
    for (const ITarget* zombie : _session.GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets())
        if (zombie->MyPosition().z < THREAT_DEPTH && threats.size() < MOST_LOOKED_AT)
            threats.push_back(zombie->MyPosition());

    std::optional<Vector3> best;
    // Starts at 2, so that a knot needs 3 zombies, the middle one included. Only a greater count
    // replaces the best, so the first of equal knots is kept.
    std::ptrdiff_t bestCount = SMALLEST_CROWD - 1;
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
    // Brings the spot to the ground and at least 0.3 inside the edges of the area where skills can
    // be used. With an edge at x = 4, a crowd at x = 5 gives 3.7, while one at x = 2 stays where
    // it is.
    return Bounds{area.center, area.extents - 0.3f}.ClosestPoint({best->x, 0, best->z});
}

} // namespace fenceline
