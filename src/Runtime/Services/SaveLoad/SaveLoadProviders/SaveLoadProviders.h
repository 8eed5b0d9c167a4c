/*
 * Copies single members of the root save record to and from the data services. One template serves
 * all four parts: a member pointer picks the field, and the service takes or gives its value
 * through SetData and GetData.
 */
#pragma once

#include "Runtime/Services/SaveLoad/DataServices/LocationDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/PlayerDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/TutorialDataService.h"
#include "Runtime/Services/SaveLoad/DataServices/UpgradeDataService.h"
#include "Runtime/Services/SaveLoad/Repository/IRepository.h"

namespace fenceline {

/// Moves one part of the root record to and from its data service.
class ISaveLoader {
public:
    virtual ~ISaveLoader() = default;

    virtual void LoadData(const GameStateData& data) = 0;
    /// Also puts the whole record back into the repository.
    virtual void SaveData(GameStateData& data) = 0;
};

// PART is fixed at compile time, so each pairing of service and member is a distinct type.
template <class DataService, auto PART>
class SaveLoadProvider final : public ISaveLoader {
public:
    SaveLoadProvider(DataService& service, IRepository& repository) : _service(service), _repository(repository) {}

    void LoadData(const GameStateData& data) override { _service.SetData(data.*PART); }

    void SaveData(GameStateData& data) override {
        data.*PART = _service.GetData();
        // The record arrives by reference with the earlier loaders' parts already in it, so the
        // last loader's call leaves the complete set in the repository.
        _repository.SetData(data);
    }

private:
    DataService& _service;
    IRepository& _repository;
};

using PlayerStatsSaveLoadProvider = SaveLoadProvider<PlayerDataService, &GameStateData::CurrentLocationIndex>;
using TutorialSaveLoadProvider = SaveLoadProvider<TutorialDataService, &GameStateData::CompletedTutorials>;
using LocationSaveLoadProvider = SaveLoadProvider<LocationDataService, &GameStateData::Locations>;
using UpgradeStoreDataSaveLoadProvider = SaveLoadProvider<UpgradeDataService, &GameStateData::Upgrades>;

} // namespace fenceline
