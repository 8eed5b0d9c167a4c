#pragma once

#include "Engine/Core/Event.h"

namespace fenceline {

/// One change of hit points, as a health bar wants it.
struct HealthChange {
    float previous = 0;
    float current = 0;
    float max = 0;
};

/// The hit points of a character, the fence or the evil source.
class HealthComponent {
public:
    explicit HealthComponent(int maxHP);

    float MaxValue() const { return _maxHP; }
    float Value() const { return _currentHP; }
    float PreviousValue() const { return _previous; }
    HealthChange LastChange() const { return {_previous, _currentHP, _maxHP}; }
    bool IsAlive() const { return _currentHP > 0; }
    bool IsMax() const { return _currentHP >= _maxHP; }
    bool Empty() const { return _currentHP <= 0; }

    /// Clamps to 0..max, and raises both events even when nothing has changed.
    void SetValue(float value);
    /// `SetValue` that refuses a negative value with a warning.
    void SetCurrentValue(float value);
    void Restore() { SetValue(_maxHP); }
    void Heal(float amount) { SetValue(_currentHP + amount); }
    /// Ignores an amount of 0 or less.
    void Damage(float amount);
    /// Raises no event.
    void Kill() { _currentHP = 0; }
    /// Raises no event and leaves the current value alone: restore or set it afterwards.
    void ResizeMaxHP(float value);

    Event<float> ChangeValueEvent;
    Event<HealthChange> ChangeValueDetailEvent;

private:
    float _maxHP;
    float _previous = 0;
    float _currentHP = 0;
};

} // namespace fenceline
