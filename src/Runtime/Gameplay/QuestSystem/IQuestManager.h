#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <string>

namespace fenceline {

/// The location's quests, played one at a time.
class IQuestManager {
public:
    virtual ~IQuestManager() = default;

    virtual void Init() = 0;
    /// Starts the line, unless the tutorial has yet to introduce it.
    virtual void Run() = 0;
    virtual void Clear() = 0;

    Event<IQuestManager&> AllQuestsCompletedEvent;
    /// The quest with that ID was finished or skipped.
    Event<IQuestManager&, int> QuestsCompletedEvent;
};

struct QuestViewData {
    struct Bar {
        float value = 0;
        std::string text;
    };

    std::string Title;
    Bar Progress;
    int Reward = 0;
    bool IsCompleted = false;
};

class IQuestManagerViewModel {
public:
    virtual ~IQuestManagerViewModel() = default;

    /// Pays once, with coins that fly from that point of the screen. False when there is nothing to take.
    virtual bool TryTakeReward(const Vector3& rewardPoint) = 0;

    Event<IQuestManagerViewModel&, const QuestViewData&> CreateQuestEvent;
    Event<IQuestManagerViewModel&, const QuestViewData&> UpdateQuestEvent;
    Event<IQuestManagerViewModel&, const QuestViewData&> CompletedQuestEvent;
};

class QuestWorkerBase;

class ITutorQuestManager {
public:
    virtual ~ITutorQuestManager() = default;

    /// The line has been started; this stays true after its last quest.
    virtual bool IsHasRunningQuest() const = 0;
    /// A reward waits to be taken.
    virtual bool IsHasCompletedQuest() const = 0;
    /// Null when no card is shown.
    virtual const QuestWorkerBase* CurrentQuest() const = 0;
    virtual void TryRunQuests() = 0;
};

} // namespace fenceline
