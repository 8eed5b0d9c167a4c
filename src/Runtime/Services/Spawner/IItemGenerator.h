#pragma once

#include "Engine/Scene/Template.h"
#include "Runtime/Services/Factories/ILocationFactory.h"
#include "Runtime/Services/Factories/IPopupFactory.h"
#include "Runtime/Services/Factories/IUIElementFactory.h"
#include "Runtime/Services/Factories/IUnitFactory.h"
#include "Runtime/Services/Factories/IVfxFactory.h"
#include "Runtime/Services/Factories/IWeaponFactory.h"

namespace fenceline {

/// The one service through which everything comes into play: the operations of all the factories, so that callers
/// need know neither which makes what nor what is pooled.
class IItemGenerator : public IUIElementFactory, public ILocationFactory, public IUnitFactory, public IWeaponFactory {
public:
    /// A fresh instance under the spawn point, at its pose.
    template <class T>
    T& SpawnTemplate(const Template<T>& source, Transform& itemSpawnPoint) {
        return Instantiate(source, itemSpawnPoint.Position(), itemSpawnPoint.Rotation(), &itemSpawnPoint);
    }

    virtual IPopupText& GetTextPopup(const Vector3& pos, Transform& container) = 0;
    virtual IVfxItem& CreateVFX(VFXType type, const Vector3& position, Transform* parent) = 0;
};

} // namespace fenceline
