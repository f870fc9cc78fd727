/*
 * Builds schema fragments: named definitions stored once and referred to by path, optional types
 * and text annotations.
 */
#include "core/json/schema_gen.h"

namespace zyv::core {

Json SchemaGen::reference(std::string_view name, const std::function<Json(SchemaGen&)>& build) {
    std::string key(name);
    // A type that refers to itself finds its reserved slot here and gets just the reference, so
    // the recursion ends.
    if (!defs_.contains(key)) {
        defs_[key] = nullptr;  // reserve the slot before nested types take theirs
        Json built = build(*this);
        // The slot is looked up again because nested definitions may have moved the entries.
        defs_[key] = std::move(built);
    }
    return Json{{"$ref", "#/$defs/" + key}};
}

Json nullable_schema(Json inner) {
    if (inner.is_object() && inner.contains("type") && inner["type"].is_string()) {
        inner["type"] = Json::array({inner["type"], "null"});
        return inner;
    }
    return Json{{"anyOf", Json::array({std::move(inner), Json{{"type", "null"}}})}};
}

void schema_set_text(Json& schema, std::string_view key, std::string_view text) {
    if (text.empty()) return;
    if (schema.is_boolean()) schema = Json::object();
    schema[std::string(key)] = std::string(text);
}

}  // namespace zyv::core
