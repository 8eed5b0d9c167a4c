/*
 * Paints the particle pictures in code, one to a cell, and tells where each is. For the middle of
 * each pixel, Draw builds an outline from signed distances, where the smaller of two joins shapes
 * and the larger keeps their overlap, and Cover turns a distance into a soft edge. Painting and
 * SheetArea both place a picture through CellOf, which keeps them in step.
 */
#include "Engine/Rendering/Pipeline/ParticleSprites.h"

namespace fenceline {
namespace {

// Also the number of rows, since the sheet is square: it has room for 16 pictures, and a further
// one would fall outside.
constexpr int COLUMNS = 4;
constexpr int CELL = 96;

// Each picture is a function over the square from -1 to 1, y up. Shapes are signed distances, negative inside.
struct Ink {
    float brightness;
    float alpha;
};

// The soft edge is 2.5 / 96 wide, or 1.25 pixels, as a cell spans 2: a distance of 0 gives a half,
// -0.02 full cover and 0.02 none.
float Cover(float distance) { return Clamp01(0.5f - distance * CELL / 2.5f); }

float Circle(Vector2 p, Vector2 center, float radius) { return glm::distance(p, center) - radius; }

float Circles(Vector2 p, std::initializer_list<Vector3> circles) {
    float distance = 1;
    for (const Vector3& circle : circles)
        distance = std::min(distance, Circle(p, Vector2{circle}, circle.z));
    return distance;
}

/// The corners run anticlockwise.
float Convex(Vector2 p, std::initializer_list<Vector2> corners) {
    float distance = -1;
    // Starting from the last corner closes the outline. Each normal points outwards: for the edge
    // from (0, 0) to (1, 0) it is (0, -1), so what lies above counts as inside. Clockwise corners
    // would turn that round.
    Vector2 from = *(corners.end() - 1);
    for (const Vector2& to : corners) {
        distance = std::max(distance, glm::dot(p - from, Normalized(Vector2{to.y - from.y, from.x - to.x})));
        from = to;
    }
    return distance;
}

/// A star whose points reach the edge of the picture. The higher `hollow`, the more its sides curve in.
float Spikes(Vector2 p, float count, float inner, float hollow) {
    // Is 1 in the direction of a point and 0 halfway between two. The bearing is measured from
    // straight up, so one point is always there.
    const float tip = std::abs(glm::fract(std::atan2(p.x, p.y) / (2 * PI) * count) * 2 - 1);
    return (glm::length(p) - Lerp(inner, 0.94f, std::pow(tip, hollow))) * 0.6f;
}

float Cloud(Vector2 p) {
    return Circles(p, {{0, 0, 0.6f},
                       {-0.45f, -0.2f, 0.45f},
                       {0.47f, -0.15f, 0.44f},
                       {0.22f, 0.42f, 0.45f},
                       {-0.33f, 0.36f, 0.4f},
                       {0.05f, -0.48f, 0.42f}});
}

Ink Draw(ParticleSprite sprite, Vector2 p) {
    const float radius = glm::length(p);
    switch (sprite) {
    case ParticleSprite::Glow: return {1, std::pow(1 - glm::smoothstep(0.0f, 0.95f, radius), 1.5f)};
    case ParticleSprite::Disc: return {1, Cover(radius - 0.9f)};
    case ParticleSprite::Puff: return {Lerp(1.0f, 0.8f, Cloud(p - Vector2{-0.12f, 0.24f}) * 9 + 0.8f), Cover(Cloud(p))};
    case ParticleSprite::Flame: {
        // At a y of -0.35 the tongue reaches 0.56 to each side and doesn't sway yet, so it meets
        // the circle below it without a step.
        const float rise = InverseLerp(-0.35f, 0.92f, p.y);
        const float tongue = std::abs(p.x - 0.12f * rise * std::sin(p.y * 4)) - 0.56f * (1 - std::pow(rise, 1.6f));
        return {1, Cover(p.y < -0.35f ? Circle(p, {0, -0.35f}, 0.56f) : std::max(tongue, p.y - 0.92f))};
    }
    case ParticleSprite::Spark: return {1, Cover(Convex(p, {{0, -0.94f}, {0.8f, 0.45f}, {0, 0.94f}, {-0.8f, 0.45f}}))};
    case ParticleSprite::Star: return {1, Cover(Spikes(p, 4, 0.28f, 3.5f))};
    case ParticleSprite::Burst: return {1, Cover(Spikes(p, 9, 0.54f, 1.4f))};
    case ParticleSprite::Ring: return {1, Cover(radius - 0.92f) * glm::smoothstep(0.6f, 0.88f, radius)};
    case ParticleSprite::Shard:
        return {p.x > 0.1f * p.y ? 0.78f : 1, Cover(Convex(p, {{-0.55f, -0.7f}, {0.6f, -0.4f}, {0.1f, 0.9f}}))};
    case ParticleSprite::Chunk: {
        const float top = Convex(p, {{-0.9f, 0.3f}, {0.05f, -0.15f}, {0.8f, 0.5f}, {0, 1}});
        const float outline =
            Convex(p, {{-0.8f, -0.35f}, {0, -0.85f}, {0.78f, -0.4f}, {0.7f, 0.45f}, {-0.05f, 0.85f}, {-0.75f, 0.3f}});
        return {Lerp(p.x > 0.04f ? 0.64f : 0.82f, 1.0f, Cover(top)), Cover(outline)};
    }
    case ParticleSprite::Plank:
        return {p.x > 0.1f ? 0.74f : 1,
                Cover(Convex(p, {{-0.32f, -0.7f}, {0.3f, -0.9f}, {0.32f, 0.65f}, {-0.28f, 0.9f}}))};
    case ParticleSprite::Splat: {
        const float bearing = std::atan2(p.y, p.x);
        // Whole multiples of the bearing let the outline meet itself where the bearing jumps from
        // pi to -pi.
        const float pool = radius - (0.56f + 0.08f * std::sin(bearing * 5) + 0.06f * std::sin(bearing * 3 + 1));
        const float drops =
            Circles(p, {{0.72f, 0.38f, 0.12f}, {-0.55f, 0.62f, 0.09f}, {-0.66f, -0.5f, 0.11f}, {0.45f, -0.72f, 0.08f}});
        return {Lerp(0.8f, 1.0f, Cover(pool + 0.08f)), Cover(std::min(pool, drops))};
    }
    case ParticleSprite::Snore: {
        const float bars = std::max(std::abs(p.x) - 0.55f, std::abs(std::abs(p.y) - 0.52f) - 0.16f);
        const float letter =
            std::min(bars, Convex(p, {{-0.55f, -0.37f}, {-0.08f, -0.37f}, {0.55f, 0.37f}, {0.08f, 0.37f}}));
        return {Lerp(0.3f, 1.0f, Cover(letter)), Cover(letter - 0.14f)};
    }
    case ParticleSprite::Coin: {
        const float groove = std::max(Cover(std::abs(radius - 0.58f) - 0.06f), Cover(Spikes(p * 2.3f, 5, 0.45f, 1.3f)));
        return {Lerp(Lerp(1.0f, 0.8f, groove), 0.6f, Cover(0.8f - radius)), Cover(radius - 0.92f)};
    }
    case ParticleSprite::Skull: {
        const Vector2 side{std::abs(p.x), p.y};
        const float jaw = Convex(p, {{-0.36f, -0.8f}, {0.36f, -0.8f}, {0.44f, 0}, {-0.44f, 0}});
        const float bone = std::min(Circle(p, {0, 0.16f}, 0.68f), jaw);
        const float teeth = std::max(std::abs(side.x - 0.13f) - 0.035f, p.y + 0.56f);
        const float holes = std::min(Circles(side, {{0.29f, 0.04f, 0.2f}, {0, -0.28f, 0.08f}}), teeth);
        // Outside the bone its negated distance is below zero and so counts as a hole, which makes
        // the extra 0.09 of cover a dark outline.
        return {Lerp(1.0f, 0.25f, Cover(std::min(holes, -bone))), Cover(bone - 0.09f)};
    }
    }
    return {};
}

glm::ivec2 CellOf(ParticleSprite sprite) {
    return {static_cast<int>(sprite) % COLUMNS, static_cast<int>(sprite) / COLUMNS};
}

} // namespace

Bitmap DrawParticleSheet() {
    Bitmap sheet{glm::ivec2{COLUMNS * CELL}};
    for (const ParticleSprite sprite : EnumValues<ParticleSprite>()) {
        const glm::ivec2 corner = CellOf(sprite) * CELL;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                // Row 0 is the top while y points up, hence the flip. The half moves to the
                // pixel's middle, so values run from about -0.99 to 0.99.
                const Ink ink = Draw(sprite, (Vector2{x, CELL - 1 - y} + 0.5f) * (2.0f / CELL) - 1.0f);
                sheet.At(corner.x + x, corner.y + y) = ToPixel(Vector4{Vector3{ink.brightness}, 1} * ink.alpha);
            }
    }
    return sheet;
}

Rect SheetArea(ParticleSprite sprite) {
    // The whole cell, with no inset, which works because the pictures fade out before its edge.
    // Index 5 is column 1, row 1, and so runs from 0.25 to 0.5 both ways.
    const Vector2 corner{CellOf(sprite)};
    return {corner / float{COLUMNS}, (corner + 1.0f) / float{COLUMNS}};
}

} // namespace fenceline
