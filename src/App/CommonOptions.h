/*
 * Binds the shared options to a CommonOptions object, so that parsing the command line fills it in
 * directly; the assets folder goes to Assets instead and isn't kept here. A size that can't be
 * read ends the parse with a validation error.
 */
#pragma once

#include "Engine/Assets/Assets.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace fenceline {

/// The command-line options that the game and its tools share.
struct CommonOptions {
    std::filesystem::path dataFolder;
    glm::ivec2 size{540, 960};

    // The options keep references to this object, so it must stay where it is until the parse is
    // over.
    void AddTo(CLI::App& command) {
        command.add_option("--data-dir", dataFolder, "Where the save file and the settings are kept");
        command.add_option_function<std::string>("--assets", Assets::SetFolder, "The assets folder")
            ->check(CLI::ExistingDirectory);
        command
            .add_option_function<std::string>(
                "--size", [this](const std::string& text) { ReadSize(text); }, "The window's pixels")
            ->type_name("WxH");
    }

private:
    void ReadSize(const std::string& text) {
        constexpr int LARGEST = 8192;
        char rest = 0;
        // The last field catches anything left over: "540x960" reads two values and passes, but
        // "540x960p" reads three and is refused. Five digits at most keep a long number from
        // overflowing an int.
        const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
        // Clamping changes a side that is out of range, so 0 and 8193 are refused while 1 and 8192
        // pass.
        if (!isRead || glm::clamp(size, 1, LARGEST) != size)
            throw CLI::ValidationError{"--size", "expected something like 540x960"};
    }
};

} // namespace fenceline
