#pragma once
// Reading a written copy back and checking every edit and picture.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/tags/edit_values.h"
#include "library/tags/writable.h"

namespace zyv::library {

/// "verify: {} read back {}, expected {}", "verify: rating read back {} stars,
/// expected {}", or the openers' texts.
base::Result<> verify_written_tags(const std::filesystem::path& copy, WritableFormat format,
                                   std::span<const TagEdit> edits);
/// "pictures changed across the write: {} in, {} out" (expected, found).
base::Result<> verify_pictures(const std::filesystem::path& copy, WritableFormat format,
                               std::vector<std::string> expected);

}  // namespace zyv::library
