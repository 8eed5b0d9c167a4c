#pragma once

#include "playtest/Players/Player.h"
#include "playtest/Session.h"
#include "playtest/Tally.h"

#include <iosfwd>

namespace fenceline {

/// A session with a player at it, and somebody taking notes.
class Playtest {
public:
    struct Options {
        Session::Options session;
        std::string player = "idle";
        double lookEvery = CASUAL_LOOK_AWAY_SECONDS; ///< Seconds between the casual player's looks.
        double giveUp = 7200;                        ///< Seconds of the player's clock that a goal may take.
        int horde = 0;
        bool drawsEveryFrame = false;
        bool printsWaves = false;
        std::filesystem::path shotsFolder; ///< None are taken when it is empty.
        double shotEvery = 10;
    };

    explicit Playtest(const Options& options);

    /// `goal` is boot, tutorial, result, wins:N or seconds:S. False when time is up first.
    bool RunUntil(const std::string& goal);
    /// Lines of wait, tap, hold, drag, focus, player, until, location, horde, shot and state, in the pixels of a
    /// screenshot.
    /// Throws for any other. False when it stopped at a goal that wasn't reached.
    bool RunScript(std::istream& script);

    std::string Report(bool isReached) const { return _tally.Report(isReached); }

private:
    void Step();
    void Wait(double seconds);
    void Perform(const Finger::Gesture& gesture);
    bool SwitchTo(int location);
    std::function<bool()> ParseGoal(const std::string& goal) const;
    void RunCommand(const std::string& command, std::istream& arguments);

    Options _options;
    Session _session;
    Tally _tally{_session, _options.printsWaves};
    std::unique_ptr<Player> _player;
    int _shots = 0;
    bool _isOnCourse = true;
};

} // namespace fenceline
