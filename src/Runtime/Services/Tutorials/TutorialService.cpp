/*
 * Builds the main tutorial from a list of step types and plays it as one cancellable task. Each
 * step goes through `OnStart`, `Execute`, a restore of the stage and `OnStop`, and is then
 * recorded and saved under its name. Those records alone decide where the next run begins.
 * Restoring play has two owners: the guard in `RunStep` does it when a step fails, and `StopForce`
 * does it after cancelling.
 */
#include "Runtime/Services/Tutorials/TutorialService.h"

#include "Engine/Core/ScopeGuard.h"
#include "Runtime/Services/Analytics/GameAnalyticsService.h"
#include "Runtime/Services/SaveLoad/DataServices/ITutorialDataService.h"
#include "Runtime/Services/SaveLoad/ISaveLoadService.h"
#include "Runtime/Services/Tutorials/MainTutorial.h"
#include "Runtime/Services/Tutorials/Steps/PressSpeedUpButtonStep.h"
#include "Runtime/Services/Tutorials/Steps/QuestSteps.h"
#include "Runtime/Services/Tutorials/Steps/ShopSteps.h"
#include "Runtime/Services/Tutorials/Steps/TakeFirstDropGoldStep.h"
#include "Runtime/Services/Tutorials/Steps/UseMissileSkillStep.h"
#include "Runtime/Services/Tutorials/Steps/ZoneSteps.h"
#include "Runtime/Services/Tutorials/TutorialStage.h"

namespace fenceline {
namespace {

// Gives a step the name of its own type, not that of this wrapper. The name is the key of the
// saved record, so changing it makes an old save count the step as not done.
template <class Step>
struct Named final : Step {
    using Step::Step;
    std::string_view Name() const override { return TypeOf<Step>()->name; }
};

// The list object only carries its types. The comma fold runs from left to right, so the steps are
// stored, and later played, in the order of the list.
template <class... Steps>
std::vector<std::unique_ptr<ITutorialStep>> MakeSteps(TutorialStepList<Steps...>, IObjectResolver& resolver) {
    std::vector<std::unique_ptr<ITutorialStep>> steps;
    (steps.push_back(std::make_unique<Named<Steps>>(resolver)), ...);
    return steps;
}

} // namespace

TutorialService::TutorialService(ITutorialDataService& tutorialDataService, ISaveLoadService& saveLoadManager,
                                 IObjectResolver& resolver)
    : _tutorialDataService(tutorialDataService), _saveLoadManager(saveLoadManager), _resolver(resolver),
      _tutorialSteps(MakeSteps(MainTutorial{}, resolver)) {}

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
    // Cancelling comes first: the guard in `RunStep` then sees a cancelled token and leaves the
    // restoring to the call below.
    StopAllProcess();
    RestorePlay();
}

bool TutorialService::IsStepRecorded(std::string_view step) const {
    const auto found = FindStep(step);
    // A name that is not in the main list counts as recorded.
    return found == _tutorialSteps.end() || IsRecorded(**found);
}

bool TutorialService::AreStepsRecordedUpTo(std::string_view step) const {
    const auto last = FindStep(step);
    // The `+ 1` takes in the named step itself: asked about the second step, it needs the first
    // and the second recorded.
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
}

Task<> TutorialService::RunStep(ITutorialStep& step, CancellationToken token) {
    GameAnalyticsService::Instance().OnStartTutorialStep(step.Name());
    // Such a step is recorded before it runs, so if the game is closed in the middle, the next run
    // goes on behind it.
    if (step.IsCanSkipOnFail())
        TutorCompleted(step);
    {
        // Also when the step throws. Whoever cancels it restores play at once, or is unloading the scene.
        const ScopeGuard restore{[&] {
            if (!token.IsCancelled())
                RestorePlay();
        }};
        step.OnStart();
        co_await step.Execute(token);
        // On a normal end this has already released the stage, so the `Restore` in the guard finds
        // nothing held and does nothing.
        co_await _resolver.Resolve<TutorialStage>().RestoreAsync(token);
    }
    step.OnStop();
    GameAnalyticsService::Instance().OnTutorialStepCompleted(step.Name());
    // Recorded before the event is raised, so a listener that asks about this step is told that it
    // is done.
    TutorCompleted(step);
    TutorialStepCompletedEvent.Raise();
}

TutorialService::Steps::const_iterator TutorialService::FindStep(std::string_view name) const {
    return std::ranges::find(_tutorialSteps, name, &ITutorialStep::Name);
}

bool TutorialService::IsRecorded(const ITutorialStep& step) const {
    return _tutorialDataService.IsStepCompleted(step.Name());
}

// Gaps are not made up for: with steps 0, 1 and 3 recorded it returns 3, and the run skips that
// one and goes on with 4. The result is 0 both when nothing and when only the first step is
// recorded, which is why `RunProcessAsync` checks each step again.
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

void TutorialService::RestorePlay() const { _resolver.Resolve<TutorialStage>().Restore(); }

// Only cancels. `Dispose` needs no more than this, while `StopForce` gives the stage back
// afterwards.
void TutorialService::StopAllProcess() {
    _cts.Cancel();
    _nonMainCts.Cancel();
}

} // namespace fenceline
