#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/DataFiles.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Gameplay/UpgradeSystem/IUpgradeItemService.h"
#include "Runtime/Gameplay/UpgradeSystem/UpgradableZoneBase.h"
#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/LocationDataService.h"
#include "ordeal/Ordeals.h"
#include "playtest/Players/Player.h"
#include "playtest/Session.h"

#include <csignal>
#include <ctime>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenceline {
namespace {

namespace fs = std::filesystem;

/// What is to happen between a start and its kill. The same plan on the same save gives the same game.
struct Plan {
    std::uint64_t seed;
    double seconds;            ///< Of ordinary play.
    std::optional<bool> isWin; ///< How the battle then ends, if the kill is to be aimed at the switch.
    int framesIntoSwitch;
    int fuseMicroseconds; ///< From the planned frame to the kill, so that it can fall anywhere in a frame or a write.
};

Plan DrawPlan(RandomGenerator& random) {
    const float kind = random.Value();
    return {.seed = random.NextBits(),
            .seconds = random.Range(0.0f, kind < 0.1f ? 1.0f : 60.0f),
            .isWin = kind < 0.7f ? std::nullopt : std::optional{kind > 0.88f},
            .framesIntoSwitch = random.Range(0, 4),
            .fuseMicroseconds = random.Range(1, 3000)};
}

/// What the player has, read from the running game and not from its save.
std::string Possessions(const Session& session) {
    const auto& location = dynamic_cast<LocationDataService&>(session.Get<ILocationDataService>());
    std::string text =
        fmt::format("location {}, wave {}, {} coins, {} tutorial steps, levels", location.CurrentLocationIndex(),
                    location.EnemyWaveIndex() + 1, location.CurrencyAmount() + location.CurrencyInFlight(),
                    session.Get<ITutorialDataService>().CompletedTutorials().size());
    for (const UpgradableZoneBase* zone : session.FindAll<UpgradableZoneBase>())
        text += zone->IsOpened() ? fmt::format(" {}", zone->CurrentLevel()) : " -";
    text += ", bought";
    for (const auto& item : session.Config().Level.Location(location.CurrentLocationIndex()).UpgradeItem.Upgrades)
        if (!session.Get<IUpgradeItemService>().IsAvailableUpgradeWithID(item.ID))
            text += fmt::format(" {}", item.ID);
    return text;
}

/// The sensible player, following a plan.
class Life {
public:
    Life(const fs::path& dataFolder, const Plan& plan)
        : session({.game = {.engine = {.seed = plan.seed, .dataFolder = dataFolder}}}), _plan(plan) {}

    void Step() {
        if (_plan.isWin && !_isDecided && session.Seconds() >= _plan.seconds && session.IsBooted()) {
            DecideBattle(session, *_plan.isWin);
            _isDecided = true;
        }
        _player->Act();
        session.Step();
        _framesIntoSwitch += _isDecided && !session.IsPlaying() ? 1 : 0;
        if (session.Seconds() > _plan.seconds + LONGEST_RESULT_SECONDS && !IsDue())
            throw std::runtime_error{"the result never led to a switch"};
        // This clock runs hundreds of times faster than a player's. The disk gets the second that it would have had.
        if (session.Frames() % 60 == 0)
            DataFiles::Current().Flush();
    }

    bool IsDue() const {
        return _plan.isWin ? _framesIntoSwitch > _plan.framesIntoSwitch : session.Seconds() >= _plan.seconds;
    }

    std::string PossessionsOnceLoaded() {
        while (!session.IsPlaying())
            Step();
        return Possessions(session);
    }

    Session session;

private:
    static constexpr double LONGEST_RESULT_SECONDS = 60;

    Plan _plan;
    std::unique_ptr<Player> _player = MakePlayer("sensible", session, _plan.seed);
    bool _isDecided = false;
    int _framesIntoSwitch = 0;
};

void KillThisProcessIn(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec once{.it_value = {.tv_nsec = microseconds * 1000L}};
    if (timer_t timer{}; timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &once, nullptr))
        throw std::system_error{errno, std::generic_category(), "timer"};
}

/// In a process of its own. Answers how many frames it had finished.
std::int64_t LiveUntilKilled(const fs::path& dataFolder, const Plan& plan) {
    static auto& frames = *static_cast<volatile std::int64_t*>(
        mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    frames = 0;
    const pid_t child = fork();
    if (child == 0) {
        Log::Guarded([&] {
            Life life{dataFolder, plan};
            for (bool isDoomed = false;; frames = life.session.Frames()) {
                if (life.IsDue() && !std::exchange(isDoomed, true))
                    KillThisProcessIn(plan.fuseMicroseconds);
                life.Step();
            }
        });
        std::_Exit(EXIT_FAILURE);
    }
    if (int status = 0;
        child < 0 || waitpid(child, &status, 0) < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error{"the game ended before it was killed"};
    return frames;
}

struct Replay {
    std::set<std::string> recentPossessions;
    bool endsInLoad = false;
};

/// Plays the killed life again, to learn what a restart may come back with.
Replay ReplayLife(const fs::path& dataFolder, const Plan& plan, std::int64_t frames) {
    constexpr double FRAMES_OF_A_SAVE = 6 / 60.0; // An autosave takes a few frames on top of its delay.
    Life life{dataFolder, plan};
    const double longestAge = 2 * (life.session.Config().SaveDataScheduler.SaveDelay + FRAMES_OF_A_SAVE);

    std::deque<std::pair<double, std::string>> history;
    // One more than it finished: the kill may have come late in that one.
    while (life.session.Frames() <= frames) {
        life.Step();
        if (life.session.IsPlaying())
            history.emplace_back(Time::Now(), Possessions(life.session));
        while (!history.empty() && history.front().first < Time::Now() - longestAge)
            history.pop_front();
    }

    Replay replay{.endsInLoad = !life.session.IsPlaying()};
    for (auto& [time, possessions] : history)
        replay.recentPossessions.insert(std::move(possessions));
    replay.recentPossessions.insert(life.PossessionsOnceLoaded());
    return replay;
}

} // namespace

void SurviveKills(int count, std::uint64_t seed) {
    RandomGenerator random{seed};
    const TemporaryFolder folder;
    Life{folder.Path(), {}}.PossessionsOnceLoaded();

    int inLoads = 0;
    int inWrites = 0;
    for (int kill = 1; kill <= count; ++kill) {
        const Plan plan = DrawPlan(random);
        const TemporaryFolder before, after;
        fs::copy(folder.Path(), before.Path());
        const std::int64_t frames = LiveUntilKilled(folder.Path(), plan);
        fs::copy(folder.Path(), after.Path());
        inWrites += std::ranges::any_of(fs::directory_iterator{folder.Path()},
                                        [](const fs::path& file) { return file.extension() == ".tmp"; });

        const Replay replay = ReplayLife(before.Path(), plan, frames);
        inLoads += replay.endsInLoad;
        if (const std::string restored = Life{after.Path(), {}}.PossessionsOnceLoaded();
            !replay.recentPossessions.contains(restored))
            throw std::runtime_error{
                fmt::format("after kill {}, on frame {}, the game came back with\n  {}\nand not one of\n  {}", kill,
                            frames, restored, fmt::join(replay.recentPossessions, "\n  "))};
    }
    fmt::print("{} kills survived, {} of them in a boot or a switch and {} in the middle of a write\n", count, inLoads,
               inWrites);
}

} // namespace fenceline
