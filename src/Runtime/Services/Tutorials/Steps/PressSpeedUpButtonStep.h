#pragma once

#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

namespace fenceline {

/// Reveals the speed-up button, and has the player press it.
class PressSpeedUpButtonStep : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    Task<> Execute(CancellationToken token) override;

private:
    bool _isPressedBoostButton = false;
};

} // namespace fenceline
