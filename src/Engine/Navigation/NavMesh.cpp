/*
 * Answers questions about the current navigation mesh, for points in the world. Each query first
 * snaps its start to the mesh through `FindSpot`, which finds nothing when there is no mesh, so a
 * found spot also proves that the mesh can be dereferenced.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavWorld.h"

namespace fenceline {
namespace {

/// An end of a path may be this far inside an obstacle.
constexpr float PATH_END_REACH = 2;
constexpr float ON_MESH = 0.05f;

std::optional<WalkableMesh::Spot> FindSpot(const Vector3& point, float maxDistance) {
    const WalkableMesh* mesh = NavWorld::Current().Mesh();
    return mesh ? mesh->Nearest(OnGround(point), maxDistance) : std::nullopt;
}

} // namespace

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance) {
    const auto spot = FindSpot(point, maxDistance);
    return spot ? std::optional{AtHeight(spot->point)} : std::nullopt;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavPath& path) {
    // Reset first, so a path used again holds no old corners after a failure.
    path.corners.clear();
    path.status = NavPathStatus::Invalid;
    const auto start = FindSpot(from, PATH_END_REACH);
    if (!start || !FindSpot(to, PATH_END_REACH))
        return false;

    std::vector<Vector2> corners;
    path.status = NavWorld::Current().Mesh()->FindRoute(*start, OnGround(to), corners);
    // The path starts at the snapped point, which can differ from `from`.
    path.corners.push_back(AtHeight(start->point));
    for (const Vector2& corner : corners)
        path.corners.push_back(AtHeight(corner));
    return path.status != NavPathStatus::Invalid;
}

std::optional<Vector3> NavMesh::Raycast(const Vector3& from, const Vector3& to) {
    const auto start = FindSpot(from, ON_MESH);
    // A start off the mesh counts as blocked on the spot; an empty result means the way is clear.
    if (!start)
        return from;
    const auto hit = NavWorld::Current().Mesh()->Raycast(*start, OnGround(to));
    return hit ? std::optional{AtHeight(*hit)} : std::nullopt;
}

} // namespace fenceline
