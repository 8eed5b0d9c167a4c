#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"

#include <functional>

#include <optional>

namespace fenceline {

class Camera;
class IInputService;
class IObjectResolver;
class WorldSkillZoneBase;

/// One aim of a skill: its zone follows the finger, and fires when the finger lifts.
class SkillWorkerBase : public Owner {
public:
    /// How far up the screen from the finger the zone sits, in units of ground, so that the finger doesn't hide it.
    static constexpr float LEAD = 1;
    /// Canvas units that a finger may wander in a tap. The skill column stands on the battlefield, so if a zone simply
    /// fired where the finger lifts, a plain tap on a button would fire the skill at the button's own place. A finger
    /// lifted within this distance of where it came down fires nothing, even one that went away and came back.
    static constexpr float TAP_SLOP = 60;

    explicit SkillWorkerBase(IObjectResolver& resolver);

    /// `result` is told once whether the skill was fired, unless the worker is stopped first.
    void Execute(std::function<void(bool)> result);
    /// A zone that is still being aimed goes back to its pool.
    void StopProcess();
    void Dispose() { StopProcess(); }

protected:
    virtual WorldSkillZoneBase& CreateSkillView(const Vector3& createPoint) = 0;

    IObjectResolver& _resolver;

private:
    Task<> AimAsync(std::function<void(bool)> result, CancellationToken token);
    /// Answers whether the skill was fired.
    bool OnReleasePointer();
    Vector3 GetPoint(Vector2 screenPoint) const;

    IInputService& _input;
    Camera& _camera;
    CancellationSource _cts;
    WorldSkillZoneBase* _view = nullptr;
    /// Where the finger came down.
    std::optional<Vector2> _pressPoint;
};

} // namespace fenceline
