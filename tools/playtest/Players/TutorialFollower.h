#pragma once

namespace fenceline {

class Hand;
class Session;

/// Does what the tutorial's hand shows, and knows nothing of the steps.
class TutorialFollower {
public:
    TutorialFollower(Session& session, Hand& hand) : _session(session), _hand(hand) {}

    /// True while the tutorial has the player's attention.
    bool Act();
    /// The tutorial is unfinished, and its hand was there recently enough to be worth waiting for.
    bool IsWaitingForHand() const;

private:
    Session& _session;
    Hand& _hand;
    double _lastAttention = 0;
};

} // namespace fenceline
