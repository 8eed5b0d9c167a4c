#pragma once

#include "Engine/Scene/SceneObject.h"

#include <functional>

namespace fenceline {

/// An element that can bounce into and out of view.
class BaseUIItem : public Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    Task<> ShowAsync(float duration);
    Task<> HideAsync(float duration, std::function<void()> onCompleted = {});

private:
    Task<> BounceAsync(float from, float to, float duration);
};

} // namespace fenceline
