#pragma once

#include "Runtime/Gameplay/UpgradeSystem/ZoneLockWidget.h"

namespace fenceline {

class IProductZoneModel;

/// Over a product zone: the lock until it is bought, and the product's icon once it works.
class OpenProductZoneWidget final : public ZoneLockWidget {
public:
    struct Authored {
        ZoneLockWidget::Authored lock;
        Image* openIcon = nullptr;
    };
    explicit OpenProductZoneWidget(Authored authored) : ZoneLockWidget(authored.lock), _openIcon(*authored.openIcon) {}

    void Init(IProductZoneModel& model);

private:
    void OnCreate() override;
    void OnStateUpdate(IProductZoneModel& model);

    Image& _openIcon;
};

} // namespace fenceline
