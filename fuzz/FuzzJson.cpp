// Any document: every reading of every value either works or names its field.
#include "fuzz/FuzzInput.h"

namespace {

// A DataError is swallowed per reading, so a refused one does not stop the next; any other
// exception leaves the walk and reaches the fuzzer.
void walk(const engine::JsonNode& i_Node, int i_Depth)
{
    for (auto read : {+[](const engine::JsonNode& n) { n.AsDouble(); }, +[](const engine::JsonNode& n) { n.AsFloat(); },
                      +[](const engine::JsonNode& n) { n.AsInt(); }, +[](const engine::JsonNode& n) { n.AsBool(); },
                      +[](const engine::JsonNode& n) { n.AsString(); }}) {
        try {
            read(i_Node);
        } catch (const engine::DataError&) {
        }
    }
    // Values at depth 65 still get the five readings, but their children are not visited, which
    // bounds the recursion on deeply nested input.
    if (i_Depth > 64) {
        return;
    }
    try {
        for (const auto& [name, field] : i_Node.Fields()) {
            walk(field, i_Depth + 1);
        }
    } catch (const engine::DataError&) {
    }
    // Tried apart from the fields, so a DataError there does not skip the elements.
    try {
        for (const auto& element : i_Node.Elements()) {
            walk(element, i_Depth + 1);
        }
    } catch (const engine::DataError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    return fuzzing::LoadJson(i_Data, i_Size, [](const engine::JsonNode& i_Document) { walk(i_Document, 0); });
}
