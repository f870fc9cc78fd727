#pragma once
// Writing tag edits into an audio file through a verified temporary copy.

#include <filesystem>
#include <span>
#include <string>

#include "base/result.h"
#include "library/tag_field.h"

namespace zyv::library {

/// The sibling "<name>.zyv-write" a file is written through.
std::filesystem::path temp_write_path(const std::filesystem::path& path);

/// Applies the edits to a copy beside the file (temp_write_path), checks the
/// copy still reads as the same audio (same length, rate, channels), then
/// renames it over the file. On failure the copy is removed, the file is
/// untouched and an error text is returned. Handles the lyrics field; other
/// fields fail with an error rather than being dropped.
base::Result<> write_tags_atomic(const std::filesystem::path& path, std::span<const FieldEdit> edits,
                                 std::span<const FieldEdit> more_edits);

}  // namespace zyv::library
