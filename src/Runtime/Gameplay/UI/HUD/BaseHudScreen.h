#pragma once

#include "Engine/Scene/SceneObject.h"

namespace fenceline {

/// One of the full screens that the HUD manager switches between.
class BaseHudScreen : public Component {
public:
    virtual void Init() {}
    virtual void Clear() {}

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

} // namespace fenceline
