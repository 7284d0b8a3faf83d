/*
 * Turns JSON text into nodes that can be walked and read with checks. Load reads a file and hands
 * its text to Parse, which builds the document and returns a node for its root. Lookups and
 * listings derive child nodes that share the document and source name and carry a longer path, and
 * the As methods check the kind before converting. Problems found through a node go through Fail,
 * which adds the source and path; until a node exists, Load and Parse throw DataError themselves.
 */
#include "engine/data/JsonNode.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {
const char* kindOf(const nlohmann::ordered_json& i_Value)
{
    return i_Value.type_name();
}
} // namespace

// i_Value must point into i_Document. Since a node shares ownership of the whole document, a child
// stays valid after its parent node is gone.
JsonNode::JsonNode(std::shared_ptr<const std::string> i_Source, std::shared_ptr<const nlohmann::ordered_json> i_Document,
                   const nlohmann::ordered_json* i_Value, std::string i_Path)
    : m_Source(std::move(i_Source)), m_Document(std::move(i_Document)), m_Value(i_Value), m_Path(std::move(i_Path))
{
}

JsonNode JsonNode::Load(const std::filesystem::path& i_File)
{
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(i_File, std::ios::binary);
    if (!in) {
        throw DataError(i_File.string(), "(file)", "cannot be opened");
    }
    // An empty file gives empty text, which the parser rejects before any frame is opened, so the
    // error names "(syntax)" as its field.
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), i_File.string());
}

namespace {

// Follows the parser through the document, so a failure inside it (a syntax
// error, a number out of range) can name the field it happened in.
class ParsePosition {
public:
    bool Follow(int, nlohmann::ordered_json::parse_event_t i_Event, const nlohmann::ordered_json& i_Parsed)
    {
        using Event = nlohmann::ordered_json::parse_event_t;
        switch (i_Event) {
        case Event::object_start: m_Frames.push_back({false, "", 0}); break;
        case Event::array_start: m_Frames.push_back({true, "", 0}); break;
        // The key stays set until the next one replaces it, so an error just after a value still
        // names that value's field.
        case Event::key: m_Frames.back().key = i_Parsed.get<std::string>(); break;
        case Event::object_end:
        case Event::array_end:
            // Popping comes first because the object or array that just closed may itself be an
            // element of the enclosing array, whose count must then go up.
            m_Frames.pop_back();
            elementDone();
            break;
        case Event::value: elementDone(); break;
        }
        // True tells the parser to keep the value; false would drop it from the document.
        return true;
    }

    // The field being read, written as JsonNode paths are; empty at the top.
    std::string Path() const
    {
        // With frames for an object at key "levels", an array with 2 elements done, and objects at
        // "weights" and "red", this builds "levels", "levels[2]", "levels[2].weights", then
        // "levels[2].weights.red".
        std::string path;
        for (const Frame& frame : m_Frames) {
            if (frame.array) {
                path += "[" + std::to_string(frame.done) + "]";
            } else if (!frame.key.empty()) {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

private:
    struct Frame {
        bool array;
        std::string key;
        // Doubles as the index of the element being read: with 2 done, the parser is at [2].
        std::size_t done; // elements of an array read so far
    };

    // Runs after every finished value, but counts only when the innermost open frame is an array.
    // A document that is a single scalar has no frame at all.
    void elementDone()
    {
        if (!m_Frames.empty() && m_Frames.back().array) {
            ++m_Frames.back().done;
        }
    }

    std::vector<Frame> m_Frames;
};

} // namespace

JsonNode JsonNode::Parse(const std::string& i_Text, const std::string& i_Source)
{
    auto document = std::make_shared<nlohmann::ordered_json>();
    // Declared outside the try block so that the handler can still ask where parsing stopped.
    ParsePosition position;
    try {
        *document = nlohmann::ordered_json::parse(
            i_Text, [&position](int i_Depth, nlohmann::ordered_json::parse_event_t i_Event, nlohmann::ordered_json& i_Parsed) {
                return position.Follow(i_Depth, i_Event, i_Parsed);
            });
    } catch (const nlohmann::ordered_json::exception& error) {
        const std::string field = position.Path();
        throw DataError(i_Source, field.empty() ? "(syntax)" : field, std::string("not valid JSON: ") + error.what());
    }
    // Taken before the call below moves document away, since arguments may be evaluated in any
    // order.
    const nlohmann::ordered_json* root = document.get();
    return JsonNode(std::make_shared<const std::string>(i_Source), std::move(document), root, "");
}

void JsonNode::Fail(const std::string& i_Problem) const
{
    throw DataError(*m_Source, m_Path.empty() ? "(top level)" : m_Path, i_Problem);
}

// Answers false for a value that is not an object, where Find fails.
bool JsonNode::Has(const std::string& i_Field) const
{
    return m_Value->is_object() && m_Value->contains(i_Field);
}

// Only an absent field gives nullopt. A field holding null is found, and reading it as a number or
// text then fails.
std::optional<JsonNode> JsonNode::Find(const std::string& i_Field) const
{
    if (!m_Value->is_object()) {
        Fail(std::string("expected an object, found ") + kindOf(*m_Value));
    }
    auto it = m_Value->find(i_Field);
    if (it == m_Value->end()) {
        return std::nullopt;
    }
    return JsonNode(m_Source, m_Document, &*it, m_Path.empty() ? i_Field : m_Path + "." + i_Field);
}

JsonNode JsonNode::operator[](const std::string& i_Field) const
{
    if (auto found = Find(i_Field)) {
        return *found;
    }
    // Reported at this object's path, as the absent field has no node. Fail never returns, so no
    // return statement follows.
    Fail("missing field '" + i_Field + "'");
}

std::vector<JsonNode> JsonNode::Elements() const
{
    if (!m_Value->is_array()) {
        Fail(std::string("expected an array, found ") + kindOf(*m_Value));
    }
    std::vector<JsonNode> elements;
    elements.reserve(m_Value->size());
    for (std::size_t i = 0; i < m_Value->size(); ++i) {
        elements.push_back(JsonNode(m_Source, m_Document, &(*m_Value)[i], m_Path + "[" + std::to_string(i) + "]"));
    }
    return elements;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Fields() const
{
    if (!m_Value->is_object()) {
        Fail(std::string("expected an object, found ") + kindOf(*m_Value));
    }
    std::vector<std::pair<std::string, JsonNode>> fields;
    for (auto it = m_Value->begin(); it != m_Value->end(); ++it) {
        fields.emplace_back(it.key(), JsonNode(m_Source, m_Document, &*it, m_Path.empty() ? it.key() : m_Path + "." + it.key()));
    }
    return fields;
}

double JsonNode::AsDouble() const
{
    if (!m_Value->is_number()) {
        Fail(std::string("expected a number, found ") + kindOf(*m_Value));
    }
    const double value = m_Value->get<double>();
    if (!std::isfinite(value)) {
        Fail("expected a finite number");
    }
    return value;
}

// The range is checked as a double because converting a value beyond float's range is undefined:
// 1e39 fails here rather than reaching the cast.
float JsonNode::AsFloat() const
{
    const double value = AsDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        Fail("number out of range");
    }
    return static_cast<float>(value);
}

// The way the number is written decides: 3 is accepted, while 3.0 is stored as floating point and
// reported as a fraction.
int JsonNode::AsInt() const
{
    if (!m_Value->is_number_integer()) {
        Fail(std::string("expected a whole number, found ") + (m_Value->is_number() ? "a fraction" : kindOf(*m_Value)));
    }
    // Read at 64 bits so that 3000000000 is seen whole and refused, not cut down to an int.
    const auto value = m_Value->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail("whole number out of range");
    }
    return static_cast<int>(value);
}

bool JsonNode::AsBool() const
{
    if (!m_Value->is_boolean()) {
        Fail(std::string("expected true or false, found ") + kindOf(*m_Value));
    }
    return m_Value->get<bool>();
}

std::string JsonNode::AsString() const
{
    if (!m_Value->is_string()) {
        Fail(std::string("expected text, found ") + kindOf(*m_Value));
    }
    return m_Value->get<std::string>();
}

float JsonNode::AsFloatIn(float i_Min, float i_Max) const
{
    // The bounds are compared after rounding to float. The message prints six decimals, so a value
    // barely above a maximum of 1 can be reported as 1.000000.
    const float value = AsFloat();
    if (value < i_Min || value > i_Max) {
        Fail("must be between " + std::to_string(i_Min) + " and " + std::to_string(i_Max) + ", found " + std::to_string(value));
    }
    return value;
}

int JsonNode::AsIntIn(int i_Min, int i_Max) const
{
    const int value = AsInt();
    if (value < i_Min || value > i_Max) {
        Fail("must be between " + std::to_string(i_Min) + " and " + std::to_string(i_Max) + ", found " + std::to_string(value));
    }
    return value;
}

// The default, here and in the three methods below, stands in only for an absent field; one of the
// wrong kind, null included, still fails.
float JsonNode::FloatOr(const std::string& i_Field, float i_Default) const
{
    auto found = Find(i_Field);
    return found ? found->AsFloat() : i_Default;
}

int JsonNode::IntOr(const std::string& i_Field, int i_Default) const
{
    auto found = Find(i_Field);
    return found ? found->AsInt() : i_Default;
}

bool JsonNode::BoolOr(const std::string& i_Field, bool i_Default) const
{
    auto found = Find(i_Field);
    return found ? found->AsBool() : i_Default;
}

std::string JsonNode::StringOr(const std::string& i_Field, const std::string& i_Default) const
{
    auto found = Find(i_Field);
    return found ? found->AsString() : i_Default;
}

void JsonNode::RequireKnownFields(const std::vector<std::string_view>& i_Known) const
{
    for (const auto& [name, value] : Fields()) {
        if (std::find(i_Known.begin(), i_Known.end(), name) == i_Known.end()) {
            // Fails on the field's own node, so the reported path ends in the unknown name.
            value.Fail("unknown field '" + name + "'");
        }
    }
}

} // namespace engine
