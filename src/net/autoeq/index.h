#pragma once
// The published headphone-correction results: the index of every measured
// headphone (a Markdown list), its search, and one headphone's profile read
// into the ten fixed bands. The fetches block; callers run them off the UI
// thread. Parse and search are pure. Nothing here logs or caches.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "net/autoeq/profile_text.h"

namespace zyv::net {

struct AutoEqEntry {
    std::string name;    // the link text
    std::string path;    // the link target without "./", as percent-encoded in the index
    std::string source;  // who measured it, without a leading "by "; may be empty
    bool operator==(const AutoEqEntry&) const = default;
};

/// The index text as served (GET of results/INDEX.md under the service's base).
base::Result<std::string> fetch_autoeq_index();
/// Every "- [name](path) by source" line, in line order.
std::vector<AutoEqEntry> parse_autoeq_index(std::string_view text);
/// 0 for the whole query, 1 a prefix, 2 a substring, else 3 + the name's bytes.
std::size_t autoeq_match_rank(std::string_view lower_name, std::string_view lower_query);
/// Entries whose name or source holds every term, best rank first, then by
/// name; at most `limit`. A blank query gives the first `limit` entries.
std::vector<const AutoEqEntry*> search_autoeq_index(const std::vector<AutoEqEntry>& entries,
                                                    std::string_view query, std::size_t limit);
/// The fixed-band file of the entry's folder, its parametric file when that
/// one is missing (404), read as a profile named `name`.
base::Result<AutoEqProfile> fetch_autoeq_profile(std::string_view path, std::string_view name);

}  // namespace zyv::net
