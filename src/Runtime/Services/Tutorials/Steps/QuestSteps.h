#pragma once

#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

namespace fenceline {

/// Starts the quest line, and parades its first card across the screen. The player only watches.
class ShowFirstQuestStep : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    Task<> Execute(CancellationToken token) override;
};

/// Waits for a quest to be completed, and has the player take its reward.
class GetQuestRewardStep : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    Task<> Execute(CancellationToken token) override;
};

} // namespace fenceline
