#pragma once

#include "Engine/Scene/Handle.h"
#include "Runtime/Gameplay/Resources/ILoot.h"
#include "Runtime/Services/Tutorials/Steps/TutorialStepBase.h"

namespace fenceline {

/// Has every kill drop a coin, until the player has picked one up.
class TakeFirstDropGoldStep : public TutorialStepBase {
public:
    using TutorialStepBase::TutorialStepBase;

    void OnStart() override;
    Task<> Execute(CancellationToken token) override;
    void OnStop() override;

private:
    /// The latest. Collecting a coin empties its handle for good, though the pool hands the coin out again.
    std::optional<Handle<ILoot>> _droppedLoot;
};

} // namespace fenceline
