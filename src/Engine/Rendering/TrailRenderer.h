#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Rendering/Stage.h"

namespace fenceline {

/// A tapering ribbon along the path that its object has just taken. The path is noted only while it is drawn.
class TrailRenderer final : public Staged<TrailRenderer, &Stage::trails> {
public:
    struct Authored {
        float time = 0.15f; ///< Seconds that a point of the path stays.
        float width = 0.12f;
        Color headColor = WHITE;
        Color tailColor = WHITE.WithAlpha(0);
    };

    struct Point {
        Vector3 position;
        double time;
    };

    explicit TrailRenderer(Authored authored) : _authored(authored) {}

    const Authored& Settings() const { return _authored; }
    void Clear() { _path.clear(); }

    /// For drawing: oldest first, ending where the object is now.
    const std::vector<Point>& Path() const;

private:
    void OnDisable() override;

    Authored _authored;
    mutable std::vector<Point> _path;
};

} // namespace fenceline
