#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/ParticleEffect.h"

namespace fenceline {

/// Every particle's picture on one sheet, in greys for the particle's colour to tint, with alpha premultiplied.
Bitmap DrawParticleSheet();

/// Where a picture is on the sheet, from 0 to 1. `min` is its top left.
Rect SheetArea(ParticleSprite sprite);

} // namespace fenceline
