/*
 * Prepares a saved game without playing up to it: one function builds the state from the main
 * config, the other stores it in a data folder through the game's own repository.
 */
#include "playtest/StartingSave.h"

#include "Engine/Engine.h"
#include "Runtime/Data/Configs/MainConfig.h"
#include "Runtime/Data/Persistent/GameStateData.h"
#include "Runtime/Services/SaveLoad/Migrations/Workers/MigrationWorker_0.h"
#include "Runtime/Services/SaveLoad/Repository/FileRepository.h"
#include "Runtime/Services/Tutorials/MainTutorial.h"

namespace fenceline {

void WriteSave(const std::filesystem::path& dataFolder, const GameStateData& state) {
    // Declared before the repository so that it outlives it.
    const Engine engine{{.dataFolder = dataFolder}};
    FileRepository repository;
    repository.SetData(state);
    repository.SaveAndDamp();
}

GameStateData SaveAtLocation(int location) {
    const MainConfig config = LoadMainConfig();
    // Locations count from 0: with 3 maps, 2 is accepted and 3 throws.
    if (location >= std::ssize(config.Level.Maps))
        throw std::invalid_argument{fmt::format("there is no location {}", location)};
    GameStateData state = MigrationWorker_0{}.Migrate(config, {});
    state.CurrentLocationIndex = location;
    state.CompletedTutorials = {MainTutorial::NAMES.begin(), MainTutorial::NAMES.end()};
    return state;
}

} // namespace fenceline
