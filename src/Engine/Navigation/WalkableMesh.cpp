/*
 * Cuts a flat area into square tiles, traces the walkable cells of each stale tile into polygons
 * with Recast, and gives them to Detour, which answers the queries. `Invalidate` only marks tiles;
 * the mesh changes in `Rebuild`, after which a `Spot` found earlier may name a polygon that is
 * gone. Points are flat outside and are given a height only for Detour's calls. `FindRoute` tries
 * a straight walk first and searches the polygons only when that is blocked.
 */
#include "Engine/Navigation/WalkableMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <stdexcept>

namespace fenceline {
namespace {

constexpr float CELL = 0.2f;
constexpr int TILE_CELLS = 48;
// 48 cells of 0.2 make a tile 9.6 long.
constexpr float TILE = TILE_CELLS * CELL;
/// A tile looks this many cells past its edges, so that its outlines meet those of its neighbours.
constexpr int BORDER_CELLS = 2;
// A simplified outline may stray this far from the traced cells: 0.9 of 0.2, or 0.18.
constexpr float OUTLINE_ERROR_CELLS = 0.9f;
// With 32-bit references, Detour packs the polygon's number, the tile's and a salt together, so a
// higher limit here leaves room for fewer tiles.
constexpr int POLYGONS_PER_TILE = 1024;
constexpr int SEARCH_NODES = 2048;
constexpr int LONGEST_CORRIDOR = 256;
constexpr int MOST_CORNERS = 64;
/// Goals and corners lie exactly on edges, where a ray may stop just short.
constexpr float HAIR = 0.02f;
/// How far from walkable ground a goal may be.
constexpr float GOAL_REACH = 40;

// By default it takes a polygon with any flag set, and refuses one with none.
const dtQueryFilter ANY_POLYGON;

// Frees with Recast's own function, also when `Ensure` throws halfway.
template <class T>
using Scratch = std::unique_ptr<T, void (*)(T*)>;

void Ensure(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error{"the navigation mesh can't be built"};
}

// Rectangles that only touch count as overlapping, which at worst rebuilds a tile too many.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Rounded up, so 20 takes three tiles, or 28.8; `FillCells` leaves the cells past the area empty.
// An area without width still gets one tile.
int TilesAcross(float length) { return std::max(1, static_cast<int>(std::ceil(length / TILE))); }

Rect WithBorder(const Rect& tile) { return {tile.min - BORDER_CELLS * CELL, tile.max + BORDER_CELLS * CELL}; }

/// The ground is flat, so there is nothing to rasterise: a cell is walkable or it isn't.
void FillCells(rcContext& context, rcHeightfield& field, const Rect& window, const Rect& area,
               std::span<const Footprint> holes) {
    constexpr int SIDE = TILE_CELLS + 2 * BORDER_CELLS;
    // One cell below the ground, so that a span from 0 to 1 has its top at height 0.
    const Vector3 low = AtHeight(window.min, -CELL);
    const Vector3 high = AtHeight(window.max, 1);
    Ensure(rcCreateHeightfield(&context, field, SIDE, SIDE, &low.x, &high.x, CELL, CELL));

    // Sifted once per tile, since what remains is tested against up to 52 by 52 cells.
    std::vector<Footprint> nearHoles;
    std::ranges::copy_if(holes, std::back_inserter(nearHoles),
                         [&](const Footprint& hole) { return Overlap(hole.Enclosure(), window); });
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            // A cell's middle decides for all of it.
            const Vector2 point = window.min + (Vector2{x, z} + 0.5f) * CELL;
            const auto covers = [&](const Footprint& hole) { return hole.Covers(point); };
            if (area.Contains(point) && std::ranges::none_of(nearHoles, covers))
                Ensure(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
}

Scratch<rcPolyMesh> TracePolygons(const Rect& window, const Rect& area, std::span<const Footprint> holes) {
    rcContext context{false};
    const Scratch<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    const Scratch<rcCompactHeightfield> cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    const Scratch<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Scratch<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};

    FillCells(context, *field, window, area, holes);
    Ensure(rcBuildCompactHeightfield(&context, 3, 1, *field, *cells));
    // Monotone regions need no distance field built first. Patches of fewer than 4 cells are
    // dropped unless they touch the border, and regions may merge up to the size of a tile.
    Ensure(rcBuildRegionsMonotone(&context, *cells, BORDER_CELLS, 4, TILE_CELLS * TILE_CELLS));
    Ensure(rcBuildContours(&context, *cells, OUTLINE_ERROR_CELLS, 0, *outlines));
    // With no outlines the result stays at zero polygons, which `BuildTile` takes as an empty
    // tile.
    if (outlines->nconts > 0)
        Ensure(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

} // namespace

bool Footprint::Covers(const Vector2& point) const {
    const Vector2 offset = point - center;
    // The offset along the box's own axes; the sign of either is lost in `abs`. What exceeds the
    // extents is measured as a distance, so the margin rounds the corners: with extents (1, 0.5)
    // and margin 0.3, (1.2, 0.6) is covered and (1.3, 0.8) isn't.
    const Vector2 local{glm::dot(offset, right), offset.y * right.x - offset.x * right.y};
    return SqrLength(glm::max(glm::abs(local) - extents, 0.0f)) <= margin * margin;
}

Rect Footprint::Enclosure() const {
    const Vector2 axis = glm::abs(right);
    // Each half side adds its share along both world axes. At 45 degrees, extents (2, 1) reach
    // 0.71 * 2 + 0.71 * 1, about 2.12, plus the margin.
    const Vector2 reach = axis * extents.x + Vector2{axis.y, axis.x} * extents.y + margin;
    return {center - reach, center + reach};
}

WalkableMesh::WalkableMesh(const Rect& area)
    : _area(area), _columns(TilesAcross(area.Size().x)), _rows(TilesAcross(area.Size().y)),
      _isTileStale(_columns * _rows, true), _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams layout{{area.min.x, 0, area.min.y}, TILE, TILE, _columns * _rows, POLYGONS_PER_TILE};
    Ensure(dtStatusSucceed(_mesh->init(&layout)) && dtStatusSucceed(_query->init(_mesh.get(), SEARCH_NODES)));
}

WalkableMesh::~WalkableMesh() = default;

Rect WalkableMesh::TileArea(int column, int row) const {
    const Vector2 corner = _area.min + Vector2{column, row} * TILE;
    return {corner, corner + TILE};
}

void WalkableMesh::Invalidate(const Rect& region) {
    // Tiles are numbered row by row: with three columns, tile 4 is column 1 of row 1. The border
    // counts because a tile also traces the cells just outside it.
    for (int tile = 0; tile < _columns * _rows; ++tile)
        if (Overlap(region, WithBorder(TileArea(tile % _columns, tile / _columns))))
            _isTileStale[tile] = true;
}

void WalkableMesh::Rebuild(std::span<const Footprint> holes) {
    for (int tile = 0; tile < _columns * _rows; ++tile)
        if (_isTileStale[tile])
            BuildTile(tile % _columns, tile / _columns, holes);
    _isTileStale.assign(_isTileStale.size(), false);
}

void WalkableMesh::BuildTile(int column, int row, std::span<const Footprint> holes) {
    // Detour won't add a tile where one stands, so the old one goes first. If nothing walkable is
    // left, the place stays empty.
    if (const dtTileRef old = _mesh->getTileRefAt(column, row, 0))
        _mesh->removeTile(old, nullptr, nullptr);

    const Scratch<rcPolyMesh> polygons = TracePolygons(WithBorder(TileArea(column, row)), _area, holes);
    if (polygons->npolys == 0)
        return;
    // Without a flag, `ANY_POLYGON` would pass over them.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams tile{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .tileX = column,
                               .tileY = row,
                               .walkableHeight = 1,
                               .walkableClimb = CELL,
                               .cs = CELL,
                               .ch = CELL};
    // Recast has already taken the border off these bounds, so they are the tile's own.
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Ensure(dtCreateNavMeshData(&tile, &data, &size));
    // With this flag Detour owns `data` and frees it along with the tile, so it mustn't be freed
    // here.
    Ensure(dtStatusSucceed(_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(const Vector2& point, float maxDistance) const {
    const Vector3 center = AtHeight(point);
    // Nearly every point is on the mesh or beside it, and a small box holds few polygons.
    for (const float reach : {std::min(maxDistance, 1.0f), maxDistance}) {
        const Vector3 box{reach, 1, reach};
        Vector3 nearest;
        dtPolyRef polygon = 0;
        _query->findNearestPoly(&center.x, &box.x, &ANY_POLYGON, &polygon, &nearest.x);
        // The box has corners and a polygon may stick out of it, so the distance is checked too. A
        // point 1.3 away fails the first round and is found in the second if `maxDistance` is 2.
        if (polygon && glm::distance(OnGround(nearest), point) <= reach)
            return Spot{polygon, OnGround(nearest)};
    }
    return std::nullopt;
}

std::optional<Vector2> WalkableMesh::Raycast(const Spot& from, const Vector2& to) const {
    const Vector3 start = AtHeight(from.point);
    const Vector3 end = AtHeight(to);
    dtRaycastHit hit{};
    // If the ray can't be cast, as from a polygon since removed, `t` stays 0 and the way counts as
    // blocked at its start.
    _query->raycast(from.polygon, &start.x, &end.x, &ANY_POLYGON, 0, &hit);
    const Vector2 reached = Lerp(from.point, to, hit.t);
    return glm::distance(reached, to) > HAIR ? std::optional{reached} : std::nullopt;
}

WalkableMesh::Spot WalkableMesh::Slide(const Spot& from, const Vector2& to) const {
    const Vector3 start = AtHeight(from.point);
    const Vector3 end = AtHeight(to);
    Vector3 reached;
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    _query->moveAlongSurface(from.polygon, &start.x, &end.x, &ANY_POLYGON, &reached.x, visited.data(), &count,
                             visited.size());
    // The last polygon visited is the one stood on now; none means that the move failed, and the
    // spot is kept.
    return count > 0 ? Spot{visited[count - 1], OnGround(reached)} : from;
}

NavPathStatus WalkableMesh::FindRoute(const Spot& from, const Vector2& goal, std::vector<Vector2>& corners) const {
    corners.assign(1, goal);
    if (!Raycast(from, goal))
        return NavPathStatus::Complete;

    // Leaning toward the walker picks the near rim for a goal in the middle of a hole.
    std::optional<Spot> end = Nearest(goal, HAIR);
    if (!end)
        end = Nearest(goal + Normalized(from.point - goal) * CELL, GOAL_REACH);
    if (!end) {
        corners.clear();
        return NavPathStatus::Invalid;
    }
    // From here on the route is to this point, so `Complete` means that it was reached, even where
    // the goal itself isn't walkable.
    corners[0] = end->point;
    if (!Raycast(from, end->point))
        return NavPathStatus::Complete;

    const Vector3 start = AtHeight(from.point);
    Vector3 finish = AtHeight(end->point);
    std::array<dtPolyRef, LONGEST_CORRIDOR> corridor;
    int length = 0;
    _query->findPath(from.polygon, end->polygon, &start.x, &finish.x, &ANY_POLYGON, corridor.data(), &length,
                     LONGEST_CORRIDOR);
    corners.clear();
    if (length == 0)
        return NavPathStatus::Invalid;

    std::array<Vector3, MOST_CORNERS> turns;
    int turnCount = 0;
    _query->findStraightPath(&start.x, &finish.x, corridor.data(), length, &turns[0].x, nullptr, nullptr, &turnCount,
                             MOST_CORNERS);
    // The first turn is the start and is skipped unless it is the only one: `i` begins at 1 for
    // four turns, at 0 for one, and at -1 for none, which adds nothing.
    for (int i = std::min(1, turnCount - 1); i >= 0 && i < turnCount; ++i)
        corners.push_back(OnGround(turns[i]));
    DropNeedlessCorners(from, corners);
    // The corridor ends in another polygon when the goal is cut off, the search runs out of nodes,
    // or it is longer than 256.
    return corridor[length - 1] == end->polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
}

/// A corridor of large polygons can lead round tile corners that stand in open ground.
void WalkableMesh::DropNeedlessCorners(Spot from, std::vector<Vector2>& corners) const {
    // No step here: after an erase, `i` already names the next corner, which is tried from the
    // same spot. The last corner is never dropped.
    for (std::size_t i = 0; i + 1 < corners.size();) {
        if (!Raycast(from, corners[i + 1])) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // The next ray needs the polygon at this corner; if none is found within a cell, it
            // starts from the earlier spot.
            from = Nearest(corners[i], CELL).value_or(from);
            ++i;
        }
    }
}

} // namespace fenceline
