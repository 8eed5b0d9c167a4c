#pragma once

#include "playtest/Players/Player.h"

namespace fenceline {

// JOIN: the sensible player's judgement.
class SensiblePlayer final : public Player {
public:
    explicit SensiblePlayer(Session&) {}

    void Act() override {}
};

} // namespace fenceline
