#pragma once

#include "Engine/UI/Graphic.h"

namespace fenceline {

enum class ImageFit {
    Stretch, ///< Over the whole rectangle; nine-sliced when the sprite has a border.
    Contain, ///< As large as fits with its shape kept.
    Tile,    ///< Repeated at its authored size.
};

/// How a part of an image is shown.
enum class ImageFill {
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial,     ///< Clockwise from the top.
};

/// A sprite multiplied by a colour, or with no sprite a plain rectangle of that colour.
class Image final : public Graphic {
public:
    struct Authored {
        const Sprite* sprite = nullptr;
        Color color = WHITE;
        ImageFit fit = ImageFit::Stretch;
        float spriteScale = 1; ///< Enlarges the border of a sliced sprite, or a tile.
        ImageFill fill = ImageFill::Horizontal;
        float fillAmount = 1;
        bool isRaycastTarget = false; ///< Set it on panels and dimmers; a `Button` sets it on its own image.
    };

    Image() : Image(Authored{}) {}
    explicit Image(Authored authored);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Where in the pattern a tiled image begins, in tiles: moving it scrolls the pattern.
    Vector2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }

    void Draw(Painter& painter, const Rect& rect) const override;

private:
    void DrawPartly(Painter& painter, const Rect& rect) const;
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawSliced(Painter& painter, const Rect& rect) const;
    void DrawTiled(Painter& painter, const Rect& rect) const;

    const Sprite* _sprite;
    ImageFit _fit;
    float _spriteScale;
    ImageFill _fill;
    float _fillAmount;
    Vector2 _textureOffset;
};

} // namespace fenceline
