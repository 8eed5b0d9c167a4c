#include "Runtime/Services/Tutorials/TutorialService.h"

#include "Runtime/Gameplay/UI/HUD/IHudScreenManager.h"
#include "Runtime/Services/Analytics/GameAnalyticsService.h"
#include "Runtime/Services/Input/IInputService.h"
#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"
#include "Runtime/Services/TimeUtil/ITimeService.h"

namespace fenceline {

TutorialService::TutorialService(ITutorialDataService& tutorialDataService, ISaveLoadService& saveLoadManager,
                                 IObjectResolver& resolver)
    : _tutorialDataService(tutorialDataService), _saveLoadManager(saveLoadManager), _resolver(resolver) {
    // JOIN: the 14 steps. Until then every step reads as completed.
}

bool TutorialService::IsAllTutorialCompleted() const {
    return _tutorialDataService.CompletedTutorials().size() >= _tutorialSteps.size();
}

void TutorialService::TryStartTutorials() {
    if (!IsAllTutorialCompleted())
        StartTask(RunProcessAsync(_cts.Renew()), _cts.Token());
}

void TutorialService::StopForce() {
    if (!_isRunning)
        return;
    StopAllProcess();
    _resolver.Resolve<IHudScreenManager>().HideTutorialScreen();
    _resolver.Resolve<ITimeService>().ResetTimeScaleToDefault();
    _resolver.Resolve<IInputService>().Enable();
}

bool TutorialService::IsStepRecorded(std::string_view step) const {
    const auto found = FindStep(step);
    return found == _tutorialSteps.end() || IsRecorded(**found);
}

bool TutorialService::AreStepsRecordedUpTo(std::string_view step) const {
    const auto last = FindStep(step);
    return last == _tutorialSteps.end() ||
           std::all_of(_tutorialSteps.begin(), last + 1, [this](const auto& earlier) { return IsRecorded(*earlier); });
}

Task<> TutorialService::ShowNonMainStep(std::string_view step) {
    const auto found = std::ranges::find(_nonMainTutorial, step, &INonMainTutorialStep::Name);
    if (found == _nonMainTutorial.end())
        co_return;
    GameAnalyticsService::Instance().OnStartTutorialStep(step);
    co_await (*found)->Execute(_nonMainCts.Renew());
    GameAnalyticsService::Instance().OnTutorialStepCompleted(step);
}

Task<> TutorialService::RunProcessAsync(CancellationToken token) {
    _isRunning = true;
    for (std::size_t i = GetStartTutorIndex(); i < _tutorialSteps.size(); ++i)
        if (!IsRecorded(*_tutorialSteps[i]))
            co_await RunStep(*_tutorialSteps[i], token);
    AllTutorialsCompletedEvent.Raise();
    _isRunning = false;
    _resolver.Resolve<IHudScreenManager>().HideTutorialScreen();
}

Task<> TutorialService::RunStep(ITutorialStep& step, CancellationToken token) {
    GameAnalyticsService::Instance().OnStartTutorialStep(step.Name());
    if (step.IsCanSkipOnFail())
        TutorCompleted(step);
    step.OnStart();
    co_await step.Execute(token);
    step.OnStop();
    GameAnalyticsService::Instance().OnTutorialStepCompleted(step.Name());
    TutorCompleted(step);
    TutorialStepCompletedEvent.Raise();
}

TutorialService::Steps::const_iterator TutorialService::FindStep(std::string_view name) const {
    return std::ranges::find(_tutorialSteps, name, &ITutorialStep::Name);
}

bool TutorialService::IsRecorded(const ITutorialStep& step) const {
    return _tutorialDataService.IsStepCompleted(step.Name());
}

std::size_t TutorialService::GetStartTutorIndex() const {
    std::size_t lastRecorded = 0;
    for (std::size_t i = 0; i < _tutorialSteps.size(); ++i)
        if (IsRecorded(*_tutorialSteps[i]))
            lastRecorded = i;
    return lastRecorded;
}

void TutorialService::TutorCompleted(const ITutorialStep& step) {
    _tutorialDataService.CompletedTutorStep(step.Name());
    _saveLoadManager.SaveData();
}

void TutorialService::StopAllProcess() {
    _cts.Cancel();
    _nonMainCts.Cancel();
}

} // namespace fenceline
