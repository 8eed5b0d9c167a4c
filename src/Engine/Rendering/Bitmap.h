#pragma once

#include "Engine/Core/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <vector>

namespace fenceline {

/// Red, green, blue and alpha, a byte each.
using Pixel = glm::u8vec4;

/// A picture in memory, with its top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 pixelSize) : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Throws when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

/// From channels that run from 0 to 1.
inline Pixel ToPixel(const Vector4& color) { return Pixel{glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f}; }

} // namespace fenceline
