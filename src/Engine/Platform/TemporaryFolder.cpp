/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "Engine/Platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace fenceline {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fenceline-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error{errno, std::generic_category(), "can't make a temporary folder"};
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace fenceline
