#pragma once

#include "Engine/UI/Text.h"

namespace fenceline {

/// The interface's one colour scheme. The sprites under icons/ui are drawn in the same colours.
namespace Theme {
inline constexpr Color INK = Color::Hex(0x2a2150); ///< Every outline.
inline constexpr Color SLATE = Color::Hex(0x6f689c);
inline constexpr Color COCOA = Color::Hex(0x7a4d30);
inline constexpr Color CREAM = Color::Hex(0xfff1d2);
inline constexpr Color GOLD = Color::Hex(0xffd23c);
inline constexpr Color GREEN = Color::Hex(0x84ea4a);
inline constexpr Color BLUE = Color::Hex(0x52c0ff);
inline constexpr Color RED = Color::Hex(0xff5a52);
inline constexpr Color DIM = Color::Hex(0x1a0e52, 0.76f); ///< Over the game, behind a window.
} // namespace Theme

/// How a label looks: one of the `Style`s, adjusted as in `Style::BOLD.Sized(56).Colored(Theme::GOLD)`.
struct TextStyle {
    Typeface typeface = Typeface::Body;
    float size = 44;
    Color color = WHITE;
    bool isOutlined = true;
    float alignmentX = 0.5f;
    float alignmentY = 0.5f; ///< 1 starts the lines at the top of the label.
    bool wraps = false;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::alignmentX, 0.0f); }
    constexpr TextStyle Right() const { return With(&TextStyle::alignmentX, 1.0f); }
    constexpr TextStyle Top() const { return With(&TextStyle::alignmentY, 1.0f); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::* field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// Nothing smaller than 30 can be read on a small phone.
namespace Style {
/// Headings and the captions of big buttons.
inline constexpr TextStyle TITLE{.typeface = Typeface::Title, .size = 72};
/// White and outlined: numbers, prices and whatever stands over the world or a colour.
inline constexpr TextStyle BOLD{};
/// Dark with no outline, for panels and cards.
inline constexpr TextStyle PLAIN{.size = 40, .color = Theme::INK, .isOutlined = false};
/// The second line under a plain one.
inline constexpr TextStyle NOTE{.size = 32, .color = Theme::SLATE, .isOutlined = false};
} // namespace Style

} // namespace fenceline
