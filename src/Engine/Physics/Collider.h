#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/LayerMask.h"

#include <cstdint>

namespace fenceline {

class Collider;
class Rigidbody;
struct SimulatedShape;

/// The first touch of two solid colliders, of which at least one is a moving body's.
struct Collision {
    Collider& other;
    Vector3 point;
};

/// For a component beside a solid collider.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// For a component beside a trigger. It hears, once a physics step, of the solid colliders that its layer meets.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    /// Also when the other collider is switched off inside.
    virtual void OnTriggerExit(Collider& other) = 0;
};

/// A box with rounded edges, which is what all three colliders are: a sphere is a point with a radius, and a capsule
/// a line with one.
struct Volume {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfCore;
    float radius = 0;

    Bounds GetBounds() const;
    /// From the nearest point of the core to `point`; zero inside the core.
    Vector3 OffsetFromCore(const Vector3& point) const;
    /// `point` itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;
};

/// A shape that queries find and that bodies bounce off. It follows its transform, and counts while it is enabled on
/// an active object. Its object's layer is read each time it is enabled.
class Collider : public Component {
public:
    /// Queries find a trigger, but nothing bounces off it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Layers that a body or a trigger meets, or passes through, whatever `Physics::SetLayersCollide` says. Exclusion
    /// wins.
    LayerMask IncludeLayers() const { return _includeLayers; }
    void SetIncludeLayers(LayerMask layers) { _includeLayers = layers; }
    void SetExcludeLayers(LayerMask layers) { _excludeLayers = layers; }
    /// Passes through that one collider, until this one is next disabled.
    void IgnoreCollision(const Collider& other) { _ignored = &other; }

    /// In world space, as are the next two.
    const Volume& GetVolume() const;
    const Bounds& GetBounds() const;
    Vector3 ClosestPoint(const Vector3& point) const { return GetVolume().ClosestPoint(point); }

protected:
    /// `local` is the shape before the transform is applied.
    Collider(const Volume& local, bool isTrigger);

    const Volume& LocalVolume() const { return _local; }
    void SetLocalVolume(const Volume& local);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class Simulation;

    void OnEnable() final;
    void OnDisable() final;
    void FollowTransform() const;

    Volume _local;
    mutable Volume _world;
    mutable Bounds _bounds;
    mutable std::uint32_t _poseVersion = 0; ///< Of the transform, when `_world` was worked out.

    LayerMask _includeLayers;
    LayerMask _excludeLayers;
    const Collider* _ignored = nullptr;
    bool _isTrigger;

    // Kept by the physics world while the collider is enabled.
    Layer _layer{};
    std::size_t _slot = 0;
    std::uint64_t _serial = 0; ///< New on each enabling and 0 while disabled: it orders contacts and tells lives apart.
    Rigidbody* _body = nullptr;
    SimulatedShape* _simulated = nullptr;
};

class BoxCollider final : public Collider {
public:
    struct Authored {
        Vector3 center;
        Vector3 size{1};
        bool isTrigger = false;
    };
    explicit BoxCollider(Authored authored);

    Vector3 Size() const { return LocalVolume().halfCore * 2.0f; }
    void SetSize(const Vector3& size);
};

class SphereCollider final : public Collider {
public:
    struct Authored {
        Vector3 center;
        float radius = 0.5f;
        bool isTrigger = false;
    };
    explicit SphereCollider(Authored authored);

    float Radius() const { return LocalVolume().radius; }
};

/// Upright in its object.
class CapsuleCollider final : public Collider {
public:
    struct Authored {
        Vector3 center;
        float radius = 0.5f;
        float height = 2; ///< From tip to tip.
        bool isTrigger = false;
    };
    explicit CapsuleCollider(Authored authored);

    float Radius() const { return LocalVolume().radius; }
};

} // namespace fenceline
