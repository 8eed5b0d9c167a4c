#pragma once

#include <cstdint>
#include <string_view>

namespace fenceline {

/// The hashed name of a state or a parameter. Make it a constant, and no text is touched at run time.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr explicit AnimatorId(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name)
        : AnimatorId(std::string_view{name}) {} // NOLINT(google-explicit-constructor)

    constexpr bool operator==(const AnimatorId&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

} // namespace fenceline
