/*
 * Keeps a pose relative to the parent and works out the world pose on demand. The setters write
 * the local fields and mark the subtree stale; the next world query refreshes the ancestors first,
 * then the transform itself. World-space setters convert their argument through the parent and end
 * in the local setters, so both kinds reach the stale flag by one path. Reparenting and sibling
 * moves edit the parent's child list and then tell the object.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fenceline {
namespace {

/// A scale of zero is common, since things pop in from nothing, and must not breed infinities.
Vector3 Unscale(const Vector3& value, const Vector3& scale, const Vector3& fallback) {
    Vector3 result = fallback;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(scale[axis]) > 1e-8f)
            result[axis] = value[axis] / scale[axis];
    return result;
}

} // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    // The exchange returns the old value, so this compares old with new: setting an equal position
    // leaves the cached world pose and its version alone.
    if (std::exchange(_localPosition, position) != _localPosition)
        MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(_localRotation, rotation) != _localRotation)
        MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (std::exchange(_localScale, scale) != _localScale)
        MarkStale();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation out;
    // normalizing stops rounding errors from building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& point) {
    if (const Vector3 direction = Normalized(point - Position()); direction != Vector3{})
        SetRotation(LookRotation(direction));
}

Vector3 Transform::ToWorld(const Vector3& localPoint) const { return Vector3{WorldMatrix() * Vector4{localPoint, 1}}; }

Vector3 Transform::ToLocal(const Vector3& worldPoint) const {
    // A driver writes the local pose during a refresh, so a stale transform has to refresh before
    // the fields are read below.
    if (_driver)
        World();
    const Vector3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Without rotation, a point at 10 in the parent, a position of 4 and a scale of 2 give (10 -
    // 4) / 2 = 3. An axis scaled to zero gives 0.
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, {});
}

void Transform::FollowDriver(PoseDriver& driver) {
    _driver = &driver;
    MarkStale();
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent || _object.IsDestroyed())
        return;
    // This rejects the transform itself as well. A cycle would send World() up the parents without
    // end.
    if (parent && parent->IsInside(*this))
        throw std::logic_error{_object.Name() + " can't be its own ancestor"};
    // A scene frees all of its objects at once, which would leave the other scene's half of the tree dangling.
    if (parent && &parent->_object.GetScene() != &_object.GetScene())
        throw std::logic_error{fmt::format("{} of {} can't go under {}, which is in another scene, {}", _object.Name(),
                                           _object.GetScene().Name(), parent->_object.Name(),
                                           parent->_object.GetScene().Name())};

    if (keep == Keep::WorldPose) {
        // This has to be a copy taken before linking, because later refreshes overwrite the cached
        // pose.
        const WorldPose world = World();
        Link(parent);
        SetPose(Vector3{world.matrix[3]}, world.rotation);
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. Where the parent's
        // scale is zero, the axis keeps its local scale.
        SetLocalScale(parent ? Unscale(world.scale, parent->Scale(), _localScale) : world.scale);
    } else {
        Link(parent);
    }
    _object.OnReparent(keep);
    _object.FollowDestroyedParent();
}

bool Transform::IsInside(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Transform::SiblingIndex() const {
    if (!_parent)
        return 0;
    const std::vector<Transform*>& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    std::vector<Transform*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts places after the removal: in A B C, moving A to 1 gives B A C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _object.OnReparent(Keep::LocalPose);
}

void Transform::Refresh() const {
    if (_driver)
        _driver->Drive(_localPosition, _localRotation);
    _world.matrix = Compose(_localPosition, _localRotation, _localScale);
    _world.rotation = _localRotation;
    _world.scale = _localScale;
    if (_parent) {
        const WorldPose& parent = _parent->World();
        _world.matrix = parent.matrix * _world.matrix;
        _world.rotation = parent.rotation * _world.rotation;
        _world.scale *= parent.scale;
    }
    ++_world.version;
    _isStale = false;
}

void Transform::MarkStale() {
    // Stopping here is right because a refresh brings the ancestors up to date first, so nothing
    // below a stale transform can be fresh.
    if (std::exchange(_isStale, true))
        return;
    for (Transform* child : _children)
        child->MarkStale();
}

void Transform::Link(Transform* parent) {
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    MarkStale();
}

} // namespace fenceline
