#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Owner.h"

#include <functional>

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
};

} // namespace fenceline
