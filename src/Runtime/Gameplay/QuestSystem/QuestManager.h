/*
 * Declares the one object behind the quest line, seen through a separate interface by the game,
 * the save data, the UI and the tutorial. They all share the queue, the current worker and the
 * running flag. Init opens it for use, Run or TryRunQuests starts the loop, and Clear, which
 * Dispose also calls, ends it.
 */
#pragma once

#include "Engine/Core/IObjectResolver.h"
#include "Runtime/Data/Configs/QuestConfig.h"
#include "Runtime/Gameplay/QuestSystem/IQuestManager.h"
#include "Runtime/Gameplay/QuestSystem/Workers/QuestWorkerBase.h"
#include "Runtime/Services/SaveLoad/DataServices/DataWorkers.h"

#include <deque>

namespace fenceline {

class IConfigService;
class ILocationDataService;
class IRewardManager;
class ITutorialService;
class IUIBinder;
class QuestWorkerFactory;

class QuestManager final : public IQuestManager,
                           public IQuestManagerDataWorker,
                           public IQuestManagerViewModel,
                           public ITutorQuestManager,
                           public Owner,
                           public IDisposable {
public:
    QuestManager(IConfigService& configService, ILocationDataService& locationDataService,
                 QuestWorkerFactory& workerFactory, IUIBinder& uiBinder, ITutorialService& tutorialService,
                 IRewardManager& rewardManager);

    void Init() override;
    void Run() override;
    /// Starts the line without waiting for the tutorial.
    void OnStart() { TryRunQuests(); }
    void Clear() override;
    void Dispose() override { Clear(); }

    bool IsActiveSynchronization() const override { return _isActiveSynchronization; }
    QuestData GetData() const override;
    void SetData(const QuestData& data) override;

    bool TryTakeReward(const Vector3& rewardPoint) override;

    bool IsHasRunningQuest() const override { return _isRunning; }
    bool IsHasCompletedQuest() const override;
    // Owned by the manager and destroyed when the quest finishes, so don't keep the pointer.
    const QuestWorkerBase* CurrentQuest() const override { return _currentQuestWorker.get(); }
    void TryRunQuests() override;

private:
    Task<> RunProcessAsync(CancellationToken token);
    bool TryGetQuestWorker(QuestState& state);
    void FinishQuest();
    void ClearCurrentWorker();
    QuestViewData ViewData() const;
    int GetRewardByID(int id) const;

    IConfigService& _configService;
    ILocationDataService& _locationDataService;
    QuestWorkerFactory& _workerFactory;
    IUIBinder& _uiBinder;
    ITutorialService& _tutorialService;
    IRewardManager& _rewardManager;

    // Null until Init; SetData may need it and the loop does.
    const QuestConfig* _questConfig = nullptr;
    std::vector<int> _completedQuestsID;
    // A deque, because removing the first element leaves references to the others valid.
    std::deque<QuestState> _availableQuestsQueue; ///< The worker counts in the first.
    // Refers to the first queued state, so it must be cleared before that state is removed.
    std::unique_ptr<QuestWorkerBase> _currentQuestWorker;
    CancellationSource _processCts;
    // Stays true after the last quest; Clear resets it.
    bool _isRunning = false;
    // True from Init to Clear.
    bool _isActiveSynchronization = false;
};

} // namespace fenceline
