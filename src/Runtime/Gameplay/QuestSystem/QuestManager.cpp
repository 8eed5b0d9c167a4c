/*
 * Runs a queue of quests one after another and pays for them. RunProcessAsync takes the first
 * queued state, has a worker built for it, waits until the reward is taken and then moves the ID
 * to the completed list. The UI follows through the events raised here and calls back with
 * TryTakeReward, which pays and flags the worker for the waiting loop to notice. Init comes first
 * because it sets the quest config, and SetData must have filled the queue before the line starts,
 * or the line ends at once.
 */
#include "Runtime/Gameplay/QuestSystem/QuestManager.h"

#include "Runtime/Data/Configs/LevelConfig.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerFactory.h"
#include "Runtime/Gameplay/UI/HUD/IUIBinder.h"
#include "Runtime/Services/Audio/AudioManager.h"
#include "Runtime/Services/Configs/IConfigService.h"
#include "Runtime/Services/Rewards/IRewardManager.h"
#include "Runtime/Services/SaveLoad/DataServices/ILocationDataService.h"
#include "Runtime/Services/Tutorials/ITutorialService.h"

namespace fenceline {

QuestManager::QuestManager(IConfigService& configService, ILocationDataService& locationDataService,
                           QuestWorkerFactory& workerFactory, IUIBinder& uiBinder, ITutorialService& tutorialService,
                           IRewardManager& rewardManager)
    : _configService(configService), _locationDataService(locationDataService), _workerFactory(workerFactory),
      _uiBinder(uiBinder), _tutorialService(tutorialService), _rewardManager(rewardManager) {}

void QuestManager::Init() {
    _questConfig = &_configService.GetCurrentMapConfig().Quest;
    _locationDataService.RegisterQuestDataWorker(*this);
    _uiBinder.BindQuestManagerWithUI(*this);
    _isActiveSynchronization = true;
}

void QuestManager::Run() {
    if (_tutorialService.IsTutorCompleted<ShowFirstQuestStep>())
        TryRunQuests();
}

void QuestManager::Clear() {
    ClearCurrentWorker();
    _isRunning = false;
    _isActiveSynchronization = false;
    // Ends the wait in RunProcessAsync. The queue stays as it is, counted progress included.
    _processCts.Cancel();
}

QuestData QuestManager::GetData() const {
    std::vector<int> completed = _completedQuestsID;
    auto current = _availableQuestsQueue.begin();
    // The coins count from the tap, so the quest must too, though the loop takes a moment to notice.
    if (_currentQuestWorker && _currentQuestWorker->IsTakenReward())
        completed.push_back((current++)->ID);
    // With 1 and 2 completed, 3 and 4 queued and the reward of 3 just taken, this saves 1, 2 and 3
    // as completed and 4 as available.
    return {std::move(completed), std::vector(current, _availableQuestsQueue.end())};
}

void QuestManager::SetData(const QuestData& data) {
    _completedQuestsID = data.CompletedCollection.value_or(std::vector<int>{});
    _availableQuestsQueue.clear();
    // A missing completed list means a fresh start, so the configured quests are queued in config
    // order. An empty list counts as saved progress and takes the other branch.
    if (!data.CompletedCollection)
        for (const QuestConfig::Element& quest : _questConfig->Quests)
            _availableQuestsQueue.push_back({.ID = quest.ID});
    else if (data.AvailableCollection)
        _availableQuestsQueue.assign(data.AvailableCollection->begin(), data.AvailableCollection->end());
}

bool QuestManager::TryTakeReward(const Vector3& rewardPoint) {
    if (!_currentQuestWorker || !_currentQuestWorker->TryTakeReward())
        return false;
    _rewardManager.AddCoinWithFlyAnimation(GetRewardByID(_currentQuestWorker->ID()), rewardPoint, false);
    AudioManager::Instance().PlayCollectCoinsSound();
    return true;
}

bool QuestManager::IsHasCompletedQuest() const {
    return _currentQuestWorker && _currentQuestWorker->IsCompleted() && !_currentQuestWorker->IsTakenReward();
}

void QuestManager::TryRunQuests() {
    // Further calls change nothing until Clear lowers the flag, so a second loop can't start on
    // the same queue.
    if (!std::exchange(_isRunning, true))
        StartTask(RunProcessAsync(_processCts.Renew()));
}

Task<> QuestManager::RunProcessAsync(CancellationToken token) {
    while (!_availableQuestsQueue.empty()) {
        if (!TryGetQuestWorker(_availableQuestsQueue.front()))
            co_return;
        // A quest that can't be done here is finished at once, with no card and no coins.
        if (QuestWorkerBase& worker = *_currentQuestWorker; worker.IsCanExecute()) {
            CreateQuestEvent.Raise(*this, ViewData());
            // Saved progress may already meet the goal. The test comes after CreateQuestEvent
            // because it raises an update, which needs a card to land on.
            if (worker.IsConditionComplete())
                co_await worker.WaitTakeRewardAsync(token);
            else
                co_await worker.WaitCompletedAsync(token);
        }
        FinishQuest();
    }
    AllQuestsCompletedEvent.Raise(*this);
}

bool QuestManager::TryGetQuestWorker(QuestState& state) {
    const auto quest = std::ranges::find(_questConfig->Quests, state.ID, &QuestConfig::Element::ID);
    // The worker counts in the queued state itself, so GetData saves the progress without asking
    // the worker.
    if (quest != _questConfig->Quests.end())
        _currentQuestWorker = _workerFactory.GetWorker(*quest->Item, state);
    if (_currentQuestWorker)
        _currentQuestWorker->UpdateStateEvent.Subscribe(this, [this] { UpdateQuestEvent.Raise(*this, ViewData()); });
    return _currentQuestWorker != nullptr;
}

// The order matters: ViewData reads the worker, so the event comes before it is cleared, and the
// worker refers to the front state, so it goes before the pop.
void QuestManager::FinishQuest() {
    CompletedQuestEvent.Raise(*this, ViewData());
    ClearCurrentWorker();
    const int id = _availableQuestsQueue.front().ID;
    _availableQuestsQueue.pop_front();
    _completedQuestsID.push_back(id);
    QuestsCompletedEvent.Raise(*this, id);
}

void QuestManager::ClearCurrentWorker() {
    // Moved out first, so the member is already null while Dispose runs; the worker is destroyed
    // when this statement ends.
    if (const std::unique_ptr<QuestWorkerBase> worker = std::move(_currentQuestWorker))
        worker->Dispose();
}

QuestViewData QuestManager::ViewData() const {
    const QuestWorkerBase& worker = *_currentQuestWorker;
    return {worker.Title(),
            {worker.CurrentProgress(), worker.ProgressText()},
            GetRewardByID(worker.ID()),
            worker.IsCompleted()};
}

// The ID must be in the config, as the result of the search is dereferenced.
int QuestManager::GetRewardByID(int id) const {
    return std::ranges::find(_questConfig->Quests, id, &QuestConfig::Element::ID)->Reward;
}

} // namespace fenceline
