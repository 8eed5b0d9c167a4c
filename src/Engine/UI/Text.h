#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace fenceline {

/// A label in UTF-8. `<sprite=N>` stands for an icon: 0 a coin, 1 a clock, 2 damage, 3 the checkpoint flag.
/// Setting the text is cheap: it is laid out only when it is drawn or measured.
class Text final : public Graphic {
public:
    struct Authored {
        std::string text;
        Typeface typeface = Typeface::Body;
        float size = 40; ///< The em, in canvas units; capitals are about 0.73 of it.
        Color color = WHITE;
        Vector2 alignment = Anchor::CENTER;
        float outline = 0; ///< Thickness in canvas units; a tenth of the size reads well.
        Color outlineColor = BLACK;
        float shadow = 0; ///< How far below the letters their shadow, in the outline's colour, falls.
        bool wraps = false;
        bool shrinksToFit = true; ///< Rather than overflow. A rectangle of no width or height sets no limit that way.
    };

    explicit Text(Authored authored);

    const std::string& GetText() const { return _authored.text; }
    void SetText(std::string_view text);
    float FontSize() const { return _authored.size; }
    void SetFontSize(float size);

    /// At the full font size, with the outline; wrapped to the rectangle's width if it wraps.
    Vector2 PreferredSize() const override;
    /// How tall its capitals and figures are drawn in its rectangle, in its own units, after any shrinking to fit. For
    /// the tests that hold small text to a size that can be read.
    float DrawnCapHeight() const;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    void Invalidate();
    /// What the outline leaves of `room`; no limit along an axis of no length.
    Vector2 RoomForLetters(Vector2 room) const;
    void Arrange(float width, float size) const;
    void FitInto(Vector2 room) const;
    /// The middle of the item's line, at the item's left edge.
    Vector2 PositionOf(const TextLayout::Item& item, const Rect& rect) const;
    void DrawLetters(Painter& painter, const Rect& rect, float outline, float drop, const Color& color) const;

    Authored _authored;
    mutable TextLayout _layout;
    mutable float _fittedSize = 0;
    mutable std::optional<Vector2> _fittedRoom; ///< What the layout was made for; empty when it is out of date.
};

} // namespace fenceline
