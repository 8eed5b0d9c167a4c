/*
 * Parses a text into one shared, constant document and hands out nodes that point into it. Each
 * node also shares ownership of the document, so it can outlive the node it came from. The typed
 * readers pass their check to `Expect`, which goes through `Fail` to throw an error with the
 * file's name and the value's path.
 */
#include "Engine/Assets/JsonNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace fenceline {

using Json = nlohmann::ordered_json;

// Nodes keep bare pointers into `root`, so it must not change or move once the first node is made.
struct JsonNode::Document {
    std::string name;
    Json root;
};

namespace {

// Also bounds the recursion of the path search below.
constexpr int DEEPEST_NESTING = 64;

/// The way from `from` down to `target`. Searched for only on failure, so that reading carries no paths around.
std::optional<std::string> PathTo(const Json& from, const Json& target) {
    // Compares addresses, not contents, since equal values may stand in several places.
    if (&from == &target)
        return "";
    // In {"a": [5, 7]} the way to 7 is ".a[1]", which `Fail` prints as "$.a[1]".
    if (from.is_structured())
        for (const auto& item : from.items())
            if (const auto rest = PathTo(item.value(), target))
                return (from.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    return std::nullopt;
}

} // namespace

JsonNode::JsonNode(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

JsonNode JsonNode::Parse(std::string_view text, std::string sourceName) {
    // Throws an `AssetError` from inside the parser, which the catch below lets through because it
    // takes only the library's own exceptions.
    const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
        if (depth > DEEPEST_NESTING)
            throw AssetError{sourceName + ": nested too deeply"};
        return true;
    };
    try {
        Json root = Json::parse(text, limitDepth, true, true);
        // The name is moved only after parsing, as the depth check and the catch still need it
        // until then.
        const auto document = std::make_shared<const Document>(std::move(sourceName), std::move(root));
        return {document, document->root};
    } catch (const Json::exception& error) {
        throw AssetError{fmt::format("{}: {}", sourceName, error.what())};
    }
}

JsonNode JsonNode::Load(const std::filesystem::path& file) {
    const std::ifstream stream{file, std::ios::binary};
    if (!stream)
        throw AssetError{file.string() + ": can't be read"};
    std::ostringstream text;
    // An empty file gives an empty text, which the parser refuses with an error that names the
    // file.
    text << stream.rdbuf();
    return Parse(text.view(), file.string());
}

bool JsonNode::IsNull() const { return _value->is_null(); }
bool JsonNode::IsNumber() const { return _value->is_number(); }
bool JsonNode::IsString() const { return _value->is_string(); }
bool JsonNode::IsArray() const { return _value->is_array(); }
bool JsonNode::IsObject() const { return _value->is_object(); }

bool JsonNode::AsBool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int JsonNode::AsInt() const {
    // Goes by how the number is written, so 3.0 is refused.
    Expect(_value->is_number_integer(), "a whole number");
    // A double holds every int exactly and takes larger numbers without wrapping, so 3000000000
    // fails the range check instead of turning negative.
    const auto number = _value->get<double>();
    Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "a smaller number");
    return static_cast<int>(number);
}

float JsonNode::AsFloat() const {
    Expect(IsNumber(), "a number");
    // Checked before narrowing, as 1e39 fits a double but not a float.
    Expect(std::abs(_value->get<double>()) <= std::numeric_limits<float>::max(), "a smaller number");
    return _value->get<float>();
}

const std::string& JsonNode::AsString() const {
    Expect(IsString(), "a text");
    // The reference points into the document, so it is good only while some node still holds that
    // document.
    return _value->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Items() const {
    Expect(IsArray(), "a list");
    std::vector<JsonNode> items;
    items.reserve(_value->size());
    for (const Json& item : *_value)
        items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& member : _value->items())
        members.emplace_back(member.key(), JsonNode{_document, member.value()});
    return members;
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto found = _value->find(key);
    // A key whose value is null is found, as a null node; only an absent key gives nothing.
    return found == _value->end() ? std::nullopt : std::optional{JsonNode{_document, *found}};
}

JsonNode JsonNode::Get(std::string_view key) const {
    const std::optional<JsonNode> member = Find(key);
    // An absent member has no place of its own, so the object's is reported.
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void JsonNode::Fail(std::string_view problem) const {
    const std::string path = PathTo(_document->root, *_value).value_or("");
    throw AssetError{fmt::format("{}: ${}: {}", _document->name, path, problem)};
}

void JsonNode::Expect(bool isRightType, std::string_view type) const {
    // Doesn't return on a mismatch, so callers can read the value straight after.
    if (!isRightType)
        Fail(fmt::format("expected {}", type));
}

} // namespace fenceline
