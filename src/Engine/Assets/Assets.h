#pragma once

#include "Engine/Assets/JsonBinding.h"
#include "Engine/Core/TypeId.h"

#include <functional>

namespace fenceline {

/// A kind of file under the assets folder. It says where its files are,
///
///     static constexpr std::string_view FOLDER = "models";
///
/// and is read from FOLDER/name.json by `ReadJson`, unless it has a `static T Load(const std::string& name)`.
template <class T>
concept Asset = requires { T::FOLDER; };

/// The authored files, each loaded once and never changed. References stay valid until the folder is changed.
namespace Assets {

/// Only while no engine is running.
void SetFolder(const std::filesystem::path& folder);
const std::filesystem::path& Folder();

/// The names of the files in a subfolder and below it, without their extension, in alphabetical order.
std::vector<std::string> List(std::string_view subfolder, std::string_view extension = ".json");

namespace detail {
using Loader = std::shared_ptr<const void> (*)(const std::string& name);
const void* Get(TypeId type, std::string_view name, Loader load);
JsonNode Open(std::string_view subfolder, const std::string& name);
} // namespace detail

/// Throws an `AssetError` when the file is missing or wrong.
template <Asset T>
const T& Get(std::string_view name) {
    const detail::Loader load = [](const std::string& file) -> std::shared_ptr<const void> {
        if constexpr (requires { T::Load(file); }) {
            return std::shared_ptr<const T>{new T(T::Load(file))};
        } else {
            auto asset = std::make_shared<T>();
            ReadJson(detail::Open(T::FOLDER, file), *asset);
            return asset;
        }
    };
    return *static_cast<const T*>(detail::Get(TypeOf<T>(), name, load));
}

} // namespace Assets

/// A reference to another asset is its name, or null.
template <Asset T>
void ReadJson(const JsonNode& node, const T*& reference) {
    reference = nullptr;
    if (node.IsNull())
        return;
    const std::string& name = node.AsString();
    try {
        reference = &Assets::Get<T>(name);
    } catch (const AssetError& error) {
        node.Fail(error.what());
    }
}

} // namespace fenceline
