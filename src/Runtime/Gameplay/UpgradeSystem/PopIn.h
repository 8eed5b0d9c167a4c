#pragma once

namespace fenceline {

class Transform;

/// How a new building arrives: it grows from nothing, hops over its place and drops onto it.
void PlayPopIn(Transform& model);

} // namespace fenceline
