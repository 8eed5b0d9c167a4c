/*
 * Counts one shared speed-up through Active and Restore back to Sleep, and tells the registered
 * entities when it starts and ends. TryActivate only sets the state, fills both timers and
 * notifies; the loop that Init starts then spends the timers frame by frame and raises
 * OnUpdateEvent for the view. Entities are kept as raw pointers grouped by type, so each has to
 * unregister before it is destroyed.
 */
#include "Runtime/Services/Boosters/LocalBoosterWorker.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Data/Configs/BoostersConfig.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Util/Extensions/CollectionExtension.h"

namespace fenceline {

namespace {

constexpr float SLEEP_POLL = 0.01f;

} // namespace

void LocalBoosterWorker::Init() {
    // Comes before the raise, so that a view which subscribes while being bound also receives this
    // first update.
    _uiBinder.BindLocalBoosterModelWithUI(*this);
    OnUpdateEvent.Raise(*this);
    StartTask(UpdateAsync(_processCts.Renew()));
}

void LocalBoosterWorker::Dispose() {
    _processCts.Cancel();
    _boostEntity.clear();
}

float LocalBoosterWorker::GetBoosterValue(LocalBoosterType boosterType) const {
    return GetBooster(boosterType).BoosterMultiplier;
}

float LocalBoosterWorker::GetDuration(LocalBoosterType boosterType) const { return GetBooster(boosterType).Duration; }

float LocalBoosterWorker::WorkTime() const { return _config.Settings.ActiveDuration; }

const std::string& LocalBoosterWorker::Title() const { return _config.Settings.BoostButtonTitle; }

void LocalBoosterWorker::Register(ILocalBoosterEntity& entity) {
    if (auto& entities = EntitiesOf(entity.BoosterType()); !Contains(entities, &entity))
        entities.push_back(&entity);
}

void LocalBoosterWorker::Unregister(ILocalBoosterEntity& entity) {
    std::erase(EntitiesOf(entity.BoosterType()), &entity);
    entity.DeactivateLocalBooster();
}

bool LocalBoosterWorker::TryActivate() {
    if (!IsFullRestore())
        return false;
    // The state changes before anyone is notified, so a second TryActivate from inside a handler
    // returns false.
    _myCurrentState = LocalBoosterState::Active;
    _activateTimer = _config.Settings.ActiveDuration;
    _cooldownTimer = _config.Settings.RestoreCooldown;
    for (ILocalBoosterEntity* entity : Entities())
        if (!entity->IsActiveBooster())
            entity->ActivateLocalBooster();
    ActivateBoosterEvent.Raise(*this);
    return true;
}

// Throws when the config has no entry for the type, so every type that is asked for needs one.
const LocalBuster& LocalBoosterWorker::GetBooster(LocalBoosterType type) const {
    if (const LocalBuster* booster = FindFirst(_config.LocalBoosters, &LocalBuster::Type, type))
        return *booster;
    throw std::invalid_argument{fmt::format("No booster with type {} found!!!", EnumName(type))};
}

// Adds an empty list for a type not seen before. That can move the outer vector's elements, so
// don't keep the returned reference across another call.
std::vector<ILocalBoosterEntity*>& LocalBoosterWorker::EntitiesOf(LocalBoosterType type) {
    if (auto* entry = FindFirst(_boostEntity, &decltype(_boostEntity)::value_type::first, type))
        return entry->second;
    return _boostEntity.emplace_back(type, std::vector<ILocalBoosterEntity*>{}).second;
}

std::vector<ILocalBoosterEntity*> LocalBoosterWorker::Entities() const {
    std::vector<ILocalBoosterEntity*> all;
    for (const auto& [type, entities] : _boostEntity)
        all.insert(all.end(), entities.begin(), entities.end());
    return all;
}

Task<> LocalBoosterWorker::UpdateAsync(CancellationToken token) {
    while (true) {
        if (IsFullRestore()) {
            // Nothing counts down while ready, so the loop only looks again after a short delay
            // and raises no update.
            co_await Delay(SLEEP_POLL, token);
            continue;
        }
        if (_myCurrentState == LocalBoosterState::Active)
            UpdateActive();
        else
            UpdateRestore();
        OnUpdateEvent.Raise(*this);
        co_await NextFrame(token);
    }
}

void LocalBoosterWorker::UpdateActive() {
    _activateTimer = std::max(_activateTimer - Time::DeltaTime(), 0.0f);
    // With a duration of 10 and 4 seconds left, this gives 0.4. The clamp above keeps it from
    // going below 0.
    _activeProgress = _activateTimer / _config.Settings.ActiveDuration;
    if (_activateTimer > 0)
        return;
    _myCurrentState = LocalBoosterState::Restore;
    // Or the button would show the last cycle's full bar for a frame.
    _restoreProgress = 0;
    // Listeners hear of Restore before the entities are slowed down; UpdateAsync raises the event
    // once more afterwards.
    OnUpdateEvent.Raise(*this);
    for (ILocalBoosterEntity* entity : Entities())
        entity->DeactivateLocalBooster();
}

void LocalBoosterWorker::UpdateRestore() {
    _cooldownTimer = std::max(_cooldownTimer - Time::DeltaTime(), 0.0f);
    // With a cooldown of 20 and 5 seconds left, this is 1 - 0.25 = 0.75.
    _restoreProgress = 1 - _cooldownTimer / _config.Settings.RestoreCooldown;
    if (_cooldownTimer > 0)
        return;
    // Set before the event, so that a handler may start the next speed-up at once.
    _myCurrentState = LocalBoosterState::Sleep;
    OnFullRestoreEvent.Raise(*this);
}

} // namespace fenceline
