#pragma once

#include "Engine/Rendering/Bitmap.h"
#include "Engine/UI/TextLayout.h"

#include <filesystem>
#include <memory>

namespace fenceline {

/// The letters of a font file. Measures are in ems.
class Font {
public:
    /// A letter's coverage, in premultiplied white.
    struct Glyph {
        Bitmap bitmap;
        glm::ivec2 offset; ///< Of its bottom left corner from the pen, in pixels.
    };

    /// Opened on first use.
    static const Font& Of(Typeface typeface);
    /// The typeface's font, or the body font for a letter that it lacks.
    static const Font& For(Typeface typeface, char32_t letter);

    /// Throws an `AssetError` when the file is missing or is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Advance(char32_t letter) const;
    float CapHeight() const { return _capHeight; }
    /// At an em of `size` pixels, fattened all round by `outline` pixels.
    Glyph Rasterize(char32_t letter, float size, float outline) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
};

} // namespace fenceline
