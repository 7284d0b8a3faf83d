#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place in an authored JSON document. Every read checks the value's kind
// and fails with a DataError that names the source file, the field path
// ("levels[2].weights.red") and what is wrong.
class JsonNode {
public:
    // Reads and parses a file; a missing file or bad syntax is a DataError.
    static JsonNode Load(const std::filesystem::path& i_File);
    // Parses text that came from i_Source (a file name or a description).
    static JsonNode Parse(const std::string& i_Text, const std::string& i_Source);

    const std::string& GetSource() const { return *m_Source; }
    const std::string& GetPath() const { return m_Path; }
    const nlohmann::ordered_json& GetValue() const { return *m_Value; }

    bool Has(const std::string& i_Field) const;
    // The field, which must exist.
    JsonNode operator[](const std::string& i_Field) const;
    std::optional<JsonNode> Find(const std::string& i_Field) const;
    // The elements of an array.
    std::vector<JsonNode> Elements() const;
    // The fields of an object, in document order.
    std::vector<std::pair<std::string, JsonNode>> Fields() const;

    float AsFloat() const;
    double AsDouble() const;
    int AsInt() const;
    bool AsBool() const;
    std::string AsString() const;

    // A number that must lie in [i_Min, i_Max].
    float AsFloatIn(float i_Min, float i_Max) const;
    int AsIntIn(int i_Min, int i_Max) const;

    // Shorthands for an optional field with a default.
    float FloatOr(const std::string& i_Field, float i_Default) const;
    int IntOr(const std::string& i_Field, int i_Default) const;
    bool BoolOr(const std::string& i_Field, bool i_Default) const;
    std::string StringOr(const std::string& i_Field, const std::string& i_Default) const;

    // Fails on the first field of this object not named in i_Known, so a
    // misspelt name never falls back to a default unseen.
    void RequireKnownFields(const std::vector<std::string_view>& i_Known) const;

    [[noreturn]] void Fail(const std::string& i_Problem) const;

private:
    JsonNode(std::shared_ptr<const std::string> i_Source, std::shared_ptr<const nlohmann::ordered_json> i_Document,
             const nlohmann::ordered_json* i_Value, std::string i_Path);

    std::shared_ptr<const std::string> m_Source;
    std::shared_ptr<const nlohmann::ordered_json> m_Document; // keeps m_Value alive
    const nlohmann::ordered_json* m_Value;
    std::string m_Path;
};

} // namespace engine
