#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Navigation/NavWorld.h"

namespace fenceline {

void NavMeshSurface::OnEnable() { NavWorld::Current().SetSurface(*this); }

void NavMeshSurface::OnDisable() { NavWorld::Current().RemoveSurface(*this); }

} // namespace fenceline
