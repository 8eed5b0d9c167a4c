#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/PointerHandlers.h"

namespace fenceline {

class SceneObject;
struct Touch;

/// Hands the touches to the interface's pointer handlers, before the game sees them.
class PointerDispatcher final : public EngineSystem {
public:
    /// How far a finger moves before its press becomes a drag, in canvas units.
    static constexpr float DRAG_THRESHOLD = 20;

    static PointerDispatcher& Get() { return Engine::System<PointerDispatcher>(); }

    PointerDispatcher() : EngineSystem(Phase::Interface) {}

    /// Whether that finger came down on the interface; it holds through the frame in which the finger lifts. Unlike a
    /// ray cast, this is still true when the press has hidden the very thing that it hit.
    bool BeganOnInterface(int finger) const;

    void Step() override;
    void OnScenesUnload() override;

private:
    struct Press {
        int finger = 0;
        SceneObject* pressed = nullptr;
        SceneObject* draggable = nullptr;
        bool isDragging = false;
        bool isOver = false;
    };

    void Begin(const PointerEvent& pointer);
    static void Move(Press& press, const PointerEvent& pointer);
    static void End(Press& press, const PointerEvent& pointer, bool isCancelled);

    std::vector<Press> _presses;
};

} // namespace fenceline
