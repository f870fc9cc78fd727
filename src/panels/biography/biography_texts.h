#pragma once
// The pure pieces of the biography sheet. Any thread; texts translated in
// the current language.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/artists/artist_records.h"

namespace zyv::panels::biography {

/// The text as Markdown: special characters escaped, each valid link (a
/// range inside the text on character boundaries, not overlapping an earlier
/// one) an inline link with spaces, control characters, parentheses, angle
/// brackets, backslashes and backticks of its URL percent-encoded.
std::string bio_markdown(const std::string& text,
                         const std::vector<services::artists::BioLink>& links);

/// 999 → "999", 1000 → "1k", 1234 → "1.2k", 123456 → "123k", 2500000 → "2.5M".
std::string compact_count(std::uint64_t n);

/// The country's flag from a two-letter code (any case, spaces trimmed);
/// empty for any other text.
std::string flag_text(std::string_view country);

/// "Active 1990–2001", "Active since 1990", or empty (no begin year, or an
/// ended artist without an end year).
std::string active_years(const services::artists::ArtistProfile& profile);

}  // namespace zyv::panels::biography
