/*
 * Writes a bitmap as a PNG through stb, with four channels and no gaps between rows.
 */
#include "Engine/Rendering/Bitmap.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace fenceline {

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4))
        throw std::runtime_error{"cannot write " + file.string()};
}

} // namespace fenceline
