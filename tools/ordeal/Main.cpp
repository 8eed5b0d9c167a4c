/*
 * Reads one of two subcommands, turns whatever the game logs into a failed exit, and hands over to
 * the chosen ordeal. An exception from either ordeal ends as a message on the error stream and a
 * failing status.
 */
#include "Engine/Core/Log.h"
#include "ordeal/Ordeals.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace fenceline;
    CLI::App command{"Ends Fenceline at the worst moments and looks at what is left. Run by tools/endurance.sh."};
    command.require_subcommand(1);

    int count = 20;
    std::uint64_t seed = 1;
    CLI::App& kills = *command.add_subcommand("kills", "SIGKILL at random moments of play and of location switches");
    kills.add_option("--count", count)->check(CLI::PositiveNumber);
    kills.add_option("--seed", seed);

    std::string result;
    int first = 0;
    int stride = 1;
    CLI::App& quits = *command.add_subcommand("quits", "Quit on each frame from boot to the location after a result");
    quits.add_option("result", result)->required()->check(CLI::IsMember({"win", "loss"}));
    quits.add_option("--first", first, "The first frame to quit on")->check(CLI::NonNegativeNumber);
    quits.add_option("--stride", stride, "Frames from one quit to the next")->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);

    // Nothing here gives the game cause even for a warning.
    Log::Redirect([](Log::Level, std::string_view message) {
        // A process forked by SurviveKills inherits this handler. If it logs before its kill, it
        // exits instead of dying by SIGKILL, and the parent reports that the game ended too soon.
        std::cerr << "ordeal: the game logged: " << message << '\n';
        std::_Exit(EXIT_FAILURE);
    });
    // Exactly one subcommand was demanded above, so if it wasn't "kills" it was "quits", and
    // `result` has been checked already.
    kills.parsed() ? SurviveKills(count, seed) : QuitOnFrames(result == "win", first, stride);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "ordeal: " << error.what() << '\n';
    return EXIT_FAILURE;
}
