/*
 * Plays in looks, which are bursts of decisions with pauses between them. Each frame Act first
 * takes note of the tutorial and of any aim under way, then, if the finger is free and a look is
 * on, lets Decide try the possible deeds in order of priority until one answers true. The deeds
 * touch the screen through the hand and the shopper. What WatchAim sees during one skill drag
 * corrects where AimAt sends the next.
 */
#include "playtest/Players/HumanPlayer.h"

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/ModelRenderer.h"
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
#include "Runtime/Gameplay/SkillSystem/Zones/WorldSkillZoneBase.h"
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
    // Has to come before the return for a busy finger, since the mark can be watched only while
    // the drag lasts.
    WatchAim();
    // The exchange stores the new state and yields the old one, so the time is taken only in the
    // frame where a busy finger is first found free.
    if (const bool isTouching = _session.finger.IsBusy(); std::exchange(_wasTouching, isTouching) && !isTouching)
        _liftedAt = _session.Seconds();
    // The moment between two touches neither begins a look nor ends one.
    if (_session.finger.IsBusy() || !_session.IsBooted() || _session.Seconds() < _liftedAt + TOUCH_GAP_SECONDS)
        return;
    // A look that starts at 10 s takes its last decision before 11.5 s, or ends sooner when Decide
    // finds nothing. A gesture still under way at 11.5 s is left to finish, as the check waits for
    // a free finger.
    if (!_lookStartedAt) {
        if (_session.Seconds() < _nextLook)
            return;
        _lookStartedAt = _session.Seconds();
    } else if (_session.Seconds() >= *_lookStartedAt + LOOK_SECONDS) {
        EndLook();
        return;
    }
    if (!Decide())
        EndLook();
}

void HumanPlayer::EndLook() {
    _lookStartedAt.reset();
    // Counts from the end of the look, so a long look doesn't eat into the pause after it.
    _nextLook = _session.Seconds() + _habits.lookSeconds;
}

bool HumanPlayer::Decide() {
    if (_tutorial.Act())
        return true;
    _shopper.Look();
    // While the tutorial waits for its hand, quests, skills, boxes and the shop are left alone.
    if (_tutorial.IsWaitingForHand())
        return DealWithWindows() || TapCoinInView() || (_habits.isRoaming && GoForCoin());
    // The first to answer true ends the chain, which keeps a step to one deed, so the order is the
    // priority. The shopper stands in it twice: ahead of looking around and coins when flush,
    // behind them otherwise.
    return DealWithWindows() || ClaimQuest() || UseSkill() || (_habits.isRoaming && SpeedUp()) || OpenBox() ||
           (_shopper.IsFlush() && _shopper.Act()) || LookAround() || TapCoinInView() || _shopper.Act() ||
           (_habits.isRoaming && GoForCoin()) || _shopper.Inspect() || WatchTheFence();
}

bool HumanPlayer::DealWithWindows() {
    std::vector<const Component*> windows;
    std::ranges::copy(_session.FindAll<SettingsPanel>(), std::back_inserter(windows));
    std::ranges::copy(_session.FindAll<BattleResultWindowBase>(), std::back_inserter(windows));
    std::ranges::copy(_session.FindAll<UpgradeMenuViewController>(), std::back_inserter(windows));
    if (windows.empty())
        return false;

    // Whatever is under the top one has to wait: a tap there would land on the top one.
    const Component* top = TopWindow(windows);
    if (const auto* shop = dynamic_cast<const UpgradeMenuViewController*>(top)) {
        // Its rows take a press once they have stood still for a moment.
        if (_shopper.IsShopSettled(*shop))
            windows.size() == 1 ? _shopper.ActInShop(*shop) : _shopper.LeaveShop(*shop);
    } else if (top) {
        _hand.PressAnyButton(*top);
    }
    // True even if nothing was pressed: as long as a window is open, nothing behind it is tried.
    return true;
}

const Component* HumanPlayer::TopWindow(std::span<const Component* const> windows) const {
    for (const Component* window : windows)
        if (Hand::IsOnTop(*window, ScreenPointOf(window->Object())))
            return window;
    // One that doesn't catch a touch at its middle can still be the only one.
    return windows.size() == 1 ? windows.front() : nullptr;
}

bool HumanPlayer::ClaimQuest() {
    // Relies on a completed quest having an item on show, as at(0) throws on an empty list.
    return _session.Get<ITutorQuestManager>().IsHasCompletedQuest() &&
           _hand.Press(*_session.FindAll<QuestViewItem>().at(0));
}

bool HumanPlayer::UseSkill() {
    const auto& skills = _session.Get<ISkillSystemViewModel>();
    // The search for a crowd compares zombies pair by pair, so it runs only when a skill could be
    // used at once.
    const std::optional<Vector3> crowd =
        skills.IsCanShow() && skills.State() == SkillWorkState::AVAILABLE ? FindCrowd() : std::nullopt;
    const std::vector<SkillButton*> buttons = crowd ? _session.FindAll<SkillButton>() : std::vector<SkillButton*>{};
    if (buttons.empty())
        return false;

    const Vector2 aim = AimAt(*crowd);
    if (!IsOnScreen(aim)) {
        _hand.PanTo(FENCE_VIEW);
        return true;
    }
    // Takes the buttons in turn: with three of them 0, 1, 2, 0 and so on. The count moves on even
    // if this one turns out to be covered, so the next attempt goes to another.
    const SkillButton& button = *buttons[_skillsTried++ % buttons.size()];
    const Vector2 press = ScreenPointOf(button.Object());
    if (!Hand::IsOnTop(button, press))
        return false;
    _hand.Drag(press, aim, 0.4f);
    // Starts WatchAim, which clears it again once the finger is free.
    _aimedAt = aim;
    return true;
}

Vector2 HumanPlayer::AimAt(const Vector3& crowd) {
    // Knowing the code's lead, it puts the finger that far short of the crowd and needs no guess.
    if (!_habits.seesOnlyTheScreen)
        return ScreenPointOf(crowd - FORWARD * SkillWorkerBase::LEAD);
    Vector3 target = crowd;
    // Where the mark turned that colour last time, the next aim comes nearer the middle of the screen.
    if (const std::optional<Vector3> middle = GroundUnder(Screen::Get().Size() * 0.5f);
        _missedAt && middle && glm::distance(target, *_missedAt) < 2)
        target += Normalized(*middle - *_missedAt) * 1.5f;
    const float angle = _random.Range(0.0f, 6.2832f);
    // The square root spreads the errors evenly over the disc instead of heaping them in the
    // middle: a draw of 0.25 lands half-way out, at 0.3 units.
    target += Vector3{std::cos(angle), 0, std::sin(angle)} * AIM_ERROR * std::sqrt(_random.Value());
    // Lowers the finger by the lead last seen. If the mark showed at y = 520 over a finger bound
    // for 400, the lead is 120, and a target at 700 puts the finger at 580. Before the first
    // sighting the lead is 0.
    return ScreenPointOf(target) - Vector2{0, _leadSeen};
}

void HumanPlayer::WatchAim() {
    if (!_aimedAt)
        return;
    if (!_session.finger.IsBusy()) {
        _aimedAt.reset();
        return;
    }
    // The mark nearest the finger's end is the one that it drags. It is seen once it is on the screen.
    const ModelRenderer* seen = nullptr;
    for (const WorldSkillZoneBase* zone : _session.FindAll<WorldSkillZoneBase>()) {
        const auto& mark = zone->Object().GetChild("Mark").GetComponent<ModelRenderer>();
        if (mark.IsEnabled() && Hand::IsInView(mark.GetTransform().Position()) &&
            (!seen || glm::distance(ScreenPointOf(mark.GetTransform().Position()), *_aimedAt) <
                          glm::distance(ScreenPointOf(seen->GetTransform().Position()), *_aimedAt)))
            seen = &mark;
    }
    if (!seen)
        return;
    const Vector3 position = seen->GetTransform().Position();
    _leadSeen = ScreenPointOf(position).y - _aimedAt->y;
    const Color tint = seen->Tint();
    // More red than green counts as a miss. This is written anew in each frame that shows a mark,
    // so the last sighting of the drag decides, and a good colour wipes out an older miss.
    _missedAt = tint.r > tint.g ? std::optional<Vector3>{position} : std::nullopt;
}

bool HumanPlayer::SpeedUp() {
    return _session.Get<ILocalBoosterViewModel>().IsFullRestore() &&
           _hand.Press(_session.GetInLocation<IHudButtonsController>().GetSpeedUpButton());
}

bool HumanPlayer::OpenBox() {
    for (const PackedBoxController* box : _session.FindAll<PackedBoxController>()) {
        if (!box->IsShown() || box->IsOpened())
            continue;
        // One that sees only the screen passes over boxes out of view and tries the next. The
        // other goes for the first closed box, even if that takes a drag of the map.
        if (_habits.seesOnlyTheScreen) {
            if (_hand.TapIfInView(*box))
                return true;
            continue;
        }
        _hand.Reach(*box);
        return true;
    }
    return false;
}

bool HumanPlayer::TapCoinInView() {
    // Stops at the first coin that takes the tap, so no second gesture replaces the first.
    return std::ranges::any_of(_session.FindAll<LootCoin>(), [this](const LootCoin* coin) {
        return !coin->IsCollected() && _hand.TapIfInView(*coin);
    });
}

bool HumanPlayer::GoForCoin() {
    const std::vector<LootCoin*> coins = _session.FindAll<LootCoin>();
    if (!coins.empty())
        _hand.Reach(*coins.front());
    return !coins.empty();
}

bool HumanPlayer::LookAround() {
    // Two looks in three go to the fence.
    if (!_habits.seesOnlyTheScreen || _session.Seconds() < _lookedAroundAt + 3 * _habits.lookSeconds ||
        !_shopper.LookAround())
        return false;
    _lookedAroundAt = _session.Seconds();
    return true;
}

bool HumanPlayer::WatchTheFence() {
    // Both a point ahead of the fence view and one behind it must show. If they do there is
    // nothing to do, and as the last in Decide's chain this false ends the look.
    if (Hand::IsInView(FENCE_VIEW + FORWARD * 8.0f) && Hand::IsInView(FENCE_VIEW - FORWARD * 6.0f))
        return false;
    _hand.PanTo(FENCE_VIEW);
    return true;
}

std::optional<Vector3> HumanPlayer::FindCrowd() const {
    // Each threat is compared with all the others, so 40 of them cost at most 1600 distances.
    constexpr std::size_t MOST_LOOKED_AT = 40;
    std::vector<Vector3> threats;
    for (const ITarget* zombie : _session.GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets()) {
        const Vector3 position = zombie->MyPosition();
        if (position.z < THREAT_DEPTH && threats.size() < MOST_LOOKED_AT &&
            (!_habits.seesOnlyTheScreen || Hand::IsInView(position)))
            threats.push_back(position);
    }

    if (std::ssize(threats) < _habits.smallestThreat)
        return std::nullopt;
    std::optional<Vector3> best;
    // One below the smallest crowd, so that a strictly greater count just reaches it: with 3 it
    // starts at 2. Each zombie counts itself, and of equal knots the first found stays.
    std::ptrdiff_t bestCount = _habits.smallestCrowd - 1;
    for (const Vector3& middle : threats) {
        const auto count = std::ranges::count_if(
            threats, [&](const Vector3& other) { return glm::distance(middle, other) < CROWD_RADIUS; });
        if (count > bestCount) {
            best = middle;
            bestCount = count;
        }
    }
    if (!best || _habits.seesOnlyTheScreen)
        return best;
    const Bounds& area = _session.GetInLocation<IMapController>().NavigationAreaSettings().UseSkillZoneArea;
    // Moves the spot into the area where skills work, 0.3 inside its edges: with the centre at 0
    // and an extent of 4, a crowd at x = 5 is struck at 3.7.
    return Bounds{area.center, area.extents - 0.3f}.ClosestPoint({best->x, 0, best->z});
}

} // namespace fenceline
