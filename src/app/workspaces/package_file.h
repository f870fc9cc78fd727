#pragma once
// The workspace package file: one JSON object, pretty-printed with two-space
// indentation and no final newline, "$schema" first (pointing at the schema
// beside the packages folder), then the bundle's keys. Reading follows the
// bundle codec (lenient lists and appearance words, strict elsewhere) and
// refuses packages of a newer format.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/settings/workspace.h"

namespace zyv::workspaces {

/// The log target of the package store, the descriptions and the watcher.
inline constexpr std::string_view kTarget = "zyv::workspaces";
/// The "$schema" of every package the program writes, relative to the file.
inline constexpr std::string_view kSchemaRef = "../schemas/workspace.schema.json";

/// The package in `text` by the record rules alone (no version check, the
/// name as written). The error says what failed and where.
base::Result<core::WorkspaceBundle> parse_workspace_text(std::string_view text);

/// The package as the program reads one: none when the text does not parse
/// or its version is 2 or more; a blank name becomes `stem` (none when that
/// is blank too).
std::optional<core::WorkspaceBundle> read_workspace_text(std::string_view text,
                                                         std::string_view stem);

/// The text the program writes for `bundle`. Fails only when a value cannot
/// be written.
base::Result<std::string> workspace_package_text(const core::WorkspaceBundle& bundle);

/// The schema file's text (with its final newline): the document of
/// `core::workspace_schema()` with every schema's keys in reading order
/// ($schema, title, description, type, format, properties, the rest, $defs);
/// none when it does not serialise.
std::optional<std::string> workspace_schema_text();

/// The file stem of `path` as text (invalid bytes replaced), or none when it
/// is blank after trimming.
std::optional<std::string> nonblank_file_stem(const std::filesystem::path& path);

/// Whether the text is empty after trimming white space.
bool is_blank(std::string_view text);

}  // namespace zyv::workspaces
