/*
 * Keeps a trail's recent path, which is brought up to date whenever it is read.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include "Engine/Core/Time.h"

namespace fenceline {

const std::vector<TrailRenderer::Point>& TrailRenderer::Path() const {
    std::erase_if(_path, [this](const Point& point) { return Time::Now() - point.time > _authored.time; });
    const Vector3 position = GetTransform().Position();
    // An object at rest adds no duplicates, but an emptied path regains its current position.
    if (_path.empty() || _path.back().position != position)
        _path.push_back({position, Time::Now()});
    return _path;
}

void TrailRenderer::OnDisable() {
    Staged::OnDisable();
    Clear();
}

} // namespace fenceline
