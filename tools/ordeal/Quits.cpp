/*
 * Quits the game at one frame after another and checks the save that each quit leaves. Every quit
 * starts a new game in a new folder from the same save, plays it for the given number of frames
 * and destroys it. The save is then read back and compared with how far that game had got. The
 * sweep ends once a game reaches its natural end before its quitting frame.
 */
#include "Engine/Platform/TemporaryFolder.h"
#include "Runtime/Data/Persistent/GameStateData.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Services/SaveLoad/Repository/FileRepository.h"
#include "ordeal/Ordeals.h"
#include "playtest/Horde.h"
#include "playtest/Players/Player.h"
#include "playtest/Session.h"
#include "playtest/StartingSave.h"

namespace fenceline {
namespace {

constexpr int LOCATION = 1;
constexpr int WAVE_INDEX = 1;
constexpr int ZOMBIES = 10;
/// From the start of a location. Its title card has gone by then.
constexpr double OPENING_SECONDS = 3;
constexpr double LONGEST_SECONDS = 60;

// The engine is what names the data folder, so it's made before the repository and outlives it.
GameStateData ReadSave(const std::filesystem::path& dataFolder) {
    const Engine engine{{.dataFolder = dataFolder}};
    FileRepository repository;
    repository.LoadState();
    return repository.GetData<GameStateData>();
}

/// Boots, has the battle decided, dismisses the result and watches the next location open.
class Round final : public Owner {
public:
    Round(const std::filesystem::path& dataFolder, bool isWin)
        : _session({.game = {.engine = {.dataFolder = dataFolder}}}), _isWin(isWin) {
        // Counts 1 for the location in the save and 2 for the one after the result. `_openedAt`
        // moves with each start, so it serves both the fight and the end of the round.
        _session.LocationStartEvent.Subscribe(this, [this] {
            ++_locationsStarted;
            _openedAt = _session.Seconds() + OPENING_SECONDS;
        });
    }

    /// False when it is over in fewer.
    bool Play(int frames) {
        // With 0 frames this answers true without a step, which makes quitting before the first
        // frame a case too.
        for (; frames > 0; --frames) {
            if (_locationsStarted == 2 && _session.Seconds() > _openedAt)
                return false;
            if (_session.Seconds() > LONGEST_SECONDS)
                throw std::runtime_error{"the next location never came"};
            // Runs on each frame of the first location until the battle is decided, so the horde
            // is kept up right to the end.
            if (_locationsStarted == 1 && !_isDecided)
                Fight();
            _player->Act();
            _session.Step();
        }
        return true;
    }

    // No location has started during boot, so the count keeps that from passing for a switch,
    // although the session isn't playing then either.
    bool HasLeftFirstLocation() const {
        return _locationsStarted == 2 || (_locationsStarted == 1 && !_session.IsPlaying());
    }
    bool HasReachedNextLocation() const { return _locationsStarted == 2; }

private:
    void Fight() {
        KeepHorde(_session, ZOMBIES);
        // Set before DecideBattle and never cleared, so the result is set off once in a round.
        _isDecided = _session.Seconds() > _openedAt;
        if (_isDecided)
            DecideBattle(_session, _isWin);
    }

    // The player is made from the session, so the session has to be declared first. It's then also
    // destroyed last.
    Session _session;
    std::unique_ptr<Player> _player = MakePlayer("sensible", _session, 1);
    bool _isWin;
    bool _isDecided = false;
    int _locationsStarted = 0;
    double _openedAt = 0;
};

} // namespace

void DecideBattle(const Session& session, bool isWin) {
    if (isWin) {
        auto& spawner = session.GetInLocation<IEnemySpawner>();
        // A win is only announced, with no zombie killed for it. A loss takes the fence's whole
        // remaining health through its ordinary damage.
        spawner.AllWavesCompletedEvent.Raise(spawner);
    } else {
        auto& fence = dynamic_cast<FenceController&>(session.GetInLocation<IFence>());
        fence.ApplyDamage(fence.Health().Value(), fence.MyPosition());
    }
}

void QuitOnFrames(bool isWin, int first, int stride) {
    GameStateData before = SaveAtLocation(LOCATION);
    before.Locations.at(LOCATION).EnemyWaveIndex = WAVE_INDEX;

    int quits = 0;
    // `quits` goes up in the loop's own step, which the break skips, so the round that ended by
    // itself isn't counted.
    for (int frame = first;; frame += stride, ++quits) {
        const TemporaryFolder folder;
        WriteSave(folder.Path(), before);
        std::optional<Round> round{std::in_place, folder.Path(), isWin};
        if (!round->Play(frame))
            break;
        // Both answers come from the live session, so they're taken before the reset destroys it.
        const bool mayHaveResult = round->HasLeftFirstLocation();
        const bool mustHaveResult = round->HasReachedNextLocation();
        // This is the quit itself. It comes before ReadSave, so that the check sees what shutting
        // down has written.
        round.reset();

        // Either result takes the location back to its first wave, and only a win moves on.
        const GameStateData after = ReadSave(folder.Path());
        const bool hasResult = after.Locations.at(LOCATION).EnemyWaveIndex < WAVE_INDEX;
        // The save starts at location 1 with wave index 1. Index 0 afterwards means that the
        // result was saved, and the location must then be 2 for a win or 1 for a loss. Index 1
        // means that it wasn't, and the location must still be 1. During the switch either is
        // accepted; before it a result is too early, and after it a missing one is too late.
        if ((hasResult ? !mayHaveResult : mustHaveResult) ||
            after.CurrentLocationIndex != LOCATION + (hasResult && isWin ? 1 : 0))
            throw std::runtime_error{fmt::format("quitting on frame {} left {}", frame, ToJsonText(after))};
    }
    fmt::print("{} clean quits from boot through a {}\n", quits, isWin ? "win" : "loss");
}

} // namespace fenceline
