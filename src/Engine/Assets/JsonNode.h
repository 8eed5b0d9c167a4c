#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fenceline {

/// Authored data is wrong. The message names the file and the place in it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it stands, so that every complaint can say so.
/// Asking for a type that it doesn't have throws an `AssetError`.
class JsonNode {
public:
    /// Comments are allowed.
    static JsonNode Parse(std::string_view text, std::string sourceName);
    static JsonNode Load(const std::filesystem::path& file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;

    std::vector<JsonNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    std::optional<JsonNode> Find(std::string_view key) const;
    JsonNode Get(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);
    void Expect(bool isRightType, std::string_view type) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

} // namespace fenceline
