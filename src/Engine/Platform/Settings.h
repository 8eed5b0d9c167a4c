#pragma once

#include "Engine/Engine.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fenceline {

/// Small values that last from one start to the next, kept in settings.json in the data folder.
/// A change is written in the background; setting the value that a key already has costs nothing.
class Settings final : public EngineSystem {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    Settings();

    static Settings& Current() { return Engine::System<Settings>(); }

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    std::optional<std::string> FindString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);

    /// Waits until every change is on the disk.
    void Flush() const;

    /// The file's format. Any bytes may be offered; those that aren't settings give nothing.
    static std::optional<Values> FromText(std::string_view text);
    static std::string ToText(const Values& values);

private:
    void Set(std::string_view key, Value value);

    Values _values;
};

} // namespace fenceline
