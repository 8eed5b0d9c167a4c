/*
 * Gathers balance figures by listening to the game's events, without steering the game. Each
 * location start resets the running figures and hooks up that location's fence, spawner and store.
 * Coin changes, kills and fence damage then feed two sets of figures: one for the wave, handed
 * over and cleared when it ends, and one for the whole session, which WriteTo puts in the report.
 */
#include "playtest/BalanceSheet.h"

#include "Engine/Core/EnumNames.h"
#include "Runtime/Gameplay/BattleField/IEnemySpawner.h"
#include "Runtime/Gameplay/BattleField/Targeting/IEnemyWorldTargetInfo.h"
#include "Runtime/Gameplay/BattleField/Targeting/ISurvivorWorldTargetInfo.h"
#include "Runtime/Gameplay/Characters/Survivor.h"
#include "Runtime/Gameplay/Fortifications/FenceController.h"
#include "Runtime/Gameplay/ProductionSystem/IProductionManagerInfo.h"
#include "Runtime/Gameplay/Resources/IStatsService.h"
#include "Runtime/Gameplay/Store/IStoreInfo.h"
#include "Runtime/Gameplay/Store/IStoreUpgradeInfo.h"
#include "Runtime/Gameplay/Store/Zones/IProductZone.h"
#include "playtest/Session.h"

#include <nlohmann/json.hpp>

namespace fenceline {

BalanceSheet::BalanceSheet(Session& session, bool printsWaves) : _session(session), _printsWaves(printsWaves) {
    session.LocationStartEvent.Subscribe(this, &BalanceSheet::WatchLocation);
}

void BalanceSheet::WriteTo(nlohmann::ordered_json& report) const {
    // Rounds to two decimals: a share of 0.437 becomes 43.7, then 44, then 0.44.
    report["lowestFence"] = std::round(_lowestFence * 100.0) / 100;
    report["longestWait"] = RoundToInt(_longestWait);
    report["mostZombies"] = _mostZombies;
    report["zonesOpened"] = _zonesOpened.size();
}

void BalanceSheet::WatchLocation() {
    auto& wallet = _session.Get<IStatsService>();
    // Takes the balance as it stands for a baseline, so that coins brought into the location don't
    // count as earned in its first wave.
    _coins = wallet.CurrencyAmount();
    _fence = 1;
    _waitStart = _session.Seconds();
    _wave = {};
    wallet.ChangeCurrencyAmountEvent.Subscribe(this, [this](IStatsViewModel&, int coins) { OnCoinsChanged(coins); });

    FenceController& fence = *_session.FindAll<FenceController>().at(0);
    fence.CharacterChangeHpEvent.Subscribe(this, [this](IFenceViewModel&, HealthChange health) {
        _fence = health.current / health.max;
        // Only ever falls. Repairs and new locations raise `_fence` but leave the session's lowest
        // point alone.
        _lowestFence = std::min(_lowestFence, _fence);
    });
    // The end of the battle, lost here or won below, closes the last wait too. Otherwise a long
    // stretch without a purchase at the end would go unnoticed.
    fence.DestroyEvent.Subscribe(this, &BalanceSheet::EndWait);

    auto& spawner = _session.GetInLocation<IEnemySpawner>();
    spawner.KillEnemyEvent.Subscribe(this, &BalanceSheet::SampleField);
    spawner.EndWaveEvent.Subscribe(this, [this](IEnemySpawner&, int index) { OnWaveEnd(index); });
    spawner.AllWavesCompletedEvent.Subscribe(this, &BalanceSheet::EndWait);

    // Kept as a set of products, so a product whose table opens in two locations counts once.
    _session.GetInLocation<IStoreUpgradeInfo>().OpenNewTableEvent.Subscribe(
        this, [this](IStoreUpgradeInfo&, ProductType product) { _zonesOpened.insert(product); });
}

void BalanceSheet::OnCoinsChanged(int coins) {
    // The exchange stores the new balance and gives back the old one. Going from 50 to 30 gives
    // -20, a purchase; from 30 to 45 gives 15, earned.
    const int change = coins - std::exchange(_coins, coins);
    if (change >= 0) {
        _wave.earned += change;
        return;
    }
    // Each drop in the balance counts as one purchase, whatever its size.
    ++_wave.purchases;
    EndWait();
}

void BalanceSheet::SampleField() {
    // The one added is the zombie whose death raised the event, so 11 left standing count as 12.
    const int zombies = static_cast<int>(_session.GetInLocation<IEnemyWorldTargetInfo>().ZombieTargets().size()) + 1;
    _wave.mostZombies = std::max(_wave.mostZombies, zombies);
    _mostZombies = std::max(_mostZombies, zombies);
    for (const ITarget* survivor : _session.GetInLocation<ISurvivorWorldTargetInfo>().SurvivorTargets()) {
        // Counts sightings, not people: 4 survivors seen at each of 3 kills make 12, and if 3 of
        // them are armed each time, 9 of those are armed.
        ++_wave.survivorsSeen;
        _wave.armedSurvivorsSeen += dynamic_cast<const Survivor&>(*survivor).IsHasWeapon() ? 1 : 0;
    }
}

void BalanceSheet::EndWait() {
    // With a start at 3 s, purchases at 10 and 40 and the battle's end at 55, the waits are 7, 30
    // and 15 seconds, and 30 is kept.
    _longestWait = std::max(_longestWait, _session.Seconds() - _waitStart);
    _waitStart = _session.Seconds();
}

void BalanceSheet::OnWaveEnd(int index) {
    // Clears the figures before the check for printing, so that the next wave starts from zero
    // either way.
    const WaveFigures wave = std::exchange(_wave, {});
    if (!_printsWaves)
        return;
    const auto& store = _session.GetInLocation<IStoreInfo>();
    std::string levels;
    for (const IProductZone* zone : store.ProductZones())
        levels += fmt::format(" {} {}", EnumName(zone->MyProduct()), zone->CurrentLevel());
    // The armed share is a whole-number division, so 7 of 9 sightings print as 77%. The divisor is
    // at least 1, which gives 0% for a wave in which no survivor was sampled.
    fmt::print("wave {:2} {:4.0f} s  fence {:3.0f}%  zombies {:3}  earned {:5}  bought {:2}  armed {:3}%  "
               "survivors {:2}  miners {}  sellers {} {}\n",
               index + 1, _session.Seconds(), _fence * 100, wave.mostZombies, wave.earned, wave.purchases,
               100 * wave.armedSurvivorsSeen / std::max(wave.survivorsSeen, 1),
               _session.GetInLocation<ISurvivorWorldTargetInfo>().SurvivorTargets().size(),
               _session.GetInLocation<IProductionManagerInfo>().AllMiners().size(), store.SellerCount(), levels);
}

} // namespace fenceline
