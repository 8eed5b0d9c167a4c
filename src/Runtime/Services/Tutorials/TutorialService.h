/*
 * Declares the service that owns the tutorial steps and drives them. It keeps no progress of its
 * own: what is done is asked of the data service by step name, and the members hold just the
 * steps, the means to cancel them and a running flag.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"
#include "Runtime/Services/Tutorials/ITutorialStep.h"

namespace fenceline {

class ISaveLoadService;
class ITutorialDataService;

/// Runs the steps one after another, saves each as it ends, and resumes behind the last one recorded.
class TutorialService final : public ITutorialService, public Owner, public IDisposable {
public:
    TutorialService(ITutorialDataService& tutorialDataService, ISaveLoadService& saveLoadManager,
                    IObjectResolver& resolver);

    bool IsAllTutorialCompleted() const override;
    bool IsRunning() const override { return _isRunning; }
    void CompletedAllTutors() override {}
    void TryStartTutorials() override;
    void StopForce() override;
    void Dispose() override { StopAllProcess(); }

private:
    using Steps = std::vector<std::unique_ptr<ITutorialStep>>;

    bool IsStepRecorded(std::string_view step) const override;
    bool AreStepsRecordedUpTo(std::string_view step) const override;
    Task<> ShowNonMainStep(std::string_view step) override;

    Task<> RunProcessAsync(CancellationToken token);
    Task<> RunStep(ITutorialStep& step, CancellationToken token);
    Steps::const_iterator FindStep(std::string_view name) const;
    bool IsRecorded(const ITutorialStep& step) const;
    std::size_t GetStartTutorIndex() const;
    void TutorCompleted(const ITutorialStep& step);
    void RestorePlay() const;
    void StopAllProcess();

    // Held by reference, so these three have to outlive the service.
    ITutorialDataService& _tutorialDataService;
    ISaveLoadService& _saveLoadManager;
    IObjectResolver& _resolver;
    // The order is the order of play, and both `AreStepsRecordedUpTo` and `GetStartTutorIndex`
    // depend on it.
    Steps _tutorialSteps;
    std::vector<std::unique_ptr<INonMainTutorialStep>> _nonMainTutorial;
    CancellationSource _cts;
    // Apart from the main source, so that showing a single step renews this one and leaves the
    // main run alone.
    CancellationSource _nonMainCts;
    bool _isRunning = false;
};

} // namespace fenceline
