/*
 * Keeps the settings in memory as integers and strings, and mirrors them in one JSON file through
 * DataFiles. The constructor loads them, the getters look only at memory, and a Set that changes
 * something hands over the text of all the values. The disk is written later, so Flush is there
 * for a caller that has to wait for it.
 */
#include "Engine/Platform/Settings.h"

#include "Engine/Core/Math.h"
#include "Engine/Platform/DataFiles.h"

#include <nlohmann/json.hpp>

namespace fenceline {

namespace {

constexpr const char* FILE_NAME = "settings.json";

} // namespace

Settings::Settings() {
    DataFiles::Current().Read(FILE_NAME, [this](const std::string& text) {
        const std::optional<Values> values = FromText(text);
        _values = values.value_or(Values{});
        // A false answer makes DataFiles set the file aside and try the spare. If that is refused
        // too, the settings start empty.
        return values.has_value();
    });
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    // A value of the other type counts as missing, so a string under this key gives the fallback.
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::optional<std::string> Settings::FindString(std::string_view key) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? std::optional{*value} : std::nullopt;
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Settings::Flush() const { DataFiles::Current().Flush(); }

std::optional<Settings::Values> Settings::FromText(std::string_view text) {
    // With exceptions off, broken text parses to a discarded value, which is no object either.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) {
        // A value that is neither number nor string, such as true or a list, has the whole file
        // refused.
        if (value.is_number())
            values[key] = RoundToInt(value.get<double>());
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            return std::nullopt;
    }
    return values;
}

std::string Settings::ToText(const Values& values) {
    auto object = nlohmann::json::object();
    for (const auto& [name, stored] : values)
        std::visit([&](const auto& plain) { object[name] = plain; }, stored);
    return object.dump(4) + "\n";
}

void Settings::Set(std::string_view key, Value value) {
    // Setting the same value again costs no write.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value)
        return;
    _values[std::string{key}] = std::move(value);
    // An older spare copy could lack the key that says there is a saved game.
    DataFiles::Current().Write(FILE_NAME, ToText(_values), DataFiles::Spare::SameContents);
}

} // namespace fenceline
