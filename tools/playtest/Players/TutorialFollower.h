#pragma once

#include "Engine/Core/Math.h"

namespace fenceline {

class Hand;
class Session;

/// Does what the tutorial's hand shows, and knows nothing of the steps.
class TutorialFollower {
public:
    /// A hand that shows up somewhere new goes unseen for `noticeSeconds`.
    TutorialFollower(Session& session, Hand& hand, double noticeSeconds)
        : _session(session), _hand(hand), _noticeSeconds(noticeSeconds) {}

    /// Each frame: sees when the hand moves on to something new.
    void Watch();
    /// True while the tutorial has the player's attention.
    bool Act();
    /// The tutorial is unfinished, and its hand was there recently enough to be worth waiting for.
    bool IsWaitingForHand() const;

private:
    bool IsHandNoticed() const;

    Session& _session;
    Hand& _hand;
    const double _noticeSeconds;
    double _lastAttention = 0;
    bool _isHandShown = false;
    Vector2 _handPoint{}; ///< Where it points, or where its drag begins.
    double _handShownAt = 0;
    double _handGoneAt = -1000;
};

} // namespace fenceline
