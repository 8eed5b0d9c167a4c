#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Rendering/Stage.h"

#include <boost/describe/class.hpp>

namespace fenceline {

/// The light that a scene is drawn in. The one that was enabled last holds; with none, the defaults do.
class Lighting final : public Staged<Lighting, &Stage::lightings> {
public:
    struct Authored {
        Vector3 toSun{-0.55f, 0.78f, -0.36f};
        Color sun = Color::Hex(0xfff8e6);           ///< Multiplies a surface that faces the sun.
        Color shade = Color::Hex(0x969cca);         ///< Multiplies a surface that faces away.
        Color shadow = Color::Hex(0x1c2c5a, 0.32f); ///< Laid over the ground.
        Color background = Color::Hex(0x8fce5a);    ///< Where nothing is drawn: this is the open ground.
    };

    explicit Lighting(Authored authored) : _authored(authored) {}

    const Authored& Settings() const { return _authored; }

private:
    Authored _authored;
};
BOOST_DESCRIBE_STRUCT(Lighting::Authored, (), (toSun, sun, shade, shadow, background))

} // namespace fenceline
