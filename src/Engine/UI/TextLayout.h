#pragma once

#include "Engine/Core/Math.h"

#include <string_view>
#include <vector>

namespace fenceline {

class Font;
struct Sprite;

enum class Typeface {
    Title, ///< Round and playful, for headings and buttons.
    Body,  ///< Heavy and plain, for numbers and sentences.
};

/// A text broken into lines. Lengths are in ems.
struct TextLayout {
    static constexpr float LINE_HEIGHT = 1.15f;
    static constexpr float SPRITE_SIZE = 1.1f;

    /// A letter or an inline sprite.
    struct Item {
        const Font* font = nullptr;
        char32_t letter = 0;
        const Sprite* sprite = nullptr;
        float x = 0; ///< From the start of its line.
        int line = 0;
    };

    /// Lines break at line feeds, and at the blank before a word that would go beyond `maxWidth`. `outline` is how far
    /// the letters' outline reaches beyond them, which an inline sprite keeps clear of.
    void Arrange(std::string_view text, Typeface typeface, float maxWidth, float outline = 0);
    Vector2 Size() const;

    std::vector<Item> items;
    std::vector<float> lineWidths;
};

} // namespace fenceline
