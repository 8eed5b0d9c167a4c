#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"

namespace fenceline {

/// Reports clicks on its object and on the descendants that catch touches. It has no look of its own.
class Button final : public UIComponent, public IPointerClickHandler {
public:
    struct Authored {
        Image* image = nullptr; ///< Its face, which is made to catch touches; by default the object's own image.
    };

    Button() = default;
    explicit Button(Authored authored) : _image(authored.image) {}

    Image* GetImage() const { return _image ? _image : Object().FindComponent<Image>(); }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    Event<> ClickEvent;

private:
    void OnCreate() override {
        if (Image* image = GetImage())
            image->SetRaycastTarget(true);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (_isInteractable)
            ClickEvent.Raise();
    }

    Image* _image = nullptr;
    bool _isInteractable = true;
};

} // namespace fenceline
