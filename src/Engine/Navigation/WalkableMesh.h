#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Navigation/NavMesh.h"

#include <cstdint>
#include <memory>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace fenceline {

/// Navigation works on the ground plane, where a point is (x, z).
inline Vector2 OnGround(const Vector3& point) { return {point.x, point.z}; }
inline Vector3 AtHeight(const Vector2& point, float y = 0) { return {point.x, y, point.y}; }

/// Ground that can't be walked on: a box, turned to any heading, with a rounded margin.
struct Footprint {
    Vector2 center;
    Vector2 extents;
    Vector2 right{1, 0};
    float margin = 0;

    bool Covers(const Vector2& point) const;
    Rect Enclosure() const;
    bool operator==(const Footprint&) const = default;
};

/// A rectangle with holes, as convex polygons. It is built in tiles, so that a new hole costs only those it touches.
class WalkableMesh {
public:
    struct Spot {
        std::uint32_t polygon = 0;
        Vector2 point;
    };

    explicit WalkableMesh(const Rect& area);
    ~WalkableMesh();

    /// Marks the tiles under `region` for the next `Rebuild`. At first all are marked.
    void Invalidate(const Rect& region);
    /// Spots from before are void afterwards.
    void Rebuild(std::span<const Footprint> holes);

    std::optional<Spot> Nearest(const Vector2& point, float maxDistance) const;
    /// Where a straight walk meets an edge; empty when it gets to `to`, give or take a hair.
    std::optional<Vector2> Raycast(const Spot& from, const Vector2& to) const;
    /// A short step that slides along any edge it meets.
    Spot Slide(const Spot& from, const Vector2& to) const;
    /// Fills `corners` with each turn and the end. A goal inside a hole is replaced by the nearest point of its rim.
    NavPathStatus FindRoute(const Spot& from, const Vector2& goal, std::vector<Vector2>& corners) const;

private:
    void BuildTile(int column, int row, std::span<const Footprint> holes);
    void DropNeedlessCorners(Spot from, std::vector<Vector2>& corners) const;
    Rect TileArea(int column, int row) const;

    Rect _area;
    int _columns;
    int _rows;
    std::vector<bool> _isTileStale;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
};

} // namespace fenceline
