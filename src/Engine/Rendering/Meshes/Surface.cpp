/*
 * Turns a shape's measurements into vertices and triangles. `Tessellate` lets `Plain` choose a
 * builder for the kind of shape, and then reworks a solid result in a fixed order: dents, taper,
 * facets. Most builders lay down vertices in rows that `Weave` joins, while `Fill` covers flat
 * polygons. Vertices have to be in the surface, with their normals, before a triangle names them,
 * because `AddTriangle` picks the winding from those normals. It also drops triangles without
 * area, so builders may let rows fall together at a pole or where a bevel is zero.
 */
#include "Engine/Rendering/Meshes/Surface.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Meshes/ModelPart.h"

#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/transform.hpp>

#include <array>
#include <numeric>

namespace fenceline {
namespace {

using Polygon = std::vector<Vector2>;

/// A point of an outline. A sharp corner is two of these, one for each side.
struct Knot {
    Vector2 point;
    Vector2 normal;
    std::size_t corner = 0; ///< Which of the outline's points it is.
};

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// To the right of the way from `a` to `b`: outwards, on an anticlockwise outline.
Vector2 EdgeNormal(Vector2 a, Vector2 b) { return Normalized(Vector2{b.y - a.y, a.x - b.x}); }

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// Enough for the outline to look round from the game's distance.
int SidesFor(const Shape& shape, float diameter) {
    const int sides = diameter < 0.14f ? 6 : diameter < 0.35f ? 8 : diameter < 0.6f ? 10 : diameter < 1.3f ? 12 : 16;
    return shape.sides.value_or(sides);
}

/// What would be too small to see is left sharp.
float BevelFor(const Shape& shape, float thinnest) {
    // By default a thickness of 0.3 gives a bevel of 0.06, and from 0.5 upwards it stays at 0.1.
    // The last limit also binds a bevel set in the shape: just under half the thickness, so that
    // bevels from opposite sides never meet.
    return std::min(shape.bevel.value_or(thinnest < 0.1f ? 0 : std::min(thinnest * 0.2f, 0.1f)), thinnest * 0.499f);
}

Polygon Anticlockwise(Polygon polygon) {
    // Twice the signed area. The square (0, 0), (0, 1), (1, 1), (1, 0) sums to -2, so it runs
    // clockwise and is reversed.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0)
        std::ranges::reverse(polygon);
    return polygon;
}

/// Moves every edge of an anticlockwise polygon outwards.
Polygon Widen(const Polygon& polygon, float distance) {
    // One point comes out for each that goes in, at the same index. `Extrude` and `Patch` rely on
    // that to pair the two outlines.
    Polygon widened;
    for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
        const Vector2 before = EdgeNormal(polygon[(i + count - 1) % count], polygon[i]);
        const Vector2 after = EdgeNormal(polygon[i], polygon[(i + 1) % count]);
        // At a right angle the normals (0, -1) and (1, 0) add up to (1, -1) and their dot product
        // is 0, so both edges move by the full distance. The floor of 0.3 shortens the spike that
        // a very sharp corner would grow. A negative distance shrinks the polygon.
        widened.push_back(polygon[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.3f)));
    }
    return widened;
}

/// Gentle bends are shaded as a curve, and sharp ones as a crease.
std::vector<Knot> Knots(const Polygon& points, bool isClosed) {
    std::vector<Knot> knots;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        Vector2 before = EdgeNormal(points[(i + count - 1) % count], points[i]);
        Vector2 after = EdgeNormal(points[i], points[(i + 1) % count]);
        // An open outline has no edge before its first point or after its last, so the one edge
        // there gives both normals.
        if (!isClosed && i == 0)
            before = after;
        if (!isClosed && i == count - 1)
            after = before;
        // 0.6 is the cosine of about 53 degrees. The 36 degree bends of a regular decagon become
        // one knot each, with the mean normal, and the right angles of a square become two.
        if (glm::dot(before, after) > 0.6f)
            knots.push_back({points[i], Normalized(before + after), i});
        else
            knots.insert(knots.end(), {{points[i], before, i}, {points[i], after, i}});
    }
    return knots;
}

/// Covers an anticlockwise polygon, whose vertices are in the surface from `first` on, by clipping ears.
void Fill(Surface& surface, const Polygon& polygon, unsigned first) {
    std::vector<unsigned> left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    std::size_t at = 0;
    for (std::size_t refused = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const std::size_t tip = (at + 1) % left.size();
        const std::array ear{left[at], left[tip], left[(at + 2) % left.size()]};
        const Vector2 &a = polygon[ear[0]], &b = polygon[ear[1]], &c = polygon[ear[2]];
        const auto isInside = [&](unsigned index) {
            const Vector2& p = polygon[index];
            // The ear's own corners, and other points at the same places, must not count as
            // inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // An outline that crosses itself runs out of ears, and is then cut anyhow.
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(left, isInside);
        // `refused` counts the failures since the last cut. Once it exceeds the number of points
        // left, each of them has been tried as a start, and the cut goes ahead so that the loop
        // ends.
        if (!isEar && ++refused <= left.size())
            continue;
        surface.AddTriangle(first + ear[0], first + ear[1], first + ear[2]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        refused = 0;
    }
}

/// Joins all the vertices, taken as rows of `columns`, into a sheet.
void Weave(Surface& surface, std::size_t columns, bool joinsLastRowToFirst) {
    // Takes in whatever the surface holds, so it has to run before other vertices, such as those
    // of a cap, are added.
    const auto width = static_cast<unsigned>(columns);
    const auto count = static_cast<unsigned>(surface.vertices.size());
    // With 12 vertices in rows of 4, the rows begin at 0, 4 and 8. A joined sheet pairs row 8 with
    // (8 + 4) % 12 = 0; an open one stops after pairing 4 with 8.
    for (unsigned row = 0; row + (joinsLastRowToFirst ? 0 : width) < count; row += width) {
        const unsigned next = (row + width) % count;
        for (unsigned i = 0; i + 1 < width; ++i)
            surface.AddQuad(row + i, row + i + 1, next + i + 1, next + i);
    }
}

/// Smooth noise between about -1 and 1.
class Lumps {
public:
    explicit Lumps(int seed) {
        RandomGenerator random{static_cast<std::uint64_t>(seed) + 7};
        for (Vector4& wave : _waves)
            wave = {random.OnUnitSphere() * random.Range(2.5f, 6.0f), random.Range(0.0f, 2 * PI)};
    }

    float operator()(const Vector3& direction) const {
        float sum = 0;
        for (const Vector4& wave : _waves)
            sum += std::sin(glm::dot(wave, Vector4{direction, 1}));
        return sum * 0.4f;
    }

private:
    // Direction times frequency in x, y and z, and the phase in w.
    std::array<Vector4, 4> _waves;
};

// Vertex `corner * 3 + axis` lies on the face that `axis` points through. The bits of `corner`
// tell the side on each axis: corner 5 is at +x, -y, +z.
Surface Box(const Shape& shape) {
    const Vector3 half = shape.size * 0.5f;
    const float bevel = BevelFor(shape, glm::compMin(shape.size));
    Surface surface;
    // Three vertices for each corner, one on each face. The strips between them shade as if they were round.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 normal;
            normal[axis] = sign[axis];
            // Pulls the corner in by the bevel on all three axes and pushes it out again on one.
            // With no bevel the three vertices coincide, and the corner triangles and edge strips
            // are dropped.
            surface.Add({sign * (half - bevel) + normal * bevel, normal});
        }
        surface.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    for (unsigned axis = 0; axis < 3; ++axis) {
        const unsigned second = (axis + 1) % 3, third = (axis + 2) % 3;
        // Adding `along` leads to the same vertex of the corner opposite on this axis: for y it is
        // 3 << 1 = 6, two corners on.
        const unsigned along = 3u << axis, u = 3u << second, v = 3u << third;
        for (const unsigned face : {axis, along + axis})
            surface.AddQuad(face, face + u, face + u + v, face + v);
        for (const unsigned edge : {0u, u, v, u + v})
            surface.AddQuad(edge + second, edge + third, edge + along + third, edge + along + second);
    }
    return surface;
}

/// Turns a profile of radii and heights round the y axis.
Surface Turn(const std::vector<Knot>& profile, int sides, float arc) {
    const bool isWhole = arc >= 360;
    Surface surface;
    // A whole turn reuses its first row as its end, while a partial arc needs one row more than it
    // has sides. Four sides in a whole turn stand at -135, -45, 45 and 135 degrees from +z.
    for (int side = 0; side < sides + !isWhole; ++side) {
        // The arc is centred on +z; a whole turn has a flat side there.
        const Vector2 out =
            Heading((Share(side, sides) - 0.5f) * arc * DEG_TO_RAD + (isWhole ? PI * Share(1, sides) : 0));
        const auto turned = [out](Vector2 v) { return Vector3{v.x * out.y, v.y, v.x * out.x}; };
        for (const Knot& knot : profile)
            surface.Add({turned(knot.point), turned(knot.normal)});
    }
    Weave(surface, profile.size(), isWhole);
    return surface;
}

/// Appends a stretch of an ellipse, between two angles above the horizontal.
void AddArc(std::vector<Knot>& profile, Vector2 center, Vector2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 heading = Heading(Lerp(from, to, Share(step, steps)) * DEG_TO_RAD);
        // The normal of an ellipse is the heading divided by the radii, not multiplied: with radii
        // of 2 and 1 it leans towards the short axis.
        profile.push_back({center + heading * radii, Normalized(heading / radii)});
    }
}

/// A round solid that fills the shape's box.
Surface Round(const Shape& shape) {
    const float r = shape.size.x / 2, h = shape.size.y / 2;
    const int sides = SidesFor(shape, std::max(shape.size.x, shape.size.z));
    const int quarter = std::max(2, (sides + 1) / 4);
    const Vector2 down{0, -1}, out{1, 0}, up{0, 1};
    std::vector<Knot> profile;
    switch (*shape.shape) {
    case ShapeKind::Cylinder: {
        // The factor 0.6 keeps the bevel below 0.3 of the width, so that a flat disc is left at
        // both ends.
        const float b = BevelFor(shape, std::min(shape.size.x * 0.6f, shape.size.y));
        profile = {{{0, -h}, down},   {{r - b, -h}, down}, {{r, b - h}, out},
                   {{r, h - b}, out}, {{r - b, h}, up},    {{0, h}, up}};
        break;
    }
    case ShapeKind::Cone: {
        const Vector2 slope = EdgeNormal({r, -h}, {0, h});
        profile = {{{0, -h}, down}, {{r, -h}, down}, {{r, -h}, slope}, {{0, h}, Normalized(slope + up)}};
        break;
    }
    case ShapeKind::Dome:
        profile = {{{0, -h}, down}, {{r, -h}, down}};
        AddArc(profile, {0, -h}, {r, 2 * h}, 0, 90, quarter);
        break;
    case ShapeKind::Capsule: {
        // With r = 0.5 and h = 1.5 the caps are 0.5 high, and the gap between the arcs, from -1 to
        // 1, becomes the straight wall. A capsule wider than it is tall gets flattened caps and no
        // wall.
        const float cap = std::min(r, h);
        AddArc(profile, {0, cap - h}, {r, cap}, -90, 0, quarter);
        AddArc(profile, {0, h - cap}, {r, cap}, 0, 90, quarter);
        break;
    }
    // The tube's radius is half the height, and its centre runs at r - h so that the ring just
    // reaches the box's sides. The last knot falls on the first, which closes the tube.
    case ShapeKind::Torus: AddArc(profile, {r - h, 0}, {h, h}, -90, 270, h < 0.06f ? 4 : 6); break;
    default: AddArc(profile, {}, {r, h}, -90, 90, std::max(3, (sides + 2) / 2));
    }
    Surface surface = Turn(profile, sides, shape.arc);
    // The solid was turned as a circle as wide as x, and is stretched to its depth only here.
    // `size.x` must not be 0.
    surface.Transform(glm::scale(Vector3{1, 1, shape.size.z / shape.size.x}));
    return surface;
}

// The points are radii and heights, and there must be at least one. Listed from bottom to top, a
// wall gets normals that face away from the axis.
Surface Lathe(const Shape& shape) {
    const float widest = std::ranges::max(shape.points, {}, &Vector2::x).x;
    return Turn(Knots(shape.points, false), SidesFor(shape, widest * 2), shape.arc);
}

// Each knot gives a row of four vertices: the back cap's rim, the two ends of the side wall and
// the front cap's rim. `bevel` must not exceed half of `depth`, or the wall's ends would change
// places.
Surface Extrude(const Polygon& points, float depth, float bevel) {
    const Polygon outline = Anticlockwise(points);
    const Polygon cap = Widen(outline, -bevel);
    const float front = depth / 2;
    Surface surface;
    for (const Knot& knot : Knots(outline, true)) {
        surface.Add({{cap[knot.corner], -front}, -FORWARD});
        surface.Add({{knot.point, bevel - front}, {knot.normal, 0}});
        surface.Add({{knot.point, front - bevel}, {knot.normal, 0}});
        surface.Add({{cap[knot.corner], front}, FORWARD});
    }
    Weave(surface, 4, true);
    // The caps need vertices of their own. `Fill` expects one for each polygon point, in order,
    // but a sharp corner has two knots.
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<unsigned>(surface.vertices.size());
        for (const Vector2& point : cap)
            surface.Add({{point, front * side}, FORWARD * side});
        Fill(surface, cap, first);
    }
    return surface;
}

Surface Ramp(const Shape& shape) {
    const Vector3 half = shape.size * 0.5f;
    // A triangle has less room than a box. For a smallest side of 1 the bevel stays below 0.2,
    // while the circle that fits into a right-angled section of 1 by 1 has a radius of 0.29.
    const float bevel = BevelFor(shape, glm::compMin(shape.size) * 0.4f);
    if (shape.shape == ShapeKind::Roof)
        return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, shape.size.z, bevel);
    // The wedge's section is drawn in depth and height and drawn out along the width. The quarter
    // turn then lays its depth along z.
    Surface surface = Extrude({{-half.z, -half.y}, {half.z, -half.y}, {-half.z, half.y}}, shape.size.x, bevel);
    surface.Transform(glm::mat4_cast(AngleAxis(-90, UP)));
    return surface;
}

Surface::Vertex OnGround(Vector2 point, float alpha) { return {{point.x, 0, point.y}, UP, alpha}; }

Surface Disc(const Shape& shape) {
    const Lumps lumps{shape.seed};
    const int sides = shape.sides.value_or(std::max(shape.size.x, shape.size.z) > 2.5f ? 32 : 16);
    Surface surface;
    for (int side = 0; side < sides; ++side) {
        const Vector2 out = Heading(2 * PI * Share(side, sides));
        // Four sines reach 4 at most, so the noise stays within 1.6 and the lumps within 0.32.
        // With `lumpy` at 1 the factor therefore never falls below 0.18.
        const Vector2 rim = out * Vector2{shape.size.x, shape.size.z} * (0.5f + 0.2f * shape.lumpy * lumps({out, 0}));
        // The inner fade must not reach past the centre. With a `hole` of 0 it is 0 too, and both
        // inner rings shrink to the centre.
        const float innerFeather = std::min(shape.feather, glm::length(rim) * shape.hole);
        surface.Add(OnGround(rim * shape.hole - out * innerFeather, 0));
        surface.Add(OnGround(rim * shape.hole, 1));
        surface.Add(OnGround(rim, 1));
        surface.Add(OnGround(rim + out * shape.feather, 0));
    }
    Weave(surface, 4, true);
    return surface;
}

/// Replaces each corner by a curve that begins `reach` before it.
Polygon RoundCorners(const Polygon& polygon, float reach) {
    Polygon rounded;
    for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
        const Vector2& corner = polygon[i];
        // The cap of 0.49 keeps the curves at both ends of an edge apart: on an edge of 1, a reach
        // of 0.6 becomes 0.49 and leaves 0.02 straight.
        const auto towards = [&](Vector2 other) {
            return corner + Normalized(other - corner) * std::min(reach, glm::distance(other, corner) * 0.49f);
        };
        const Vector2 in = towards(polygon[(i + count - 1) % count]), out = towards(polygon[(i + 1) % count]);
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            rounded.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
    }
    return rounded;
}

Surface Patch(const Shape& shape) {
    const float x = shape.size.x / 2, z = shape.size.z / 2;
    Polygon outline = shape.points.empty() ? Polygon{{-x, -z}, {x, -z}, {x, z}, {-x, z}} : Anticlockwise(shape.points);
    // An unset bevel compares as less than any number, so the corners then stay sharp.
    if (shape.bevel > 0)
        outline = RoundCorners(outline, *shape.bevel);

    const Polygon fringe = Widen(outline, shape.feather);
    Surface surface;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        surface.Add(OnGround(outline[i], 1));
        surface.Add(OnGround(fringe[i], 0));
    }
    Weave(surface, 2, true);
    // The outline goes in a second time, because `Fill` needs its points at consecutive indices
    // and the woven rows alternate with the fringe.
    const auto first = static_cast<unsigned>(surface.vertices.size());
    for (const Vector2& point : outline)
        surface.Add(OnGround(point, 1));
    Fill(surface, outline, first);
    return surface;
}

/// A Catmull-Rom spline through the points.
Polygon Smooth(const Polygon& points) {
    constexpr int STEPS = 6;
    const auto at = [&](std::ptrdiff_t i) { return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)]; };
    Polygon line;
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        const Vector2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // `t` ends at 5/6, since 1 would repeat the start of the next stretch. That is why the
        // last point is added separately: three points give 2 * 6 + 1 = 13.
        for (int step = 0; step < STEPS; ++step) {
            const float t = Share(step, STEPS);
            line.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    line.push_back(points.back());
    return line;
}

Surface Path(const Shape& shape) {
    const Polygon line = Smooth(shape.points);
    const float half = shape.width / 2;
    Surface surface;
    // A row across the track. At the ends the rows close in, `round` degrees from straight across to straight ahead.
    const auto addRow = [&](Vector2 middle, Vector2 ahead, float round) {
        // At 0 degrees `left` and `right` are opposite. At 90 both equal `ahead`, so the row
        // closes on the centre line, and at -90 it does so behind the point.
        const Vector2 turn = Heading(round * DEG_TO_RAD);
        const Vector2 across = Vector2{ahead.y, -ahead.x} * turn.x;
        const Vector2 left = ahead * turn.y - across, right = ahead * turn.y + across;
        surface.Add(OnGround(middle + left * (half + shape.feather), 0));
        surface.Add(OnGround(middle + left * half, 1));
        surface.Add(OnGround(middle + right * half, 1));
        surface.Add(OnGround(middle + right * (half + shape.feather), 0));
    };
    for (std::size_t i = 0, last = line.size() - 1; i <= last; ++i) {
        const Vector2 ahead = Normalized(line[std::min(i + 1, last)] - line[i == 0 ? 0 : i - 1]);
        // The first point gets five rows, at -90, -67.5, -45, -22.5 and 0 degrees, and the last
        // mirrors them. This makes the ends half-round.
        for (int step = i == 0 ? -4 : 0; step <= (i == last ? 4 : 0); ++step)
            addRow(line[i], ahead, 90 * Share(step, 4));
    }
    Weave(surface, 4, false);
    return surface;
}

void Taper(Surface& surface, const Shape& shape) {
    // The change of scale for each unit of height. With a height of 2 and a taper of 0.5 it is
    // -0.25, so the scale falls from 1 at the bottom to 0.5 at the top.
    const Vector2 slope = (shape.taper - 1.0f) / shape.size.y;
    for (auto& [position, normal, alpha] : surface.vertices) {
        // The floor keeps a taper of 0 from dividing the normal by zero.
        const Vector2 scale = glm::max(1.0f + slope * (position.y + shape.size.y / 2), 0.001f);
        const Vector2 level = Vector2{normal.x, normal.z} / scale;
        // Uses the position from before the scaling, so it must come first. Where the solid
        // narrows, the slope tilts the normals of its sides upwards.
        normal =
            Normalized(Vector3{level.x, normal.y - glm::dot(level, Vector2{position.x, position.z} * slope), level.y});
        position *= Vector3{scale.x, 1, scale.y};
    }
}

void Dent(Surface& surface, const Shape& shape) {
    const Lumps lumps{shape.seed};
    for (Surface::Vertex& vertex : surface.vertices) {
        // The swell depends on the position alone, so vertices that share a place but not a normal
        // move together and no seam opens. The normals stay as they were.
        const float swell = 1 + 0.3f * shape.lumpy * lumps(Normalized(vertex.position / shape.size));
        // A dome keeps its footing.
        const Vector3 center{0, shape.shape == ShapeKind::Dome ? -shape.size.y / 2 : 0, 0};
        vertex.position = center + (vertex.position - center) * swell;
    }
}

// Gives each triangle three vertices of its own with the face's normal. The corner order is kept,
// as `AddTriangle` has settled it already. Alpha falls back to 1.
Surface Facet(const Surface& smooth) {
    Surface surface;
    for (const glm::uvec3& triangle : smooth.triangles) {
        const auto corner = [&](int i) { return smooth.vertices[triangle[i]].position; };
        const Vector3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        surface.triangles.push_back(
            {surface.Add({corner(0), normal}), surface.Add({corner(1), normal}), surface.Add({corner(2), normal})});
    }
    return surface;
}

Surface Plain(const Shape& shape) {
    switch (*shape.shape) {
    case ShapeKind::Box: return Box(shape);
    case ShapeKind::Wedge:
    case ShapeKind::Roof: return Ramp(shape);
    case ShapeKind::Extrude:
        // Without a bevel in the shape an extrusion stays sharp; `BevelFor` and its default are
        // not used here.
        return Extrude(shape.points, shape.depth, std::min(shape.bevel.value_or(0), shape.depth / 2));
    case ShapeKind::Lathe: return Lathe(shape);
    case ShapeKind::Disc: return Disc(shape);
    case ShapeKind::Patch: return Patch(shape);
    case ShapeKind::Path: return Path(shape);
    default: return Round(shape);
    }
}

} // namespace

unsigned Surface::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<unsigned>(vertices.size() - 1);
}

void Surface::AddTriangle(unsigned a, unsigned b, unsigned c) {
    const Vector3 normal =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    // The normal is as long as twice the area, so this drops areas below 5e-7.
    if (SqrLength(normal) < 1e-12f)
        return;
    // The sum decides for triangles whose corners belong to different faces, such as those of a
    // bevel.
    const bool isOutward = glm::dot(normal, vertices[a].normal + vertices[b].normal + vertices[c].normal) > 0;
    triangles.push_back(isOutward ? glm::uvec3{a, b, c} : glm::uvec3{a, c, b});
}

// The corners must go round the quad, which is cut from `a` to `c`. Where two neighbours coincide,
// as at a pole, just one half is kept.
void Surface::AddQuad(unsigned a, unsigned b, unsigned c, unsigned d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Surface::Transform(const Matrix4& matrix) {
    // The cofactors carry normals even when an axis is scaled to nothing.
    const glm::mat3 axes{matrix};
    // Mirroring gives a negative determinant and cofactors of the wrong sign. For x scaled by -1
    // they are 1, -1, -1 on the diagonal, and this factor makes them -1, 1, 1.
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    const glm::mat3 cofactors{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vector4{vertex.position, 1};
        vertex.normal = Normalized(cofactors * vertex.normal * handedness);
    }
    // Mirroring also reverses the winding, and swapping two corners restores it.
    if (handedness < 0)
        for (glm::uvec3& triangle : triangles)
            std::swap(triangle.y, triangle.z);
}

Surface Tessellate(const Shape& shape) {
    Surface surface = Plain(shape);
    // Flat shapes stop here, since `Facet` would lose the alpha that fades their edges.
    if (shape.IsFlat())
        return surface;
    if (shape.lumpy > 0)
        Dent(surface, shape);
    if (shape.taper != Vector2{1})
        Taper(surface, shape);
    // Facets come last because they take their normals from the final positions.
    return shape.faceted ? Facet(surface) : surface;
}

} // namespace fenceline
