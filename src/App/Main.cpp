/*
 * Turns the command line into options, checks the assets, then opens the window, builds the game
 * and runs its frame loop until that returns. Errors thrown on the way come back to main, which
 * prints them and reports failure to the shell.
 */
#include "App/CommonOptions.h"
#include "App/FrameLoop.h"
#include "Content/AssetCheck.h"
#include "Content/Game.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/Window.h"

#include <iostream>
#include <random>

namespace fenceline {
namespace {

void Play(const CommonOptions& options, bool printsTimings) {
    // Must come before the game is built, because the check makes an engine of its own and needs
    // no other to be running.
    CheckAssets();
    Window window{{.size = options.size}};
    // Without --data-dir the path is empty, and the platform's default folder is used.
    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? DefaultDataFolder("Fenceline") : options.dataFolder;
    Game game{{.engine = {.seed = std::random_device{}(), .dataFolder = dataFolder}}};
    // A missing sound device is only worth a warning; play goes on without it.
    if (!Mixer::Get().OpenSpeakers())
        Log::Warning("there is no sound device, so the game is silent");
    RunFrameLoop(game.GetEngine(), window, printsTimings);
}

} // namespace
} // namespace fenceline

// The try covers the whole function, so what Play throws has already destroyed the game and then
// the window by the time it is printed.
int main(int argc, char** argv) try {
    CLI::App command{"Fenceline: arm the survivors and hold the fence."};
    fenceline::CommonOptions options;
    options.AddTo(command);
    bool printsTimings = false;
    command.add_flag("--timings", printsTimings, "Print the time of the first frame, and of every slow one");
    // On a parse error, or a request for help, this macro prints the message and returns from
    // main, so Play isn't reached.
    CLI11_PARSE(command, argc, argv);
    fenceline::Play(options, printsTimings);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "fenceline: " << error.what() << '\n';
    return EXIT_FAILURE;
}
