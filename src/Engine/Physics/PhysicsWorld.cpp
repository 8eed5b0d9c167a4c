/*
 * Lists the enabled colliders by layer and, on each step, first moves the awake bodies and then
 * compares what every trigger holds with what it held a step before. Listeners called along the
 * way may switch colliders off, so contacts and crossings carry serials that are checked before a
 * call. `Add` and `Remove` must come in pairs, because a collider remembers its place in its list.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/SceneObject.h"

namespace fenceline {

namespace {

std::size_t IndexOf(Layer layer) { return static_cast<std::size_t>(layer); }

void Report(const Collider& collider, const Collision& collision) {
    if (auto* listener = collider.Object().FindComponent<ICollisionListener>())
        Log::Guarded([&] { listener->OnCollisionEnter(collision); });
}

} // namespace

PhysicsWorld::PhysicsWorld() : EngineSystem(Phase::Physics) { _matrix.fill(LayerMask::All()); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // The layer is copied, so that `Remove` looks in the same list even if the object has changed
    // layers since.
    collider._layer = collider.Object().GetLayer();
    collider._serial = ++_lastSerial;
    std::vector<Collider*>& layer = _layers[IndexOf(collider._layer)];
    collider._slot = layer.size();
    layer.push_back(&collider);

    if (collider.IsTrigger())
        if (auto* listener = collider.Object().FindComponent<ITriggerListener>())
            _watches.push_back({&collider, listener});
}

void PhysicsWorld::Remove(Collider& collider) {
    std::vector<Collider*>& layer = _layers[IndexOf(collider._layer)];
    // The last collider fills the gap and learns its new slot, which avoids shifting the list.
    // This also works when the one removed is itself the last.
    layer[collider._slot] = layer.back();
    layer[collider._slot]->_slot = collider._slot;
    layer.pop_back();
    collider._serial = 0;

    // What the trigger held is forgotten with its watch, so switching a trigger off reports no
    // exits.
    std::erase_if(_watches, [&](const Watch& watch) { return watch.trigger == &collider; });
    if (collider._simulated)
        _simulation->Evict(collider);
}

void PhysicsWorld::StopMoving(Rigidbody& body) {
    std::erase(_movingBodies, &body);
    if (body._collider->_simulated)
        _simulation->Evict(*body._collider);
}

void PhysicsWorld::SetLayersCollide(Layer first, Layer second, bool doCollide) {
    // Both rows are changed, which keeps the matrix symmetric.
    for (const auto& [layer, other] : {std::pair{first, second}, std::pair{second, first}}) {
        std::uint32_t& row = _matrix[IndexOf(layer)].bits;
        const std::uint32_t bit = LayerMask::Of(other).bits;
        row = doCollide ? row | bit : row & ~bit;
    }
}

LayerMask PhysicsWorld::LayersMetBy(const Collider& collider) const {
    // If the matrix gives layers 0 and 1, including 3 and excluding 1 leaves 0 and 3.
    return {(_matrix[IndexOf(collider._layer)] | collider._includeLayers).bits & ~collider._excludeLayers.bits};
}

bool PhysicsWorld::Meets(const Collider& collider, const Collider& other) const {
    // Exclusions and ignored colliders count from either side, but inclusions only from
    // `collider`'s own.
    return &collider != &other && !other.IsTrigger() && LayersMetBy(collider).Contains(other._layer) &&
           !other._excludeLayers.Contains(collider._layer) && collider._ignored != &other &&
           other._ignored != &collider;
}

void PhysicsWorld::Step() {
    if (!_movingBodies.empty())
        MoveBodies();
    WatchTriggers();
}

void PhysicsWorld::MoveBodies() {
    if (!_simulation)
        _simulation = std::make_unique<Simulation>(*this);

    // The listeners hear while the objects still stand where they touch, and may switch off either of the two.
    for (const Simulation::Contact& contact : _simulation->Solve(_movingBodies)) {
        const Visitor first{contact.first, contact.serials.first};
        const Visitor second{contact.second, contact.serials.second};
        // An earlier listener may have switched one of them off. One switched on again has a new
        // serial, and so fails this too.
        const bool isStillThere = first.IsCurrent() && second.IsCurrent();
        if (isStillThere)
            Report(*first.collider, {*second.collider, contact.point});
        // The first listener may just have switched the second collider off, so that one is
        // checked again.
        if (isStillThere && second.IsCurrent())
            Report(*second.collider, {*first.collider, contact.point});
    }
    _simulation->MoveTransforms();
}

void PhysicsWorld::WatchTriggers() {
    // Crossings are gathered for all triggers before any listener is called, because a listener
    // that switches a trigger on or off changes `_watches`.
    _crossings.clear();
    for (Watch& watch : _watches) {
        const Collider& trigger = *watch.trigger;
        _visitors.clear();
        ForEachNear(trigger.GetBounds(), LayersMetBy(trigger), [&](Collider& other) {
            if (Meets(trigger, other) && Simulation::Overlaps(trigger.GetVolume(), other.GetVolume()))
                _visitors.push_back({&other, other._serial});
        });

        const auto noteMissing = [&](const std::vector<Visitor>& those, const std::vector<Visitor>& from,
                                     bool isEntering) {
            for (const Visitor& visitor : those)
                if (std::ranges::find(from, visitor) == from.end())
                    _crossings.push_back(
                        {{watch.trigger, trigger._serial}, watch.listener, visitor.collider, isEntering});
        };
        // If A and B were inside and now B and C are, A's exit is noted here and C's entry next.
        noteMissing(watch.inside, _visitors, false);
        noteMissing(_visitors, watch.inside, true);
        watch.inside.swap(_visitors);
    }

    for (const auto& [trigger, listener, other, isEntering] : _crossings)
        if (trigger.IsCurrent())
            Log::Guarded([&] { isEntering ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other); });
}

} // namespace fenceline
