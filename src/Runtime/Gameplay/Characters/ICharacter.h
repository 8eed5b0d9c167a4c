#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"

#include <string_view>

namespace fenceline {

class SceneObject;
enum class UnitType;

/// A miner, seller or survivor as the stations see it.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    /// At chest height for miners and sellers, so compare it on the ground plane.
    virtual Vector3 MyPosition() const = 0;
    virtual float StopDistance() const = 0;
    virtual UnitType MyType() const = 0;

    virtual void LookTo(const Vector3& target) = 0;
    /// From 0 to 1; above 0 shows the work bar.
    virtual void SetWorkProgress(float progress) = 0;
    /// Works for `time` seconds, filling the work bar.
    virtual Task<> WaitWorkProcess(float time, CancellationToken token) = 0;
    virtual void ReceiveMsg(SceneObject& sender, std::string_view msg) = 0;
};

} // namespace fenceline
