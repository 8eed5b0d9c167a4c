#pragma once

#include "Engine/Core/Owner.h"
#include "Runtime/Gameplay/Items/ProductType.h"

#include <nlohmann/json_fwd.hpp>

#include <set>

namespace fenceline {

class Session;

/// Watches a session for the figures that a designer tunes by: how close the battle was, and how brisk the shopping.
class BalanceSheet final : public Owner {
public:
    /// With `printsWaves`, a line of text follows each wave.
    BalanceSheet(Session& session, bool printsWaves);

    /// Adds the figures of the whole session.
    void WriteTo(nlohmann::ordered_json& report) const;

private:
    struct WaveFigures {
        int earned = 0;
        int purchases = 0;
        int mostZombies = 0;
        int survivorsSeen = 0; ///< Summed over the samples, like the next.
        int armedSurvivorsSeen = 0;
    };

    void WatchLocation();
    void OnCoinsChanged(int coins);
    /// The field as it is at a kill, which is when its numbers matter.
    void SampleField();
    /// A wait runs from the start of a location, or a purchase, to the next purchase or the end of the battle.
    void EndWait();
    void OnWaveEnd(int index);

    Session& _session;
    const bool _printsWaves;
    int _coins = 0;
    float _fence = 1; ///< A share of its maximum.
    double _waitStart = 0;
    WaveFigures _wave;

    float _lowestFence = 1;
    double _longestWait = 0;
    int _mostZombies = 0;
    std::set<ProductType> _zonesOpened;
};

} // namespace fenceline
