/*
 * Turns an image's settings into quads for the painter. Drawing first settles which rectangle is
 * covered, then sets the painter's cuts if the fill is partial, and last picks a plain, tiled,
 * sliced or single-quad way to draw. The cuts stay in the painter meanwhile, so none of these ways
 * has to know about the fill.
 */
#include "Engine/UI/Image.h"

#include "Engine/UI/Painter.h"

namespace fenceline {
namespace {

/// A sliced sprite along one axis: where its three parts begin and end, on the screen and in the sprite.
struct Slices {
    std::array<float, 4> places;
    std::array<std::pair<float, float>, 3> shares;

    /// `border` is the share of the sprite at either end that keeps its size; the sprite is `length` long.
    Slices(float min, float max, Vector2 border, float length, float pixels) {
        // Rounds the kept share to whole pixels of the picture, so that the parts meet between
        // pixels: a share of 0.3 of 32 pixels is 9.6, which becomes 10 and a share of 0.3125.
        const Vector2 kept = glm::round(border * pixels) / pixels;
        const float inner = std::min(min + kept[0] * length, max);
        // The places never decrease, even when the ends don't fit: a part without room gets no
        // width, and the painter skips it.
        places = {min, inner, std::max(max - kept[1] * length, inner), max};
        // The stretched middle stays half a pixel clear of the ends, or it would smear them.
        const float clearance = 0.5f / pixels;
        shares = {{{0, kept[0]}, {kept[0] + clearance, 1 - kept[1] - clearance}, {1 - kept[1], 1}}};
    }
};

Rect PartOf(const Rect& whole, Vector2 from, Vector2 to) {
    return {glm::mix(whole.min, whole.max, from), glm::mix(whole.min, whole.max, to)};
}

// The smaller scale is the one that fits both ways. A 2 by 1 shape in a 100 by 100 rectangle has
// scales 50 and 100, so it comes out 100 by 50, centred.
Rect Contained(Vector2 shape, const Rect& rect) {
    const Vector2 scales = rect.Size() / shape;
    const Vector2 extents = shape * (std::min(scales.x, scales.y) / 2);
    return {rect.Center() - extents, rect.Center() + extents};
}

} // namespace

Image::Image(Authored authored)
    : Graphic(authored.color, authored.isRaycastTarget), _sprite(authored.sprite), _fit(authored.fit),
      _spriteScale(authored.spriteScale), _fill(authored.fill), _fillAmount(authored.fillAmount) {}

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || _fillAmount <= 0)
        return;
    const Rect covered = _sprite && _fit == ImageFit::Contain ? Contained(_sprite->size, rect) : rect;
    if (_fillAmount < 1)
        DrawPartly(painter, covered);
    else
        DrawWhole(painter, covered);
}

void Image::DrawPartly(Painter& painter, const Rect& rect) const {
    const auto drawInside = [&](std::initializer_list<HalfPlane> cuts) {
        painter.SetCuts(cuts);
        DrawWhole(painter, rect);
        // The painter holds only a view of the cuts, whose array ends with the call, and later
        // graphics must not be cut by them.
        painter.SetCuts({});
    };
    if (_fill != ImageFill::Radial) {
        const Vector2 back = _fill == ImageFill::Horizontal ? Vector2{-1, 0} : Vector2{0, -1};
        // Only the coordinate along the normal counts. In a rectangle from 0 to 200, an amount of
        // 0.25 puts the line at 50 and keeps what is left of it.
        drawInside({{Lerp(rect.min, rect.max, _fillAmount), back}});
        return;
    }

    // Each half of the dial is convex.
    const float angle = 2 * PI * _fillAmount;
    // The hand points to (sin, cos) of its clockwise angle, and this normal points back over what
    // it has swept. At a quarter turn it is (0, 1), which with the right half leaves the upper
    // right quarter.
    const HalfPlane behindHand{rect.Center(), {-std::cos(angle), std::sin(angle)}};
    const HalfPlane rightHalf{rect.Center(), {1, 0}};
    const HalfPlane leftHalf{rect.Center(), {-1, 0}};
    if (_fillAmount <= 0.5f) {
        drawInside({rightHalf, behindHand});
    } else {
        drawInside({rightHalf});
        drawInside({leftHalf, behindHand});
    }
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    if (!_sprite)
        painter.Fill(rect, GetColor());
    else if (_fit == ImageFit::Tile)
        DrawTiled(painter, rect);
    else if (_fit == ImageFit::Stretch && _sprite->border.Size() != Vector2{})
        DrawSliced(painter, painter.Snap(rect));
    else
        painter.DrawSprite(*_sprite, rect, GetColor());
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    // In a rectangle too small for the border the whole sprite shrinks, so that round corners stay round.
    const Edges& border = _sprite->border;
    // The scale at which the borders alone fill the rectangle. Borders of 20 and 20 in a width of
    // 30 give 0.75, so each shrinks to 15. The lower limit avoids a division by zero on an axis
    // without a border.
    const Vector2 largest = rect.Size() / glm::max(border.Size(), 0.001f);
    const Vector2 size = painter.Snap({{}, _sprite->size * std::min({_spriteScale, largest.x, largest.y})}).Size();
    const Atlas::Region region = painter.RegionOf(*_sprite, size);

    const Slices columns{rect.min.x, rect.max.x, Vector2{border.left, border.right} / _sprite->size.x, size.x,
                         region.pixels.x};
    const Slices rows{rect.min.y, rect.max.y, Vector2{border.bottom, border.top} / _sprite->size.y, size.y,
                      region.pixels.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto [left, right] = columns.shares[column];
            const auto [bottom, top] = rows.shares[row];
            painter.DrawQuad(
                {{columns.places[column], rows.places[row]}, {columns.places[column + 1], rows.places[row + 1]}},
                PartOf(region.uv, {left, bottom}, {right, top}), GetColor());
        }
    }
}

void Image::DrawTiled(Painter& painter, const Rect& rect) const {
    const Vector2 tile = _sprite->size * _spriteScale;
    const Rect uv = painter.RegionOf(*_sprite, tile).uv;
    // Only the fraction of the offset matters, so the pattern starts less than a tile before the
    // rectangle. With tiles of 50, a width of 120 and an offset of 0.25, it starts at -12.5 and
    // takes 3 tiles.
    const Vector2 origin = rect.min - glm::fract(_textureOffset) * tile;
    const glm::ivec2 count{glm::ceil((rect.max - origin) / tile)};
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 corner = origin + Vector2{column, row} * tile;
            const Vector2 opposite = origin + Vector2{column + 1, row + 1} * tile;
            // Tiles at the edges are trimmed, and their share of the picture with them, so they
            // are cut off and not squeezed.
            const Rect shown{glm::max(corner, rect.min), glm::min(opposite, rect.max)};
            painter.DrawQuad(shown, PartOf(uv, (shown.min - corner) / tile, (shown.max - corner) / tile), GetColor());
        }
    }
}

} // namespace fenceline
