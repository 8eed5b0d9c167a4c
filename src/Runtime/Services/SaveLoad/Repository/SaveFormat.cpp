/*
 * Converts save records to JSON text and back, driven by the described fields of their types. The
 * store maps a type's name to that record's own JSON text, so a save file holds JSON inside JSON
 * strings, and loading parses twice. Writer appends straight to one string. Reader fills in what
 * it can and keeps the worst result met on the way, which tells the repositories whether to use
 * the data and whether to keep a copy.
 */
#include "Runtime/Services/SaveLoad/Repository/SaveFormat.h"

#include "Engine/Assets/JsonBinding.h"
#include "Engine/Core/TypeId.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fenceline {

namespace {

using Json = nlohmann::json;

// Calls the visitor with a descriptor for each described public member, giving its name and member
// pointer. Inherited members aren't included. A field that isn't described is neither written nor
// read.
template <class T>
void ForEachField(auto&& visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

/// Writes straight to text with no document in between, as it runs at every autosave.
class Writer {
public:
    template <class T>
    static std::string TextOf(const T& value) {
        Writer writer;
        writer.Write(value);
        return std::move(writer._text);
    }

private:
    void Write(bool value) { _text += value ? "true" : "false"; }
    void Write(int value) { _text += fmt::format_int{value}.c_str(); }
    // JSON has no infinity or NaN, so 0 is written in their place.
    void Write(float value) { _text += fmt::to_string(std::isfinite(value) ? value : 0); }
    // The dump adds the quotes and the escapes, which record text stored as a string depends on.
    // It throws if the string isn't valid UTF-8.
    void Write(const std::string& value) { _text += Json(value).dump(); }

    // Null stands for no value, which keeps a missing list apart from an empty one.
    template <class T>
    void Write(const std::optional<T>& value) {
        if (value)
            Write(*value);
        else
            _text += "null";
    }

    // Each item is followed by a comma, and Close takes back the last: 1 and 2 give "[1,2," and
    // then "[1,2]".
    template <class T>
    void Write(const std::vector<T>& items) {
        _text += '[';
        for (const T& item : items) {
            Write(item);
            _text += ',';
        }
        Close(']');
    }

    template <class Key, class T, class Less>
    void Write(const std::map<Key, T, Less>& members) {
        _text += '{';
        for (const auto& [key, value] : members) {
            WriteKey(key);
            Write(value);
            _text += ',';
        }
        Close('}');
    }

    template <DescribedStruct T>
    void Write(const T& record) {
        _text += '{';
        ForEachField<T>([&](auto field) {
            WritePlainKey(field.name);
            Write(record.*field.pointer);
            _text += ',';
        });
        Close('}');
    }

    // JSON names are strings, so location 2 is written as "2" in quotes.
    void WriteKey(int key) { WritePlainKey(fmt::format_int{key}.c_str()); }
    void WriteKey(DescribedEnum auto key) { WritePlainKey(EnumName(key)); }
    void WriteKey(const std::string& key) {
        Write(key);
        _text += ':';
    }
    // Escapes nothing, so it is only for names that need no escaping: field names, enum names and
    // numbers. String keys go through Write instead.
    void WritePlainKey(std::string_view key) { _text.append("\"").append(key).append("\":"); }

    void Close(char bracket) {
        // A comma at the end is a separator here, as a string value ends in its closing quote.
        // After an empty list the last character is the opening bracket, which stays.
        if (_text.back() == ',')
            _text.pop_back();
        _text += bracket;
    }

    std::string _text;
};

/// Unlike authored data, a save is read as far as it makes sense.
class Reader {
public:
    template <class T>
    static ReadResult ReadText(std::string_view text, T& value) {
        // The last argument turns exceptions off: broken text gives a discarded value, which fails
        // the object check below.
        const Json root = Json::parse(text, nullptr, false);
        if (!root.is_object())
            return ReadResult::Unreadable;
        Reader reader;
        reader.Read(root, value);
        return reader._result;
    }

private:
    void Read(const Json& json, bool& value) {
        if (Expect(json, json.is_boolean()))
            value = json.get<bool>();
    }

    void Read(const Json& json, int& value) {
        if (!Expect(json, json.is_number()))
            return;
        // Every int fits a double exactly, so the comparison finds only real changes: 3.0 reads as
        // 3 and stays intact, while 2.5 counts as mended.
        value = RoundToInt(json.get<double>());
        MendedIf(value != json.get<double>());
    }

    void Read(const Json& json, float& value) {
        if (!Expect(json, json.is_number()))
            return;
        // Converting a double beyond the range of float is undefined, so it is clamped first. This
        // doesn't count as mending.
        constexpr double LARGEST = std::numeric_limits<float>::max();
        value = static_cast<float>(std::clamp(json.get<double>(), -LARGEST, LARGEST));
    }

    void Read(const Json& json, std::string& value) {
        if (Expect(json, json.is_string()))
            value = json.get<std::string>();
    }

    // Null is a normal value here and leaves the result as it was, unlike null for a plain field.
    template <class T>
    void Read(const Json& json, std::optional<T>& value) {
        if (!json.is_null())
            Read(json, value.emplace());
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& items) {
        // The item is added before it is read, so a null item keeps its place in the list with a
        // default value.
        if (Expect(json, json.is_array()))
            for (const Json& item : json)
                Read(item, items.emplace_back());
    }

    template <class Key, class T, class Less>
    void Read(const Json& json, std::map<Key, T, Less>& members) {
        if (!Expect(json, json.is_object()))
            return;
        for (const auto& [name, member] : json.items()) {
            const std::optional<Key> key = ParseKey<Key>(name);
            // A null entry is left out, to be filled in like any that is missing.
            const bool isUsable = key && !member.is_null() && !members.contains(*key);
            // Names that don't parse and keys that are already present are left out too. Both "01"
            // and "1" parse to 1, and only the first one met is kept.
            MendedIf(!isUsable);
            if (isUsable)
                Read(member, members[*key]);
        }
    }

    template <DescribedStruct T>
    void Read(const Json& json, T& record) {
        if (!Expect(json, json.is_object()))
            return;
        // Counts the members that match a field. One left over in the JSON, such as 4 matches
        // among 5 members, means that data would be lost at the next save, so the result is
        // mended. A field missing from the JSON keeps its default and isn't reported.
        std::size_t known = 0;
        ForEachField<T>([&](auto field) {
            if (const auto member = json.find(field.name); member != json.end()) {
                Read(*member, record.*field.pointer);
                ++known;
            }
        });
        MendedIf(known != json.size());
    }

    template <class Key>
    static std::optional<Key> ParseKey(const std::string& name) {
        if constexpr (DescribedEnum<Key>) {
            return ParseEnum<Key>(name);
        } else if constexpr (std::is_same_v<Key, int>) {
            int number = 0;
            const char* end = name.data() + name.size();
            const auto [rest, error] = std::from_chars(name.data(), end, number);
            // The whole name has to be the number: "7a" stops early and is refused, as is a number
            // too large for int.
            return error == std::errc{} && rest == end ? std::optional{number} : std::nullopt;
        } else {
            return name;
        }
    }

    /// Null in place of a value leaves the default.
    bool Expect(const Json& json, bool isRightType) {
        // A wrong type makes the whole text unreadable, though reading goes on. std::min keeps the
        // worse result, which needs ReadResult to be ordered from worst to best.
        if (!isRightType)
            _result = std::min(_result, json.is_null() ? ReadResult::Mended : ReadResult::Unreadable);
        return isRightType;
    }

    void MendedIf(bool isMended) {
        if (isMended)
            _result = std::min(_result, ReadResult::Mended);
    }

    ReadResult _result = ReadResult::Intact;
};

} // namespace

std::string ToJsonText(const RecordStore& store) { return Writer::TextOf(store); }
std::string ToJsonText(const GameStateData& record) { return Writer::TextOf(record); }

ReadResult FromJsonText(std::string_view text, GameStateData& record) {
    // Reset first, so that fields missing from the text get defaults and not values from an
    // earlier use.
    record = {};
    return Reader::ReadText(text, record);
}

ReadResult FromJsonText(std::string_view text, RecordStore& store) {
    // The text must not point into this store, as it is cleared before the text is read.
    store.clear();
    ReadResult result = Reader::ReadText(text, store);
    const auto root = store.find(TypeOf<GameStateData>()->name);
    GameStateData record;
    // The root record is parsed here only to judge it, and the worse of the two results counts. A
    // store without a root record is unreadable, even if its JSON is sound.
    result = root == store.end() ? ReadResult::Unreadable : std::min(result, FromJsonText(root->second, record));
    // Emptied so that no caller goes on with half of a save.
    if (result == ReadResult::Unreadable)
        store.clear();
    return result;
}

} // namespace fenceline
