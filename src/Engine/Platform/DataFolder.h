#pragma once

#include <filesystem>
#include <string>

namespace fenceline {

/// Where this user keeps that application's data. The folder is made if it can be.
std::filesystem::path DefaultDataFolder(const std::string& application);

} // namespace fenceline
