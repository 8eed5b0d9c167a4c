#pragma once

#include "Engine/Core/Math.h"
#include "Runtime/Gameplay/VFX/VFXType.h"

namespace fenceline {

class Transform;

/// A pooled effect. It goes back by itself when its time is up, so whoever means to end it sooner keeps a `Handle`.
class IVfxItem {
public:
    virtual ~IVfxItem() = default;

    virtual void Play() = 0;
    virtual void Reclaim() = 0;
};

class IVfxSpawner {
public:
    virtual ~IVfxSpawner() = default;

    virtual IVfxItem& PlayAnyVfx(VFXType type, const Vector3& position, Transform* parent = nullptr) = 0;
    /// At a point of the screen, and always on the gameplay screen's effects layer, whatever `parent` is.
    virtual IVfxItem& PlayAnyVfxOnUI(VFXType type, const Vector3& position, Transform* parent = nullptr) = 0;
};

} // namespace fenceline
