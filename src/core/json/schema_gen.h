#pragma once
// The generator behind the workspace package's JSON Schema: it holds the
// definitions of one document in the order they were first met.

#include <functional>
#include <string>
#include <string_view>

#include "core/json/json.h"

namespace zyv::core {

class SchemaGen {
public:
    /// {"$ref": "#/$defs/<name>"}. The first time a name is met its slot is
    /// reserved at the end of $defs and then filled by `build`, so types met
    /// while it runs come after it.
    Json reference(std::string_view name, const std::function<Json(SchemaGen&)>& build);

    /// The definitions so far, in slot order.
    const Json& definitions() const { return defs_; }

private:
    Json defs_ = Json::object();
};

/// The schema of an optional value: a single `type` name becomes
/// [name, "null"]; anything else becomes anyOf [inner, {"type": "null"}].
Json nullable_schema(Json inner);

/// Puts `text` under `key` (overwriting in place); a bare `true` schema first
/// becomes an object; an empty text changes nothing.
void schema_set_text(Json& schema, std::string_view key, std::string_view text);

}  // namespace zyv::core
