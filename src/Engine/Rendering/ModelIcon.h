#pragma once

#include "Engine/Rendering/Bitmap.h"

namespace fenceline {

class Model;
class Skin;

/// A square picture of a model in three-quarter view, with a dark outline, on a transparent ground. Alpha is not
/// premultiplied. It needs no window.
Bitmap RenderModelIcon(const Model& model, int size, const Skin* skin = nullptr);

} // namespace fenceline
