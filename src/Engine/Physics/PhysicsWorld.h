#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include <array>
#include <bit>

namespace fenceline {

class Simulation;

/// The engine's list of colliders and moving bodies; the game talks to it through `Physics`, `Collider` and
/// `Rigidbody`.
///
/// Hundreds of characters walk every frame while only a handful of things ask where they are. So nothing is done when
/// a collider moves: each layer is a plain list, and a query scans just the layers that it names.
class PhysicsWorld final : public EngineSystem {
public:
    /// Shapes this close count as touching, so that a query made during a contact finds what was hit.
    static constexpr float SKIN = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current() { return Engine::System<PhysicsWorld>(); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void StartMoving(Rigidbody& body) { _movingBodies.push_back(&body); }
    void StopMoving(Rigidbody& body);
    void SetLayersCollide(Layer first, Layer second, bool doCollide);

    /// Visits the colliders whose bounds reach into `region`, in an order that depends only on the game's history.
    template <class Visit>
    void ForEachNear(const Bounds& region, LayerMask mask, Visit visit) const {
        for (std::uint32_t layers = mask.bits; layers != 0; layers &= layers - 1) {
            for (Collider* collider : _layers[std::countr_zero(layers)]) {
                const Bounds& bounds = collider->GetBounds();
                const Vector3 gap = glm::abs(bounds.center - region.center) - bounds.extents - region.extents;
                if (gap.x <= SKIN && gap.y <= SKIN && gap.z <= SKIN)
                    visit(*collider);
            }
        }
    }

    /// The layers that a body or a trigger looks at.
    LayerMask LayersMetBy(const Collider& collider) const;
    /// Whether a body or a trigger takes notice of `other`.
    bool Meets(const Collider& collider, const Collider& other) const;

    void Step() override;

private:
    static constexpr std::size_t LAYER_COUNT = 32;

    /// One spell of a collider's being enabled.
    struct Visitor {
        Collider* collider;
        std::uint64_t serial;

        bool IsCurrent() const { return collider->_serial == serial; }
        bool operator==(const Visitor&) const = default;
    };

    struct Watch {
        Collider* trigger;
        ITriggerListener* listener;
        std::vector<Visitor> inside;
    };

    struct Crossing {
        Visitor trigger;
        ITriggerListener* listener;
        Collider* other;
        bool isEntering;
    };

    void MoveBodies();
    void WatchTriggers();

    std::array<std::vector<Collider*>, LAYER_COUNT> _layers;
    std::array<LayerMask, LAYER_COUNT> _matrix;
    std::vector<Rigidbody*> _movingBodies;
    std::vector<Watch> _watches;
    std::unique_ptr<Simulation> _simulation;
    std::uint64_t _lastSerial = 0;

    // Scratch, kept for its memory.
    std::vector<Visitor> _visitors;
    std::vector<Crossing> _crossings;
};

} // namespace fenceline
