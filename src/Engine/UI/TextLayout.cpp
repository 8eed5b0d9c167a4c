#include "Engine/UI/TextLayout.h"

#include "Engine/Assets/Assets.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Sprite.h"

#include <bit>

namespace fenceline {
namespace {

constexpr std::array INLINE_SPRITES{"coin", "clock", "damage", "flag"};
constexpr float SPRITE_MARGIN = 0.08f; ///< At each side, beyond the reach of the neighbours' outline.

/// Takes a sprite tag off the front of `text`. Anything else that looks like one is left to be shown as it is.
const Sprite* TakeSprite(std::string_view& text) {
    constexpr std::string_view OPENING = "<sprite=";
    if (!text.starts_with(OPENING) || text.find('>') != OPENING.size() + 1)
        return nullptr;
    const auto index = static_cast<std::size_t>(text[OPENING.size()] - '0');
    if (index >= INLINE_SPRITES.size())
        return nullptr;
    text.remove_prefix(OPENING.size() + 2);
    return &Assets::Get<Sprite>(INLINE_SPRITES[index]);
}

/// Takes one UTF-8 sequence off the front of `text`.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(leadingOnes, 1, text.size());
    char32_t letter = lead & (0x7f >> leadingOnes);
    for (const char next : text.substr(1, length - 1))
        letter = letter << 6 | (next & 0x3f);
    text.remove_prefix(length);
    return letter;
}

} // namespace

void TextLayout::Arrange(std::string_view text, Typeface typeface, float maxWidth, float outline) {
    items.clear();
    lineWidths.assign(1, 0);

    // The word being added: its first item, where it starts, and how wide the line was without it.
    std::size_t word = 0;
    float wordX = 0;
    float widthBeforeWord = 0;
    float pen = 0;
    const auto beginWord = [&] {
        word = items.size();
        wordX = pen;
        widthBeforeWord = lineWidths.back();
    };

    while (!text.empty()) {
        const int line = static_cast<int>(lineWidths.size()) - 1;
        if (const Sprite* sprite = TakeSprite(text)) {
            const float margin = SPRITE_MARGIN + outline;
            items.push_back({.sprite = sprite, .x = pen + margin, .line = line});
            pen += SPRITE_SIZE + 2 * margin;
        } else if (const char32_t letter = TakeLetter(text); letter == '\n') {
            lineWidths.push_back(pen = 0);
            beginWord();
        } else if (letter == ' ') {
            pen += Font::Of(typeface).Advance(letter);
            beginWord();
            continue;
        } else {
            items.push_back({.font = &Font::For(typeface, letter), .letter = letter, .x = pen, .line = line});
            pen += items.back().font->Advance(letter);
        }

        if (pen > maxWidth && widthBeforeWord > 0) {
            lineWidths.back() = std::exchange(widthBeforeWord, 0);
            lineWidths.emplace_back();
            for (Item& item : items | std::views::drop(word)) {
                item.x -= wordX;
                ++item.line;
            }
            pen -= wordX;
        }
        lineWidths.back() = pen;
    }
}

Vector2 TextLayout::Size() const {
    return {std::ranges::max(lineWidths), LINE_HEIGHT * static_cast<float>(lineWidths.size())};
}

} // namespace fenceline
