#pragma once

#include "Engine/Core/Owner.h"
#include "playtest/BalanceSheet.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fenceline {

class Session;

/// Watches a session and keeps its figures, across locations.
class Tally final : public Owner {
public:
    Tally(Session& session, bool printsWaves);

    /// After each frame, with the time that it took to run.
    void AddFrame(double milliseconds);

    int Wins() const;
    /// Fences fallen, whether or not the player has seen the result yet.
    int Losses() const { return _losses; }
    /// The results that the game has taken up, which it does once their windows are closed.
    int Results() const;
    int TutorialSteps() const { return _tutorialSteps; }

    /// One line of JSON.
    std::string Report(bool isReached) const;

private:
    void WatchLocation();
    void AddToLoad(double milliseconds);
    std::uint64_t Digest() const;

    Session& _session;
    BalanceSheet _balance;
    // As they last were while a location was playing.
    int _location = 0;
    int _wave = 0;
    int _coins = 0;
    int _tutorialSteps = 0;
    std::optional<double> _tutorialSeconds; ///< When the last step was done.

    int _losses = 0;
    std::vector<int> _lossWaves; ///< The wave under way at each loss, counted from 1.
    int _kills = 0;
    int _productsDelivered = 0;
    int _questsClaimed = 0;
    int _skillsUsed = 0;
    std::set<std::string> _weaponsFired;

    /// Frames of play by their time in microseconds: unlike a list, this hardly grows over a long run.
    std::map<int, std::int64_t> _frameTimes;
    // The work of a load, in milliseconds: all frames from one location's end to the next one's first.
    double _thisLoad = 0;
    double _longestLoad = 0;
};

} // namespace fenceline
