/*
 * Runs one playtest from the command line: options fill a Request, and Run turns it into a data
 * folder, a starting save and a Playtest. The playtest first goes for its goal, then through the
 * script if there is one, and its report is printed after the game has shut down. The exit status
 * tells whether everything asked for was reached without a logged error.
 */
#include "App/CommonOptions.h"
#include "Content/AssetCheck.h"
#include "Engine/Platform/TemporaryFolder.h"
#include "Runtime/Data/Persistent/GameStateData.h"
#include "playtest/Playtest.h"
#include "playtest/StartingSave.h"

#include <fstream>
#include <iostream>

namespace fenceline {
namespace {

struct Request {
    CommonOptions common;
    Playtest::Options playtest;
    // Left empty, no save is written, and the game starts from whatever the data folder holds.
    std::optional<int> location;
    std::string goal;
    std::string script;

    // The options write straight into this object and the callback keeps `this`, so the Request
    // must stay where it is until parsing is over.
    void AddTo(CLI::App& command) {
        common.AddTo(command);
        command.add_option("--seed", playtest.session.game.engine.seed);
        command.add_option("--fps", playtest.session.framesPerSecond)->check(CLI::Range(10, 1000));
        command.add_option("--location", location, "Begin there, with the tutorial done")
            ->check(CLI::NonNegativeNumber);
        command
            .add_option("--player", playtest.player,
                        "idle; sensible, an expert who looks every 0.35 s; leisurely, the same every 1.5 s; casual, a "
                        "newcomer who knows only what the screen shows, looks every few seconds and buys whatever is "
                        "cheapest; monkey, random touches; wayward, sensible and monkey by turns")
            ->check(CLI::IsMember({"idle", "sensible", "leisurely", "casual", "monkey", "wayward"}));
        // The other players keep their own pace, so the option would be lost on them.
        CLI::Option* lookEvery =
            command
                .add_option("--look-every", playtest.lookEvery,
                            "Seconds that the casual player looks away between its looks; for it alone")
                ->check(CLI::Range(0.1, 60.0));
        // Runs once the options are parsed, so the order of --player and --look-every doesn't
        // matter. The error it throws is a CLI11 parse error, which CLI11_PARSE reports like any
        // other bad option.
        command.callback([this, lookEvery] {
            if (lookEvery->count() > 0 && playtest.player != "casual")
                throw CLI::ValidationError{"--look-every", "only the casual player takes it, not " + playtest.player};
        });
        command.add_option("--until", goal, "boot, tutorial, result, wins:N or seconds:S; a script runs after it");
        command.add_option("--give-up", playtest.giveUp, "Seconds of the player's clock");
        command.add_option("--horde", playtest.horde, "Keep this many zombies on the field, and the fence standing");
        command.add_flag("--waves", playtest.printsWaves, "Print a line about each wave");
        command.add_flag("--render", playtest.drawsEveryFrame, "Draw every frame offscreen");
        command.add_option("--shots", playtest.shotsFolder, "Write screenshots to this folder");
        command.add_option("--shot-every", playtest.shotEvery, "Seconds")->check(CLI::PositiveNumber);
        command
            .add_option("--script", script,
                        "wait S, tap X Y, hold X Y S, drag X0 Y0 X1 Y1 S, focus 0|1, player NAME, until GOAL, "
                        "location N, horde N, shot FILE, state")
            ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    }
};

// Takes its own copy, since it fills in the goal and the data folder that were left out.
int Run(Request request) {
    CheckAssets();
    // Declared outside the playtest's block, so that the folder is still there while the game
    // shuts down and writes to it. It stays empty if the user named a folder.
    std::optional<TemporaryFolder> temporary;
    const std::filesystem::path dataFolder =
        request.common.dataFolder.empty() ? temporary.emplace().Path() : request.common.dataFolder;
    request.playtest.session.game.engine.dataFolder = dataFolder;
    request.playtest.session.size = request.common.size;
    // The save has to be in place before the Playtest below is built on that folder.
    if (request.location)
        WriteSave(dataFolder, SaveAtLocation(*request.location));
    // Without a script the run is a plain check that the game boots. With one, a goal of zero
    // seconds leaves it to the script to say how far to go.
    if (request.goal.empty())
        request.goal = request.script.empty() ? "boot" : "seconds:0";

    bool isReached = false;
    std::string report;
    {
        // The block ends the game before the report is printed. The flag and the text are declared
        // outside it because they're needed afterwards.
        Playtest playtest{request.playtest};
        isReached = playtest.RunUntil(request.goal);
        // The script runs even if the goal was missed, and `&=` keeps that miss in the result. A
        // lone "-" reads the script from standard input, and the file stream then goes unused.
        if (std::ifstream file{request.script}; !request.script.empty())
            isReached &= playtest.RunScript(request.script == "-" ? std::cin : file);
        report = playtest.Report(isReached);
    }
    // Quitting is part of the run: what it logs comes before the last line, and fails it too.
    fmt::print("{}\n", report);
    return isReached && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace fenceline

int main(int argc, char** argv) try {
    CLI::App command{"Plays Fenceline with no window, on a fixed step, as fast as it can go."};
    fenceline::Request request;
    request.AddTo(command);
    // Returns from main by itself after --help or a bad option, so Run sees only a request that
    // passed its checks.
    CLI11_PARSE(command, argc, argv);
    return fenceline::Run(request);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    // Differs from the EXIT_FAILURE that Run returns, so a caller can tell a run broken off by an
    // exception from one that finished and failed.
    return 2;
}
