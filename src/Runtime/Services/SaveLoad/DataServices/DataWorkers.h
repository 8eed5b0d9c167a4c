#pragma once

#include "Runtime/Data/Persistent/LocationData.h"

namespace fenceline {

/// A running system that owns one part of the location's record. It is handed the saved part when it registers, and
/// each save asks for a fresh one while its flag is up.
template <class Part>
class IDataWorker {
public:
    virtual ~IDataWorker() = default;

    virtual bool IsActiveSynchronization() const = 0;
    virtual Part GetData() const = 0;
    virtual void SetData(const Part& data) = 0;
};

class IStoreDataWorker : public IDataWorker<StoreStatsData> {};
class IProductionDataWorker : public IDataWorker<ProductionData> {};
class ISurvivorUnitDataWorker : public IDataWorker<SurvivorUnitData> {};
class IGlobalBoosterDataWorker : public IDataWorker<GlobalBoosterData> {};
class IQuestManagerDataWorker : public IDataWorker<QuestData> {};
class ISkillSystemDataWorker : public IDataWorker<SkillData> {};
class IFenceDataWorker : public IDataWorker<FenceData> {};

} // namespace fenceline
