#pragma once
// The process-wide table of source display labels, and the source tests of
// the projection that read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zyv::library {

/// Replaces the label table (source value -> display label). Any thread; the
/// source services call it when they rebuild their labels.
void set_source_labels(std::unordered_map<std::string, std::string> table);

/// Counts the replacements of the table: a label kept from an older count is
/// stale (another language, a renamed account).
std::uint64_t source_labels_revision();

/// A copy of the label of `text`, or of `text` itself when the table has no
/// entry for it. Takes the read lock only.
std::string intern_name(std::string_view text);

/// True for a remote source ("subsonic:" plus at least one byte, or any
/// "plugin:" value) that `available` does not hold exactly.
bool is_source_hidden(const std::unordered_set<std::string>& available, std::string_view source);

/// fold_text of each source value's display label, in pool order.
std::vector<std::string> folded_source_labels(const std::vector<std::string>& source_names);

/// Whether a search needle (folded) is in a source's folded value or in its
/// folded label; an empty needle matches.
bool source_matches(std::string_view source_name, std::string_view needle);

}  // namespace zyv::library
