/*
 * Turns a sprite's name into a description of a picture, and that description into pixels at the
 * size asked for. `Load` strips the grey prefix and fetches the rest as a sprite, points a
 * portrait at its model, or reads an SVG through `SvgFile`, which throws an `AssetError` on what
 * it can't accept. `Rasterize` draws the model or the SVG text, then greys the pixels if need be
 * and premultiplies them.
 */
#include "Engine/UI/Sprite.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ModelIcon.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace fenceline {
namespace {

constexpr std::string_view PORTRAIT_PREFIX = "model:";
// The nominal size in canvas units; the number of pixels is up to the caller of `Rasterize`.
constexpr float PORTRAIT_SIZE = 128;
/// The rasteriser would pass over these without a word.
constexpr std::array UNSUPPORTED_TAGS{"<clipPath", "<mask", "<filter", "<text", "<use", "<image", "<pattern"};

/// An SVG file's text, checked as far as the lenient rasteriser doesn't.
class SvgFile {
public:
    explicit SvgFile(std::filesystem::path path) : _path(std::move(path)) {
        std::ifstream stream{_path};
        if (!stream)
            throw AssetError{fmt::format("{}: can't open the file", _path.string())};
        _text.assign(std::istreambuf_iterator{stream}, {});

        _root = _text.find("<svg");
        if (_root == std::string::npos)
            Fail(0, "there is no <svg> element");
        if (_text.find("</svg>", _root) == std::string::npos)
            Fail(_text.size(), "</svg> is missing");
        // A plain search of the text, so a tag inside an XML comment is refused as well.
        for (const char* tag : UNSUPPORTED_TAGS)
            if (const std::size_t place = _text.find(tag); place != std::string::npos)
                Fail(place, fmt::format("{}> can't be drawn", tag));
    }

    const std::string& Contents() const { return _text; }

    /// An attribute of the root that lists four numbers; empty when the root doesn't have it.
    std::optional<Vector4> FourNumbers(const std::string& attribute) const {
        // A missing attribute gives `npos`, the greatest value, so the one test below covers both
        // that and a match beyond the root's tag.
        const std::size_t place = _text.find(attribute + '=', _root);
        if (place > _text.find('>', _root))
            return std::nullopt;
        // The 2 skips the equals sign and the opening quote. Only white space may part the
        // numbers: a comma stops the reading and fails the file.
        std::istringstream stream{_text.substr(place + attribute.size() + 2)};
        Vector4 numbers;
        if (!(stream >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
            Fail(place, attribute + " needs four numbers");
        return numbers;
    }

    [[noreturn]] void FailAtRoot(std::string_view complaint) const { Fail(_root, complaint); }

private:
    [[noreturn]] void Fail(std::size_t place, std::string_view complaint) const {
        // Lines count from 1, by the line breaks before `place`.
        const auto line = 1 + std::ranges::count(std::string_view{_text}.substr(0, place), '\n');
        throw AssetError{fmt::format("{}:{}: {}", _path.string(), line, complaint)};
    }

    std::filesystem::path _path;
    std::string _text;
    std::size_t _root = 0;
};

Bitmap RasterizeSvg(const Sprite& sprite, glm::ivec2 pixels) {
    // Of an attribute given twice the rasteriser takes the last.
    std::string svg = sprite.svg;
    // Goes in just before the root tag's closing bracket, hence after any width or height of the
    // file's own. Switching off the aspect ratio lets the picture stretch to fill both sides.
    svg.insert(svg.find('>', svg.find("<svg")),
               fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y));
    // The stream reads `svg` in place without copying it, so the string must outlive this call;
    // `true` has SDL_image close the stream.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), true, "SVG"), SDL_FreeSurface};
    if (!surface)
        throw AssetError{fmt::format("{}/{}.svg: {}", Sprite::FOLDER, sprite.name, IMG_GetError())};

    Bitmap bitmap{{surface->w, surface->h}};
    for (int y = 0; y < surface->h; ++y) {
        // Each row starts at a multiple of the pitch, which may exceed four bytes times the width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < surface->w; ++x, row += 4)
            bitmap.At(x, y) = Pixel{row[0], row[1], row[2], row[3]};
    }
    return bitmap;
}

} // namespace

Sprite Sprite::Load(const std::string& name) {
    if (name.starts_with(GREY_PREFIX)) {
        // A copy, so the coloured asset stays as it is. "grey:model:items/gun" asks for
        // "model:items/gun" here, and so becomes a grey portrait.
        Sprite grey = Assets::Get<Sprite>(name.substr(GREY_PREFIX.size()));
        grey.name = name;
        grey.isGrey = true;
        return grey;
    }
    if (name.starts_with(PORTRAIT_PREFIX))
        return {.name = name,
                .size = Vector2{PORTRAIT_SIZE},
                .model = &Assets::Get<Model>(name.substr(PORTRAIT_PREFIX.size()))};

    const SvgFile file{Assets::Folder() / FOLDER / (name + ".svg")};
    // Without a viewBox the zeros fail the size check below; without a border they simply mean
    // none.
    const Vector4 box = file.FourNumbers("viewBox").value_or(Vector4{});
    const Vector4 border = file.FourNumbers("data-border").value_or(Vector4{});
    if (box[2] <= 0 || box[3] <= 0)
        file.FailAtRoot("<svg> needs a viewBox with a width and a height");
    // Opposite borders may meet but not overlap: in a box 32 high, 16 and 16 pass, while 17 and 16
    // are refused.
    if (glm::any(glm::lessThan(border, {})) || border[0] + border[2] > box[2] || border[1] + border[3] > box[3])
        file.FailAtRoot("data-border doesn't fit in the viewBox");
    return {name, {box[2], box[3]}, {border[0], border[1], border[2], border[3]}, file.Contents()};
}

Bitmap Sprite::Rasterize(glm::ivec2 pixels) const {
    // A portrait is rendered from a single length, the longer side: 64 for a request of 64 by 32.
    Bitmap bitmap = model ? RenderModelIcon(*model, std::max(pixels.x, pixels.y)) : RasterizeSvg(*this, pixels);
    for (Pixel& pixel : bitmap.pixels) {
        glm::ivec3 colour{pixel};
        if (isGrey)
            // Rec. 709's weights, in thousandths: how bright each channel looks.
            colour = glm::ivec3{(colour.r * 213 + colour.g * 715 + colour.b * 72 + 500) / 1000};
        // Comes after the greying, which needs the full colours. Adding 127 rounds to the nearest:
        // opaque red greys to 54, and at an alpha of 128 that becomes (54 * 128 + 127) / 255 = 27.
        pixel = {(colour * int{pixel.a} + 127) / 255, pixel.a};
    }
    return bitmap;
}

} // namespace fenceline
