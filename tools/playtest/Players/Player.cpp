/*
 * Makes a player from its name, and holds the two that need no file of their own: one that does
 * nothing and one that takes turns between a keen human and a monkey.
 */
#include "playtest/Players/Player.h"

#include "playtest/Players/HumanPlayer.h"
#include "playtest/Players/MonkeyPlayer.h"
#include "playtest/Session.h"

namespace fenceline {
namespace {

class IdlePlayer final : public Player {
    void Act() override {}
};

/// Plays well for a few seconds, then hands the phone to a toddler for a few.
class WaywardPlayer final : public Player {
public:
    WaywardPlayer(Session& session, std::uint64_t seed)
        : _session(session), _keen(session, HumanPlayer::KEEN), _monkey(session, seed), _random(~seed) {}

    void Act() override {
        // The monkey gives back the focus in a later Act of its own, so its turn lasts until it
        // has done so.
        if (_session.Seconds() >= _nextSwitch && !_monkey.IsAway()) {
            _isKeen = !_isKeen;
            _nextSwitch = _session.Seconds() + _random.Range(2.0f, 6.0f);
        }
        // Both use the session's finger, and each waits while it is busy, so a gesture begun
        // before a switch still runs to its end.
        _isKeen ? _keen.Act() : _monkey.Act();
    }

private:
    Session& _session;
    HumanPlayer _keen;
    MonkeyPlayer _monkey;
    RandomGenerator _random;
    double _nextSwitch = 0;
    bool _isKeen = true;
};

} // namespace

std::unique_ptr<Player> MakePlayer(std::string_view name, Session& session, std::uint64_t seed, double lookSeconds) {
    if (name == "idle")
        return std::make_unique<IdlePlayer>();
    if (name == "sensible")
        return std::make_unique<HumanPlayer>(session, HumanPlayer::KEEN);
    if (name == "leisurely")
        return std::make_unique<HumanPlayer>(session, HumanPlayer::LEISURELY);
    // Of the human players only this one aims with a random error, so only it is given the seed.
    if (name == "casual")
        return std::make_unique<HumanPlayer>(session, HumanPlayer::Casual(lookSeconds), seed);
    if (name == "monkey")
        return std::make_unique<MonkeyPlayer>(session, seed);
    if (name == "wayward")
        return std::make_unique<WaywardPlayer>(session, seed);
    throw std::invalid_argument{"there is no player named " + std::string{name}};
}

} // namespace fenceline
