/*
 * Holds hit points between 0 and a maximum; damage, healing and restoring go through `SetValue`,
 * which tells the listeners.
 */
#include "Runtime/Gameplay/Characters/Components/HealthComponent.h"

#include <algorithm>

namespace fenceline {

namespace {

bool Accepts(float value) {
    // NaN fails both comparisons, so it is refused without the warning.
    if (value < 0)
        Log::Warning("Value cannot be less than zero!!! value ({0})", value);
    return value >= 0;
}

} // namespace

HealthComponent::HealthComponent(int maxHP) : _maxHP(static_cast<float>(maxHP)) { Restore(); }

void HealthComponent::SetValue(float value) {
    // Stored before the clamp below: at 30 of 100, a damage of 50 asks for -20 and is reported as
    // 30 to 0.
    _previous = _currentHP;
    _currentHP = std::max(std::min(value, _maxHP), 0.0f);
    ChangeValueEvent.Raise(_currentHP);
    ChangeValueDetailEvent.Raise(LastChange());
}

void HealthComponent::SetCurrentValue(float value) {
    if (Accepts(value))
        SetValue(value);
}

void HealthComponent::Damage(float amount) {
    if (amount > 0)
        SetValue(_currentHP - amount);
}

void HealthComponent::ResizeMaxHP(float value) {
    if (Accepts(value))
        _maxHP = value;
}

} // namespace fenceline
