#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"

namespace fenceline {

class IOverviewCameraTargetMover;
class PackedBoxController;
class RectTransform;

/// Frames a packed box as it comes down: one that lands partly under the HUD's fixed panels, or over an edge of the
/// screen, is brought wholly into the clear part of the view, by moving the camera no further than that takes. One
/// that lands out of sight is left for the player to find, and a touch on the world ends the framing, so that the view
/// is not taken from what the player watches.
class ArrivalFraming final : public Component {
public:
    struct Authored {
        const PackedBoxController* box = nullptr;
        float margin = 0; ///< Canvas units kept between the box and what it is framed clear of.
    };

    explicit ArrivalFraming(Authored authored) : _authored(authored) {}

    void OnLateFrame() override;

private:
    /// Where the box is drawn, in canvas units.
    Rect OnScreen() const;
    /// The drawn panels, and the screen's edges as bands just beyond it.
    std::vector<Rect> Covers() const;
    /// The least shift on the screen that brings the box clear of all of them, if one within reach does.
    std::optional<Vector2> ShiftClear(const Rect& box, const std::vector<Rect>& covers) const;
    void Find();
    bool Resolve();

    Authored _authored;
    IOverviewCameraTargetMover* _mover = nullptr;
    const RectTransform* _panels = nullptr;
    bool _wasShown = false;
    int _framesLeft = 0; ///< Of watching the box since it came down.
    int _nudgesLeft = 0; ///< The panels that follow the world move with the view, so a second look may be due.
    std::optional<Vector3> _lastCamera;
};

} // namespace fenceline
