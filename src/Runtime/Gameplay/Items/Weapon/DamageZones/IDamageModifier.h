#pragma once

namespace fenceline {

/// Damage over time, on one victim.
class IDamageModifier {
public:
    virtual ~IDamageModifier() = default;

    /// One frame's worth.
    virtual void OnUpdate() = 0;
    /// Ends it and releases its visual effect.
    virtual void Reclaim() = 0;
};

} // namespace fenceline
