#pragma once

#include "Engine/Physics/Collider.h"
#include <memory>
#include <span>
#include <vector>

namespace fenceline {

class PhysicsWorld;

/// The rigid-body solver, and the only part of the engine that knows Bullet. It holds the moving bodies and whatever
/// they could touch in this step, and nothing else.
class Simulation {
public:
    using SerialPair = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        SerialPair serials; ///< Of `first` and `second`; the lower comes first.
        Collider* first;
        Collider* second;
        Vector3 point;
    };

    explicit Simulation(const PhysicsWorld& world);
    ~Simulation();

    /// The first half of a step: gives the bodies their new velocities, and answers the contacts that have just begun.
    std::span<const Contact> Solve(std::span<Rigidbody* const> movingBodies);
    /// The second half: moves the bodies' objects, and puts to sleep those that have come to rest.
    void MoveTransforms();
    void Evict(Collider& collider);

    static bool Overlaps(const Volume& a, const Volume& b);
    /// About the volume's own axes, for a mass of 1.
    static Vector3 UnitInertia(const Volume& volume);

private:
    struct Solver;

    void AdmitMoving(Rigidbody& body);
    /// `body` is null for an obstacle. Answers null when the solver is full.
    SimulatedShape* Admit(Collider& collider, Rigidbody* body);
    void FindNewContacts();

    const PhysicsWorld& _world;
    std::unique_ptr<Solver> _solver;
    std::vector<std::unique_ptr<SimulatedShape>> _shapes;
    std::vector<Contact> _contacts;
    std::vector<SerialPair> _touching;
    std::vector<SerialPair> _wereTouching;
};

} // namespace fenceline
