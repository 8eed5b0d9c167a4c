#pragma once

#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

namespace fenceline {

/// Reveals the skills, and shows how the first is dragged onto the field. The battle goes on at full speed.
class UseMissileSkillStep : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    void OnStart() override;
    Task<> Execute(CancellationToken token) override;
    void OnStop() override;

private:
    Task<> HintUntilAimingAsync(Transform& button, CancellationToken token);
    bool IsAiming() const;

    bool _isPressedOnScreen = false; ///< The latest touch on the world has just begun.
    bool _isUseSkill = false;
};

} // namespace fenceline
