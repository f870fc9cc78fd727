#pragma once
// The JSON Schema (draft 2020-12) of a workspace package, generated from the
// same field tables the bundle codec reads and writes with: descriptions from
// the tables' documentation texts, defaults from the records' defaults.

#include "core/json/json.h"
#include "core/json/schema_gen.h"

namespace zyv::core {

inline constexpr const char* kJsonSchemaDraft = "https://json-schema.org/draft/2020-12/schema";

/// The root object of the document (type, properties, description); the
/// definitions it meets go into `gen`.
Json workspace_bundle_schema(SchemaGen& gen);

/// The whole document: the root, then `title`, `$schema`, `$defs` and
/// `required` ["version", "name", "appearance"]. Two calls give equal values.
Json workspace_schema();

}  // namespace zyv::core
