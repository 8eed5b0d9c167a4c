/*
 * Turns a session's events and frames into running figures and writes them out as JSON. AddFrame
 * samples the current location while it is playing, so the last values remain once it is cleared,
 * and event handlers add to the counts in between. Each location start subscribes anew, as the
 * objects watched belong to that location. Wins are counted from the publisher SDK's
 * notifications, while losses are counted as fences fall, so the two need not change in the same
 * frame.
 */
#include "playtest/Tally.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/Characters/ICharacterStatusInfo.h"
#include "Runtime/Gameplay/Fortifications/IFence.h"
#include "Runtime/Gameplay/Items/Weapon/WeaponBase.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/SkillSystem/ISkillSystem.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "playtest/Session.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <bit>

namespace fenceline {
namespace {

int CountReports(PublisherSdk::LevelEvent event) {
    return static_cast<int>(
        std::ranges::count(PublisherSdk::Get().Notifications(), event, &PublisherSdk::Notification::event));
}

// Takes frame counts by microseconds and gives milliseconds. For 98 frames of 1000 and 2 of 5000,
// the mean is 108000 / 100 / 1000 = 1.08, and both p99 and max are 5.
nlohmann::ordered_json Summarize(const std::map<int, std::int64_t>& frameTimes) {
    double frames = 0;
    double total = 0;
    for (const auto& [microseconds, count] : frameTimes) {
        frames += static_cast<double>(count);
        total += static_cast<double>(count * microseconds);
    }
    int p99 = 0;
    double counted = 0;
    // The map is sorted, so this climbs from the shortest times until 99% of the frames are
    // counted. With no frames, 0 < 0 ends it before the iterator is read.
    for (auto time = frameTimes.begin(); counted < 0.99 * frames; ++time) {
        counted += static_cast<double>(time->second);
        p99 = time->first;
    }
    const int longest = frameTimes.empty() ? 0 : frameTimes.rbegin()->first;
    return {
        {"mean", std::round(total / std::max(frames, 1.0)) / 1000}, {"p99", p99 / 1000.0}, {"max", longest / 1000.0}};
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so one division makes MiB, rounded to a tenth: 157000 becomes
    // 153.3.
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024 * 10) / 10;
}

} // namespace

Tally::Tally(Session& session, bool printsWaves) : _session(session), _balance(session, printsWaves) {
    session.LocationStartEvent.Subscribe(this, &Tally::WatchLocation);
    WeaponBase::AnyAttackEvent.Subscribe(
        this, [this](const WeaponBase& weapon) { _weaponsFired.emplace(EnumName(weapon.GetWeaponType())); });
}

void Tally::AddFrame(double milliseconds) {
    // Comes before the test for playing, because most frames of a load have no playing location
    // and would be dropped by it.
    AddToLoad(milliseconds);
    if (!_session.IsPlaying())
        return;
    // Frames under the loading screen stay out of the frame times, though the figures below are
    // still read in them.
    if (_session.IsBooted())
        ++_frameTimes[RoundToInt(milliseconds * 1000)];
    auto& location = _session.Get<ILocationDataService>();
    _location = location.CurrentLocationIndex();
    _wave = location.EnemyWaveIndex() + 1;
    _coins = location.CurrencyAmount();
    _tutorialSteps = static_cast<int>(_session.Get<ITutorialDataService>().CompletedTutorials().size());
    // Set once, by the first frame that finds the whole tutorial completed, and kept across later
    // locations.
    if (!_tutorialSeconds && _session.Get<ITutorialService>().IsAllTutorialCompleted())
        _tutorialSeconds = std::round(_session.Seconds() * 100) / 100;
}

void Tally::AddToLoad(double milliseconds) {
    // The frames of the boot scene only wait, for as long as the loading screen is told to.
    if (Engine::Current().Scenes().Active().Name() == "Boot" || (_session.IsPlaying() && _thisLoad == 0))
        return;
    // A load ends with the first playing frame, which is included. After 30 and 50 ms without a
    // location and 20 ms on the frame that starts one, the sum is 100; it is compared with the
    // longest and reset to 0, so later playing frames return above.
    _thisLoad += milliseconds;
    if (_session.IsPlaying())
        _longestLoad = std::max(_longestLoad, std::exchange(_thisLoad, 0));
}

int Tally::Wins() const { return CountReports(PublisherSdk::LevelEvent::Completed); }

int Tally::Results() const { return Wins() + CountReports(PublisherSdk::LevelEvent::Failed); }

std::string Tally::Report(bool isReached) const {
    // The ordered variant keeps the keys in the order written here rather than sorting them.
    nlohmann::ordered_json report{
        {"reached", isReached},
        {"errors", Log::ErrorCount()},
        {"seconds", std::round(_session.Seconds() * 100) / 100},
        {"frames", _session.Frames()},
        {"location", _location},
        {"wave", _wave},
        {"coins", _coins},
        {"kills", _kills},
        {"wins", Wins()},
        {"losses", Losses()},
        {"tutorialSteps", _tutorialSteps},
        {"tutorialSeconds", _tutorialSeconds ? nlohmann::ordered_json(*_tutorialSeconds) : nullptr},
        {"productsDelivered", _productsDelivered},
        {"questsClaimed", _questsClaimed},
        {"skillsUsed", _skillsUsed},
        {"weaponsFired", _weaponsFired},
        {"digest", fmt::format("{:016x}", Digest())},
        {"frameMs", Summarize(_frameTimes)},
        {"loadMs", std::round(_longestLoad * 10) / 10},
        {"peakRssMb", PeakMemoryMb()},
        {"lossWaves", _lossWaves},
    };
    _balance.WriteTo(report);
    return report.dump();
}

void Tally::WatchLocation() {
    _session.GetInLocation<IFence>().DestroyEvent.Subscribe(this, [this](IFence& fence) {
        ++_losses;
        _lossWaves.push_back(_session.Get<ILocationDataService>().EnemyWaveIndex() + 1);
        // Unsubscribing makes a fence count as one loss, even if its event were raised again.
        fence.DestroyEvent.Unsubscribe(this);
    });
    _session.GetInLocation<IEnemySpawner>().KillEnemyEvent.Subscribe(this, [this] { ++_kills; });
    _session.GetInLocation<IStoreInfo>().ProductDeliveryOnPointEvent.Subscribe(this, [this] { ++_productsDelivered; });
    _session.Get<ISkillSystem>().OnUseSkillEvent.Subscribe(this, [this] { ++_skillsUsed; });
    // A skipped quest leaves the line too, but without having been completed.
    _session.Get<IQuestManagerViewModel>().CompletedQuestEvent.Subscribe(
        this,
        [this](IQuestManagerViewModel&, const QuestViewData& quest) { _questsClaimed += quest.IsCompleted ? 1 : 0; });
}

// The next random number stands for every draw so far, and the characters' places for everything that moved them.
std::uint64_t Tally::Digest() const {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Both the values and their order affect the result. The bit_cast accepts ints and floats
    // alike, and won't compile for a value that isn't 32 bits wide.
    const auto mix = [&hash](auto value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3; };
    // Drawn from a copy, so that asking for a digest doesn't advance the game's own generator.
    mix(RandomGenerator{Random()}.NextBits());
    for (const int figure :
         {_location, _wave, _coins, _tutorialSteps, _kills, _productsDelivered, _questsClaimed, _skillsUsed})
        mix(figure);
    for (const ICharacterStatusInfo* character : _session.FindAll<ICharacterStatusInfo>()) {
        // A cast across from the interface to the component that implements it; every implementer
        // must therefore be a Component, or the dereference fails.
        const Vector3 position = dynamic_cast<const Component*>(character)->GetTransform().Position();
        mix(position.x);
        mix(position.z);
    }
    return hash;
}

} // namespace fenceline
