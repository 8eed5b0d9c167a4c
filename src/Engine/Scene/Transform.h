#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace fenceline {

class RectTransform;
class SceneObject;

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Supplies a transform's local pose at the moment that its world pose is needed.
class PoseDriver {
public:
    virtual ~PoseDriver() = default;
    virtual void Drive(Vector3& localPosition, Quaternion& localRotation) = 0;
};

/// A scene object's pose and its place in the hierarchy. The world pose is worked out when it is asked for.
class Transform {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _object; }
    /// Null unless the object is an element of the interface.
    RectTransform* AsRect() const { return _rect; }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3{scale}); }

    Vector3 Position() const { return Vector3{World().matrix[3]}; }
    Quaternion Rotation() const { return World().rotation; }
    /// The product of the scales up the hierarchy; exact unless a rotated child hangs under an uneven scale.
    Vector3 Scale() const { return World().scale; }
    const Matrix4& WorldMatrix() const { return World().matrix; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPose(const Vector3& position, const Quaternion& rotation);
    void LookAt(const Vector3& point);

    Vector3 Right() const { return Rotation() * RIGHT; }
    Vector3 Up() const { return Rotation() * UP; }
    Vector3 Forward() const { return Rotation() * FORWARD; }

    Vector3 ToWorld(const Vector3& localPoint) const;
    Vector3 ToLocal(const Vector3& worldPoint) const;

    /// Changes whenever the world pose may have; for those who mirror the pose elsewhere.
    std::uint32_t Version() const { return World().version; }

    /// From now on the local position and rotation are the driver's; call again whenever its answer has changed.
    void FollowDriver(PoseDriver& driver);

    Transform* Parent() const { return _parent; }
    /// In sibling order. On a canvas, later children are drawn over earlier ones.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Becomes the last child of `parent`, or a root of its scene when that is null. Throws for a parent from another
    /// scene: make the object there instead.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsInside(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// An index beyond the ends goes to the nearer end.
    void SetSiblingIndex(int index);

private:
    friend class RectTransform;
    friend class SceneObject;

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation;
        Vector3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (_isStale)
            Refresh();
        return _world;
    }

    void Refresh() const;
    void MarkStale();
    void Link(Transform* parent);

    SceneObject& _object;
    RectTransform* _rect = nullptr;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    PoseDriver* _driver = nullptr;
    mutable Vector3 _localPosition;
    mutable Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable WorldPose _world;
    mutable bool _isStale = true; ///< When set, it is set on all descendants too.
};

} // namespace fenceline
