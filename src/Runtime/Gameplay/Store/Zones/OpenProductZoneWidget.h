#pragma once

#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"

namespace fenceline {

class IProductZoneModel;

/// Over a product zone: the lock until it is bought, and the product's icon once it works.
class OpenProductZoneWidget final : public ZoneLockWidget {
public:
    struct Authored {
        ZoneLockWidget::Authored lock;
        SceneObject* openBadge = nullptr; ///< Holds the icon.
        Image* openIcon = nullptr;
    };
    explicit OpenProductZoneWidget(Authored authored) : ZoneLockWidget(authored.lock), _authored(authored) {}

    void Init(IProductZoneModel& model);

private:
    void OnCreate() override;
    void OnStateUpdate(IProductZoneModel& model);

    Authored _authored;
};

} // namespace fenceline
