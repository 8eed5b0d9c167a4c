#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Gameplay/WorldInteract/IInteractable.h"

#include <string>
#include <string_view>

namespace fenceline {

class Animator;
class BoxCollider;
class NavObstacle;

/// A crate that the player opens with a tap, once. It knows nothing of its content: its owner waits for `PressEvent`.
class PackedBoxController final : public Component, public IInteractable {
public:
    // The tutorial finds a box by its label.
    static constexpr std::string_view DEFAULT_LABEL = "DEFAULT";
    static constexpr std::string_view SELLER_LABEL = "SELLER";
    static constexpr std::string_view MINER_LABEL = "MINER";
    static constexpr std::string_view SURVIVOR_LABEL = "SURVIVOR";

    struct Authored {
        Transform* model = nullptr;
        Animator* animator = nullptr; ///< With the states "Jumping" and "OpenBox".
    };
    explicit PackedBoxController(Authored authored) : _authored(authored) {}

    void Init(IObjectResolver& resolver) { _resolver = &resolver; }
    /// Does nothing to a box that is shown already.
    void Show(std::string_view label);
    void Hide();
    void Play();
    void Stop();
    void Interact() override;
    /// Destroys the box.
    void Reclaim();

    const std::string& MyLabel() const { return _label; }
    void SetLabel(std::string_view label) { _label = label; }
    bool IsShown() const { return _isActive; }
    /// It has been tapped.
    bool IsOpened() const { return _isOpened; }

    Event<PackedBoxController&> StartOpenProcessEvent;
    /// The opening is over.
    Event<PackedBoxController&> PressEvent;

private:
    void OnCreate() override;
    void SetShown(bool isShown);
    Task<> StartJumpingAsync();
    Task<> OpenAsync();

    Authored _authored;
    std::string _label{DEFAULT_LABEL};
    IObjectResolver* _resolver = nullptr;
    BoxCollider* _collider = nullptr;
    NavObstacle* _obstacle = nullptr;
    bool _isActive = false;
    bool _isOpened = false;
};

} // namespace fenceline
