/*
 * Opens the two typefaces through FreeType, measures letters in ems and renders them to bitmaps.
 * Both fonts are opened together at the first request for either, and they last as long as the
 * program. Measuring works in the font's own units and is independent of size, while rendering
 * sets the size on the shared face each time. A letter that can't be loaded gives an advance of
 * zero or an empty glyph instead of an error.
 */
#include "Engine/UI/Font.h"

#include "Engine/Assets/JsonNode.h"
#include "Engine/Core/ScopeGuard.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace fenceline {
namespace {

constexpr const char* TITLE_FILE = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";
constexpr const char* BODY_FILE = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

/// FreeType's lengths are in 64ths of a pixel.
FT_Long ToFixed(float pixels) { return RoundToInt(pixels * 64); }

void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, so the letter grows by that many pixels on each side and stays
    // filled. The last argument frees the old glyph, and the caller's variable then holds the new
    // one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;

    // Closes the face along with the library that owns it.
    ~Face() { FT_Done_FreeType(library); }

    FT_Glyph_Metrics Measure(char32_t letter) const {
        // Unscaled metrics are in font units, which ToEms divides by the units per em: 600 of 1000
        // make 0.6.
        return FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) ? FT_Glyph_Metrics{} : face->glyph->metrics;
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
};

const Font& Font::Of(Typeface typeface) {
    static const Font title{TITLE_FILE};
    static const Font body{BODY_FILE};
    return typeface == Typeface::Title ? title : body;
}

const Font& Font::For(Typeface typeface, char32_t letter) {
    const Font& font = Of(typeface);
    // Index 0 means that the font lacks the letter. The body font is then the last resort, whether
    // or not it has it.
    return FT_Get_Char_Index(font._face->face, letter) ? font : Of(Typeface::Body);
}

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, file.c_str(), 0, &_face->face))
        throw AssetError{fmt::format("{}: can't open the font; packages.txt names its package", file.string())};
    _capHeight = _face->ToEms(_face->Measure('H').horiBearingY);
}

// Defined here because Face is complete only in this file, and the unique pointer needs that to
// delete it.
Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = _face->advances.try_emplace(letter);
    if (isNew)
        entry->second = _face->ToEms(_face->Measure(letter).horiAdvance);
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t letter, float size, float outline) const {
    FT_Face face = _face->face;
    FT_Glyph glyph = nullptr;
    // Reads the variable when the scope ends, so it frees whichever glyph the steps below have
    // left there.
    const ScopeGuard release{[&glyph] { FT_Done_Glyph(glyph); }};
    // Resolutions of 0 mean 72 dots per inch, which makes a point one pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) || FT_Load_Char(face, letter, FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (outline > 0)
        Fatten(_face->library, glyph, outline);
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        return {};

    // A clear pixel all round keeps the edges smooth when the letter is scaled or turned.
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const glm::ivec2 inked{rendered.bitmap.width, rendered.bitmap.rows};
    // FreeType gives the top edge above the baseline, while the offset needs the bottom: a top of
    // 20 with 24 rows gives -4, and the clear rim makes it -5.
    Glyph result{Bitmap{inked + 2}, {rendered.left - 1, rendered.top - inked.y - 1}};
    for (int row = 0; row < inked.y; ++row)
        for (int x = 0; x < inked.x; ++x)
            result.bitmap.At(x + 1, row + 1) = Pixel{rendered.bitmap.buffer[row * rendered.bitmap.pitch + x]};
    return result;
}

} // namespace fenceline
