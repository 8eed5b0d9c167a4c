#pragma once

#include "Engine/Scene/Component.h"

namespace fenceline {

class Canvas;
class Graphic;

/// Tells whether a point of the screen is on any of the canvases under it.
class UIElementInteractor final : public Component {
public:
    struct Authored {
        bool isShowDebug = false; ///< Logs what each test hits.
    };

    UIElementInteractor() = default;
    explicit UIElementInteractor(Authored authored) : _authored(authored) {}

    bool IsSelectUIElement(Vector2 screenPosition);

    int InstanceID() const;
    /// What the last test hit.
    const std::vector<Graphic*>& ClickREsults() const { return _clickResults; }

private:
    void OnCreate() override;

    Authored _authored;
    std::vector<Canvas*> _raycasters;
    std::vector<Graphic*> _clickResults;
};

} // namespace fenceline
