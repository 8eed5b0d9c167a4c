/*
 * Turns the start of a touch into a ray from the camera and raises one of two events, depending on
 * whether the ray finds a `T`. It listens from construction until `Dispose`.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Engine/Rendering/Camera.h"
#include "Runtime/Services/Input/IInputService.h"
#include "Runtime/Util/RaycastUtil.h"

namespace fenceline {

/// Tells of each touch on the world whether it began on a `T` of the default layer.
template <class T>
class SelectWorldItemProvider final : public Owner, public IDisposable {
public:
    // The main camera is taken once, here, and used for every later touch.
    explicit SelectWorldItemProvider(IInputService& input) : _input(input), _camera(Camera::Main()) {
        _input.InputTouchEvent.Subscribe(this, &SelectWorldItemProvider::OnTouchScreen);
    }

    void Dispose() override { _input.InputTouchEvent.Unsubscribe(this); }

    Event<T&> OnSelectItem;
    Event<> OnNotSelectItem;

private:
    void OnTouchScreen(const InputData& data) {
        // Touches on the interface, and later phases such as a drag or release, raise neither
        // event.
        if (_input.IsPressOnUIElement() || data.Phase != TouchPhase::Began)
            return;
        if (T* item = RaycastUtil::TryGetComponent<T>(_camera.ScreenPointToRay(data.StartPosition), LayerMask{}))
            OnSelectItem.Raise(*item);
        else
            OnNotSelectItem.Raise();
    }

    IInputService& _input;
    Camera& _camera;
};

} // namespace fenceline
