#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/LayerMask.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace fenceline {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

/// Room for the results of one query, kept by whoever asks. What doesn't fit is ignored.
using ColliderBuffer = std::array<Collider*, 32>;
using HitBuffer = std::array<RaycastHit, 32>;

/// Queries find the enabled colliders on the layers of `mask`, triggers included, where they are at that moment.
/// Those that take a buffer answer the part of it that they filled.
namespace Physics {

inline const Vector3 GRAVITY{0, -9.81f, 0};

/// The nearest hit. A ray doesn't hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = LayerMask::All());
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask = LayerMask::All());
/// Nearest first. What the sphere touches at the start is hit at distance 0.
std::span<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                 std::span<RaycastHit> buffer);

std::span<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask, std::span<Collider*> buffer);
std::span<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                LayerMask mask, std::span<Collider*> buffer);

/// Whether `layer` and each of `others` meet in contacts and triggers. At first all do. Queries don't care.
void SetLayersCollide(Layer layer, LayerMask others, bool doCollide);

} // namespace Physics
} // namespace fenceline
