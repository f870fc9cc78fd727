#pragma once
// The fields of a writable file as the tag editor lists them: the fixed
// fields, custom items and the rating; and the other named fields.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/scanner/acoustic_tag.h"
#include "library/tag_field.h"
#include "library/tags/generic_tag.h"
#include "library/tags/writable.h"

namespace zyv::library {

using FieldListing = std::vector<std::pair<TagField, std::string>>;

/// Fixed fields in item order, then custom items in the file's order, then
/// the rating in tenths. "open: {}", "parse: {}", the refusals of
/// probe_writable, or "tag parser panicked on {}". Synchronous.
base::Result<FieldListing> read_tag_fields(const std::filesystem::path& path);
/// The file's rating 0..100; none when absent or unreadable.
std::optional<std::uint8_t> read_rating(const std::filesystem::path& path, WritableFormat format);

using NamedFields = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// The other named fields, one entry per key for text values (joined by
/// "; "), leaving out the keys the system manages itself.
base::Result<NamedFields> read_named_fields(const std::filesystem::path& path);
void collect_named_items(const std::vector<GenericItem>& items, TagFormat format,
                         const std::optional<std::string>& vendor, NamedFields& list);
void merge_named_value(NamedFields& list, std::string key, std::optional<std::string> value);
bool is_reserved_key(std::string_view key);

}  // namespace zyv::library
