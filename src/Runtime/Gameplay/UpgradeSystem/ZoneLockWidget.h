#pragma once

#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

namespace fenceline {

class Image;
class IUpgradeZoneViewModel;
class UIButton;

/// The lock button over a zone that is still for sale. It opens and closes the zone's menu.
class ZoneLockWidget : public BaseWidget {
public:
    struct Authored {
        Image* closeIcon = nullptr; ///< On the button: what the zone would give.
        UIButton* closeIconButton = nullptr;
    };
    explicit ZoneLockWidget(Authored authored) : _lock(authored) {}

    Vector3 TargetPoint() const final;
    UIButton& LockButton() const { return *_lock.closeIconButton; }

protected:
    void OnCreate() override;
    /// Follows that zone from now on.
    void DrawLock(IUpgradeZoneViewModel& zone);

private:
    Authored _lock;
    IUpgradeZoneViewModel* _zone = nullptr;
};

} // namespace fenceline
