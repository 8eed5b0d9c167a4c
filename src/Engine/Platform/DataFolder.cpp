/*
 * Takes the folder from SDL, whose string has to be released with SDL_free; failing that, the
 * application's name serves as a relative path.
 */
#include "Engine/Platform/DataFolder.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

namespace fenceline {

std::filesystem::path DefaultDataFolder(const std::string& application) {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath("", application.c_str()), SDL_free};
    if (path)
        return path.get();
    Log::Warning("there is no data folder for this user ({}); using one in the working folder", SDL_GetError());
    return application;
}

} // namespace fenceline
