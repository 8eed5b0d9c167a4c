/*
 * Looks authored files up by type and then by name, and calls the loader only for a name that
 * isn't there yet. A loader may ask for further assets while it runs, so a file's entry is made
 * before its loading starts. Changing the folder empties the store.
 */
#include "Engine/Assets/Assets.h"

#include "Engine/Core/ScopeGuard.h"

#include <fmt/core.h>

#include <unordered_map>

namespace fenceline::Assets {
namespace {

struct Library {
    std::filesystem::path folder = FENCELINE_ASSETS_FOLDER;
    /// An empty entry is a file that is being loaded.
    std::unordered_map<TypeId, std::map<std::string, std::shared_ptr<const void>, std::less<>>> loaded;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

} // namespace

void SetFolder(const std::filesystem::path& folder) {
    // Naming the present folder again keeps what is loaded, and so the references to it.
    if (folder != Folder())
        TheLibrary() = {folder, {}};
}

const std::filesystem::path& Folder() { return TheLibrary().folder; }

std::vector<std::string> List(std::string_view subfolder, std::string_view extension) {
    const std::filesystem::path root = Folder() / subfolder;
    std::vector<std::string> names;
    // With the error code, a folder that can't be opened gives an empty list instead of throwing.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{root, missingFolder})
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    std::ranges::sort(names);
    return names;
}

const void* detail::Get(TypeId type, std::string_view name, Loader load) {
    auto& loaded = TheLibrary().loaded[type];
    if (const auto found = loaded.find(name); found != loaded.end()) {
        if (!found->second)
            throw AssetError{fmt::format("{} \"{}\" refers to itself", type->name, name)};
        return found->second.get();
    }
    const auto entry = loaded.emplace(name, nullptr).first;
    // A loader that throws must not leave its empty entry behind, or the next request would report
    // a file that refers to itself instead of trying again.
    const ScopeGuard forgetFailure{[&] {
        if (!entry->second)
            loaded.erase(entry);
    }};
    entry->second = load(entry->first);
    return entry->second.get();
}

JsonNode detail::Open(std::string_view subfolder, const std::string& name) {
    return JsonNode::Load(Folder() / subfolder / (name + ".json"));
}

} // namespace fenceline::Assets
