#pragma once

namespace fenceline {

/// Tells the physics world which layers meet. Once, before anything is thrown.
void SetUpLayerCollisions();

} // namespace fenceline
