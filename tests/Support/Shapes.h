#pragma once

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <array>

namespace fenceline {

/// The window sizes that every layout check runs at: the shapes most phones have, from 16:9 to 21:9, one of them at a
/// phone's real pixels, and the two tablets. The canvas is 1080 wide at each, so only the height changes what the
/// layout must do; a shape between two of these is kept by the layout following the height smoothly.
inline constexpr std::array<glm::ivec2, 8> SCREEN_SHAPES{{
    {540, 960},   // 16:9
    {540, 1080},  // 18:9
    {540, 1170},  // 19.5:9
    {540, 1200},  // 20:9
    {540, 1260},  // 21:9
    {1080, 2400}, // 20:9 at a phone's pixels
    {768, 1024},  // 3:4 tablet
    {800, 1280},  // 10:16 tablet
}};

/// Wider for its height than a phone of 9:16, as a tablet is.
inline bool IsWiderThanNineBySixteen(glm::ivec2 shape) { return shape.x * 16 > shape.y * 9; }
/// Taller for its width than a phone of 9:16, as most phones now are.
inline bool IsTallerThanNineBySixteen(glm::ivec2 shape) { return shape.x * 16 < shape.y * 9; }

/// For `INSTANTIATE_TEST_SUITE_P(Shapes, Suite, testing::ValuesIn(SCREEN_SHAPES), ShapeName)`.
inline std::string ShapeName(const testing::TestParamInfo<glm::ivec2>& shape) {
    return fmt::format("{}x{}", shape.param.x, shape.param.y);
}

} // namespace fenceline
