/*
 * Steps a Bullet world that is refilled for each step with the moving bodies and the obstacles
 * near them. Solve admits what is needed, evicts the rest, runs one step, copies the velocities
 * back to the bodies and lists the pairs that have begun to touch. MoveTransforms then carries the
 * poses over to the transforms, so a caller can act on the contacts between the two. `_shapes`
 * owns the simulated shapes, and a collider finds its own through `_simulated`. Overlaps and
 * UnitInertia build throwaway shapes and need no world.
 */
#include "Engine/Physics/Simulation.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>
#include <variant>

namespace fenceline {

namespace {

// The broadphase is sized for this many when it is built, so Admit has to stop here.
constexpr std::size_t MAX_SHAPES = 8000;
constexpr float WORLD_REACH = 500;
/// A body that has missed the ground stops falling here.
constexpr float ABYSS = -50;
// A half extent: a box without any thickness is simulated 0.01 thick.
constexpr float SMALLEST_SIZE = 0.005f;

// A body sleeps once it has been slower than this, in units and radians a second, for that many seconds.
constexpr float RESTING_SPEED = 0.15f;
constexpr float RESTING_SPIN = 0.8f;
constexpr float RESTING_TIME = 0.2f;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion takes w first, while btQuaternion takes it last, as in PoseOf.
Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

btTransform PoseOf(const Volume& volume) {
    const Quaternion& q = volume.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(volume.center)};
}

// Holds the Bullet shape by value. Get answers a pointer into this object, so whoever keeps that
// pointer needs the object to stay alive and in place.
class ConvexShape {
public:
    explicit ConvexShape(const Volume& volume) : _shape(Make(volume)) {}

    btConvexShape* Get() {
        return std::visit([](btConvexShape& shape) { return &shape; }, _shape);
    }

private:
    using Kinds = std::variant<btBoxShape, btSphereShape, btCapsuleShape>;

    // A volume is a core box rounded by a radius. Without a radius it is a box, with one but no
    // core height a sphere, and otherwise an upright capsule. Bullet's capsule height leaves out
    // the caps: a radius of 0.5 and a half core of 1 give a height of 2, and 3 from tip to tip.
    static Kinds Make(const Volume& volume) {
        if (volume.radius == 0)
            return Kinds{std::in_place_type<btBoxShape>, ToBullet(glm::max(volume.halfCore, SMALLEST_SIZE))};
        if (volume.halfCore.y == 0)
            return Kinds{std::in_place_type<btSphereShape>, volume.radius};
        return Kinds{std::in_place_type<btCapsuleShape>, volume.radius, volume.halfCore.y * 2};
    }

    Kinds _shape;
};

} // namespace

// Ties a collider to its Bullet body. The order of the members matters, as `shape` is made from
// `volume` and `object` keeps a pointer to `shape`. Bullet also keeps the address of the whole, so
// it lives behind a unique_ptr and doesn't move when `_shapes` grows.
struct SimulatedShape {
    // Inertia is proportional to mass, so the unit inertia is simply scaled. An obstacle's mass of
    // 0 makes both zero, which Bullet takes for a static body.
    SimulatedShape(Collider& owner, Rigidbody* mover, float mass)
        : collider(owner), body(mover), volume(owner.GetVolume()), shape(volume),
          object(mass, nullptr, shape.Get(), ToBullet(Simulation::UnitInertia(volume) * mass)) {
        object.setUserPointer(this);
        object.setWorldTransform(PoseOf(volume));
    }

    // Works for a broadphase proxy's client object and for a manifold's bodies, as both are the
    // btCollisionObject whose user pointer the constructor set.
    static const SimulatedShape& Of(const void* bulletObject) {
        return *static_cast<const SimulatedShape*>(
            static_cast<const btCollisionObject*>(bulletObject)->getUserPointer());
    }

    Collider& collider;
    Rigidbody* body; ///< Null for an obstacle, which nothing moves.
    Volume volume;   ///< What `shape` was made for.
    ConvexShape shape;
    btRigidBody object;
    std::uint32_t poseVersion = 0; ///< Of the transform, when it last agreed with `object`.
    // Its index in `_shapes`, which spares Evict a search.
    std::size_t slot = 0;
    // Cleared by Solve and set again by Admit; what is still cleared after that is evicted.
    bool isNeeded = true;
};

// The Bullet world and its parts. Each part is handed pointers to those declared above it, so the
// order of declaration is also the order that construction and destruction need.
struct Simulation::Solver final : btOverlapFilterCallback {
    explicit Solver(const PhysicsWorld& physicsWorld) : world(physicsWorld) {
        // Exact, where the general method loses a small ball on a huge slab of ground.
        boxSphere.m_swapped = true;
        // Bullet looks an algorithm up by the types in their order, so both orders are registered;
        // `m_swapped` tells the second that the box comes first.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        dynamics.setGravity(ToBullet(Physics::GRAVITY));
        // Bullet then refreshes the bounds of active bodies only, which is why Admit calls
        // updateSingleAabb for an obstacle that has moved.
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getSolverInfo().m_numIterations = 5;
    }

    // Stands in for Bullet's test of groups and masks. One of the two must be a moving body that
    // is no trigger and meets the other, so two obstacles never form a pair. Both orders are
    // tried, as either may be the mover.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto hits = [this](const SimulatedShape& a, const SimulatedShape& b) {
            return a.body && !a.collider.IsTrigger() && world.Meets(a.collider, b.collider);
        };
        const SimulatedShape& a = SimulatedShape::Of(first->m_clientObject);
        const SimulatedShape& b = SimulatedShape::Of(second->m_clientObject);
        return hits(a, b) || hits(b, a);
    }

    // Bullet allocates these pools up front, with 4096 entries each by default. When a smaller one
    // runs out, it takes further entries from the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    const PhysicsWorld& world;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    /// Sweep and prune without its ray tree: that tree balances itself by address, which would differ from run to run.
    btAxisSweep3 broadphase{ToBullet(Vector3{-WORLD_REACH}), ToBullet(Vector3{WORLD_REACH}), MAX_SHAPES + 1, nullptr,
                            true};
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &constraints, &configuration};
};

Simulation::Simulation(const PhysicsWorld& world) : _world(world), _solver(std::make_unique<Solver>(world)) {}

// The shapes are destroyed before the solver, as they are declared after it, so the world has to
// let go of their bodies first.
Simulation::~Simulation() {
    for (const auto& shape : _shapes)
        _solver->dynamics.removeRigidBody(&shape->object);
}

std::span<const Simulation::Contact> Simulation::Solve(std::span<Rigidbody* const> movingBodies) {
    // A shape that stays from step to step keeps its Bullet manifolds, and with them the impulses
    // that the next solution starts from.
    for (const auto& shape : _shapes)
        shape->isNeeded = false;
    for (Rigidbody* body : movingBodies)
        AdmitMoving(*body);
    // Backwards, because Evict fills the gap with the last shape, which this loop has then already
    // checked.
    for (std::size_t i = _shapes.size(); i-- > 0;)
        if (!_shapes[i]->isNeeded)
            Evict(_shapes[i]->collider);

    // With 0 substeps Bullet takes one step of exactly this length, and neither saves up time nor
    // interpolates.
    _solver->dynamics.stepSimulation(Time::PHYSICS_STEP, 0);

    // Only velocities go back here. The transforms still have their old poses when the contacts
    // are handed out.
    for (const auto& shape : _shapes) {
        if (shape->body) {
            shape->body->_velocity = FromBullet(shape->object.getLinearVelocity());
            shape->body->_angularVelocity = FromBullet(shape->object.getAngularVelocity());
        }
    }
    FindNewContacts();
    return _contacts;
}

void Simulation::AdmitMoving(Rigidbody& body) {
    Collider& collider = *body._collider;
    SimulatedShape* shape = Admit(collider, &body);
    if (!shape)
        return;
    // Dividing keeps the direction however strong the drag is, where multiplying by 1 - drag *
    // step could reverse it. With a drag of 5 and a step of 0.02, a speed of 11 becomes 11 / 1.1 =
    // 10.
    const auto slowed = [](const Vector3& velocity, float drag) {
        return ToBullet(velocity / (1 + drag * Time::PHYSICS_STEP));
    };
    // Set anew in each step, so the body's own fields are what counts and a change made to them
    // between steps takes effect.
    shape->object.setLinearVelocity(slowed(body._velocity, body._authored.drag));
    shape->object.setAngularVelocity(slowed(body._angularVelocity, body._authored.angularDrag));

    // Grown by the way the body goes in one step, on both sides: at 10 units a second and a step
    // of 0.02 that is 0.2 each.
    Bounds reach = collider.GetBounds();
    reach.extents += glm::abs(body._velocity) * Time::PHYSICS_STEP;
    _world.ForEachNear(reach, _world.LayersMetBy(collider), [&](Collider& other) {
        // The collider that a moving body is simulated with is left to that body's own
        // AdmitMoving. Admitted here with a null body, it would be evicted and rebuilt as an
        // obstacle.
        const bool isMoving = other._body && other._body->_isMoving && other._body->_collider == &other;
        if (!isMoving && _world.Meets(collider, other))
            Admit(other, nullptr);
    });
}

SimulatedShape* Simulation::Admit(Collider& collider, Rigidbody* body) {
    const Volume& volume = collider.GetVolume();
    // A new size, or a change between obstacle and mover, needs a new Bullet body. A new pose
    // doesn't, and is dealt with at the end.
    if (const SimulatedShape* old = collider._simulated)
        if (old->body != body || old->volume.halfCore != volume.halfCore || old->volume.radius != volume.radius)
            Evict(collider);

    if (!collider._simulated) {
        if (_shapes.size() == MAX_SHAPES)
            return nullptr;
        SimulatedShape& added =
            *_shapes.emplace_back(std::make_unique<SimulatedShape>(collider, body, body ? body->_authored.mass : 0));
        added.slot = _shapes.size() - 1;
        // The solver multiplies the values of the two, so an obstacle's 1 leaves the body's own in force.
        added.object.setFriction(body ? body->_authored.friction : 1);
        added.object.setRestitution(body ? body->_authored.bounciness : 1);
        // MoveTransforms decides when a body sleeps; Bullet must not stop one by itself in the
        // meantime.
        if (body)
            added.object.setActivationState(DISABLE_DEACTIVATION);
        // Adding the body can already call needBroadphaseCollision, which relies on the user
        // pointer being set. That callback does the filtering, so the groups let everything
        // through.
        _solver->dynamics.addRigidBody(&added.object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        collider._simulated = &added;
    }

    SimulatedShape& shape = *collider._simulated;
    shape.isNeeded = true;
    // Records the current version and compares the one before it. They differ when something other
    // than the solver has moved the object, as MoveTransforms records the version that its own
    // move leads to.
    if (std::exchange(shape.poseVersion, collider._poseVersion) != collider._poseVersion) {
        shape.object.setCenterOfMassTransform(PoseOf(volume));
        _solver->dynamics.updateSingleAabb(&shape.object);
    }
    return &shape;
}

// The collider must be simulated. The last shape takes the free slot, so with five shapes,
// evicting slot 1 moves slot 4 there; evicting the last one swaps it with itself. The world lets
// go of the body before pop_back destroys it.
void Simulation::Evict(Collider& collider) {
    SimulatedShape& shape = *std::exchange(collider._simulated, nullptr);
    _solver->dynamics.removeRigidBody(&shape.object);
    const std::size_t slot = shape.slot;
    std::swap(_shapes[slot], _shapes.back());
    _shapes[slot]->slot = slot;
    _shapes.pop_back();
}

void Simulation::FindNewContacts() {
    _contacts.clear();
    // The last step's pairs become the ones to compare with, still sorted from then as
    // binary_search needs. Swapping keeps the memory of both lists in use.
    _touching.swap(_wereTouching);
    _touching.clear();
    for (int i = 0; i < _solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_solver->dispatcher.getManifoldByIndexInternal(i);
        // A manifold lasts while the bounds overlap, so it may be there without any touching
        // point.
        if (manifold.getNumContacts() == 0)
            continue;
        Collider* first = &SimulatedShape::Of(manifold.getBody0()).collider;
        Collider* second = &SimulatedShape::Of(manifold.getBody1()).collider;
        // Gives a pair the same key whichever body Bullet names first: 7 with 3 and 3 with 7 are
        // both (3, 7).
        if (first->_serial > second->_serial)
            std::swap(first, second);
        const SerialPair& serials = _touching.emplace_back(first->_serial, second->_serial);
        // A pair is new when the last step lacked it. After (3, 7), a step with (3, 7) and (3, 9)
        // reports only (3, 9).
        if (!std::ranges::binary_search(_wereTouching, serials))
            _contacts.push_back(
                {serials, first, second, FromBullet(manifold.getContactPoint(0).getPositionWorldOnB())});
    }
    std::ranges::sort(_touching);
    // Puts the contacts in an order that doesn't depend on how Bullet arranges its manifolds.
    std::ranges::sort(_contacts, {}, &Contact::serials);
}

void Simulation::MoveTransforms() {
    // Backwards, as a body that falls asleep leaves the list.
    for (std::size_t i = _shapes.size(); i-- > 0;) {
        SimulatedShape& shape = *_shapes[i];
        Transform& transform = shape.collider.GetTransform();
        // Where a contact's listener has put an object, it stays.
        if (!shape.body || transform.Version() != shape.poseVersion)
            continue;

        const btTransform& pose = shape.object.getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        // Bullet's origin is the volume's center, not the transform's position. With a local
        // center 1 up, a scale of 2 and no rotation, an origin at height 5 puts the transform at 5
        // - 2 = 3.
        const Vector3 centerOffset = rotation * (shape.collider.LocalVolume().center * transform.Scale());
        transform.SetPose(FromBullet(pose.getOrigin()) - centerOffset, rotation);
        shape.poseVersion = transform.Version();

        Rigidbody& body = *shape.body;
        const bool isStill =
            glm::length(body._velocity) < RESTING_SPEED && glm::length(body._angularVelocity) < RESTING_SPIN;
        // A single step above either limit starts the count again.
        body._stillTime = isStill ? body._stillTime + Time::PHYSICS_STEP : 0;
        // This comes last, as the shape that `pose` refers into may be gone once the body sleeps.
        if (body._stillTime > RESTING_TIME || pose.getOrigin().y() < ABYSS)
            body.FallAsleep();
    }
}

bool Simulation::Overlaps(const Volume& a, const Volume& b) {
    ConvexShape first{a};
    ConvexShape second{b};
    // The distance is between the shapes without their margins, which for the round ones are their radii.
    btGjkEpaSolver2::sResults result{};
    // Distance answers false when the cores themselves intersect. Otherwise the gap is held
    // against both margins: balls of radius 1 and 0.5 with centers 1.4 apart overlap, as 1.4 is at
    // most 1.5. The vector is only a first guess at the direction.
    const bool areApart = btGjkEpaSolver2::Distance(first.Get(), PoseOf(a), second.Get(), PoseOf(b), {1, 0, 0}, result);
    return !areApart || result.distance <= first.Get()->getMargin() + second.Get()->getMargin();
}

// A box with half extents of 1 gives (2² + 2²) / 12, or about 0.67, on each axis.
Vector3 Simulation::UnitInertia(const Volume& volume) {
    btVector3 inertia;
    ConvexShape{volume}.Get()->calculateLocalInertia(1, inertia);
    return FromBullet(inertia);
}

} // namespace fenceline
