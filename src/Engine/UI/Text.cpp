/*
 * Draws a text with its shadow, outline and inline sprites, shrunk if need be to fit its
 * rectangle. `_layout` holds the arranged text in ems and `_fittedSize` scales it to canvas units;
 * `FitInto` sets both, and `_fittedRoom` remembers for which room. `DrawLetters` and `PositionOf`
 * read them unchecked, so `Draw` fits first.
 */
#include "Engine/UI/Text.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/Painter.h"

namespace fenceline {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// A text shrinks in steps, so that its letters come in few sizes.
constexpr float SHRINK_STEP = 0.95f;
// Tested before each step, so the last one may go just below: 24 steps end at about 0.292 of the
// authored size, even if the text still overflows.
constexpr float SMALLEST_SHARE = 0.3f;
/// The blank above the first line and below the last, in ems, which may hang out of the rectangle.
constexpr float LEADING = 0.3f;

} // namespace

// The base is initialised first, so the colour is read before the rest is moved away.
Text::Text(Authored authored) : Graphic(authored.color, false), _authored(std::move(authored)) {}

void Text::SetText(std::string_view text) {
    if (_authored.text == text)
        return;
    _authored.text = text;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_authored.size, size) != size)
        Invalidate();
}

Vector2 Text::PreferredSize() const {
    Arrange(RoomForLetters(GetRect().Size()).x, _authored.size);
    // The shared layout now suits the authored size, not the fitted one, so the next `FitInto`
    // must start afresh.
    _fittedRoom.reset();
    return glm::ceil(_layout.Size() * _authored.size + 2 * _authored.outline + 0.01f);
}

float Text::DrawnCapHeight() const {
    FitInto(GetRect().Size());
    return Font::Of(_authored.typeface).CapHeight() * _fittedSize;
}

void Text::Draw(Painter& painter, const Rect& rect) const {
    if (_authored.text.empty())
        return;
    FitInto(rect.Size());

    const float shrink = _fittedSize / _authored.size;
    const Color edgeColor = _authored.outlineColor.WithAlpha(_authored.outlineColor.a * Alpha());
    // Painted from back to front: shadow, outline, letters, sprites. The shadow includes the
    // outline's width, to match the outlined letters.
    if (_authored.shadow != 0)
        DrawLetters(painter, rect, _authored.outline * shrink, _authored.shadow * shrink, edgeColor);
    if (_authored.outline > 0)
        DrawLetters(painter, rect, _authored.outline * shrink, 0, edgeColor);
    DrawLetters(painter, rect, 0, 0, GetColor());

    const float side = TextLayout::SPRITE_SIZE * _fittedSize;
    for (const TextLayout::Item& item : _layout.items) {
        if (item.sprite) {
            const Vector2 corner = PositionOf(item, rect) - Vector2{0, side / 2};
            painter.DrawSprite(*item.sprite, {corner, corner + side}, WHITE.WithAlpha(Alpha()));
        }
    }
}

void Text::Invalidate() {
    _fittedRoom.reset();
    GetRect().InvalidateLayout();
}

// A side of zero or less counts as unlimited, so an element not yet sized doesn't squeeze its
// text.
Vector2 Text::RoomForLetters(Vector2 room) const {
    return {room.x > 0 ? room.x - 2 * _authored.outline : UNLIMITED, room.y > 0 ? room.y : UNLIMITED};
}

void Text::Arrange(float width, float size) const {
    // The layout wraps in ems: a width of 200 at size 40 is 5. The outline goes in as a share of
    // the authored size, since it shrinks along with the letters.
    _layout.Arrange(_authored.text, _authored.typeface, _authored.wraps ? width / size : UNLIMITED,
                    _authored.size > 0 ? _authored.outline / _authored.size : 0);
}

void Text::FitInto(Vector2 room) const {
    if (std::exchange(_fittedRoom, room) == room)
        return;
    const Vector2 limit = RoomForLetters(room);
    const auto overflows = [&] {
        return glm::any(glm::greaterThan((_layout.Size() - Vector2{0, LEADING}) * _fittedSize, limit));
    };

    _fittedSize = _authored.size;
    Arrange(limit.x, _fittedSize);
    while (_authored.shrinksToFit && overflows() && _fittedSize > _authored.size * SMALLEST_SHARE) {
        _fittedSize *= SHRINK_STEP;
        // Smaller letters fit more to a line, so wrapped text breaks anew; unwrapped text keeps
        // the same layout in ems. At 5 ems wide and size 40, a limit of 185 takes two steps, to
        // 36.1.
        if (_authored.wraps)
            Arrange(limit.x, _fittedSize);
    }
}

// Gives the item's left end at the middle of its line. Each line is aligned by its own width;
// lines count from the top while y points up, so the first of two sits 1.5 line heights above the
// block's bottom.
Vector2 Text::PositionOf(const TextLayout::Item& item, const Rect& rect) const {
    const auto lines = static_cast<float>(_layout.lineWidths.size());
    const Vector2 block = Vector2{_layout.lineWidths[item.line], lines * TextLayout::LINE_HEIGHT} * _fittedSize;
    const Vector2 spare = rect.Size() - block - 2 * _authored.outline;
    const Vector2 inBlock{item.x, (lines - static_cast<float>(item.line) - 0.5f) * TextLayout::LINE_HEIGHT};
    return rect.min + _authored.outline + spare * _authored.alignment + inBlock * _fittedSize;
}

void Text::DrawLetters(Painter& painter, const Rect& rect, float outline, float drop, const Color& color) const {
    // Half the height of a capital below the line's middle, which centres capitals on it.
    const Vector2 toBaseline{0, -Font::Of(_authored.typeface).CapHeight() * _fittedSize / 2 - drop};
    for (const TextLayout::Item& item : _layout.items)
        if (item.font)
            painter.DrawLetter(*item.font, item.letter, _fittedSize, outline, PositionOf(item, rect) + toBaseline,
                               color);
}

} // namespace fenceline
