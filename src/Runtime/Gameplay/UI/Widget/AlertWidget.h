#pragma once

#include "Runtime/Gameplay/UI/Widget/BaseWidget.h"

namespace fenceline {

class IAlertZoneViewModel;
class SimpleAlert;

/// The badge over a zone or mine that the player can afford to buy or upgrade.
class AlertWidget final : public BaseWidget {
public:
    struct Authored {
        SimpleAlert* simpleAlert = nullptr;
    };

    explicit AlertWidget(Authored authored) : _simpleAlert(*authored.simpleAlert) {}

    /// The badge keeps its look until the model's next event.
    void Init(IAlertZoneViewModel& model);
    Vector3 TargetPoint() const override;

private:
    void OnUpdateState(const IAlertZoneViewModel& model);

    SimpleAlert& _simpleAlert;
    const IAlertZoneViewModel* _model = nullptr;
};

} // namespace fenceline
