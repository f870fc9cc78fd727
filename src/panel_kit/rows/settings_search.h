#pragma once
// The settings search: the terms typed into a settings window's search box,
// the sections of a page that count the rows they admit, and which rows pass.
// Rebuilt from the query on every render; any thread.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_kit {

struct SettingsSearch {
    /// Folded pieces of the query split at Unicode white space, in order;
    /// empty when no search is active.
    std::vector<std::string> terms;
};

/// The search of a query text.
SettingsSearch settings_search(std::string_view query);

/// True when every term occurs (byte-wise) in at least one folded text;
/// terms may be met by different texts. No terms: true. Terms and no texts:
/// false.
bool search_matches(const SettingsSearch& search, std::span<const std::string_view> texts);

/// A section of a settings page while it is filled.
struct Section {
    const SettingsSearch* search = nullptr;
    bool title_matches = false;  // every row passes
    std::size_t rows = 0;        // rows admitted so far
};

/// A section with the flag given.
Section section(const SettingsSearch& search, bool title_matches);
/// A section titled `title`: unfiltered when the search has no terms or the
/// title matches it.
Section titled_section(const SettingsSearch& search, std::string_view title);

/// Whether a row passes: at once when the section is unfiltered, else the
/// search over the label, the description when present, then the keywords.
bool row_matches_search(const Section& section, std::span<const std::string> keywords,
                        std::string_view label, const std::optional<std::string>& description);

/// Counts a row that passes; returns whether it did (the row is built then).
bool section_admit(Section& section, std::span<const std::string> keywords, std::string_view label,
                   const std::optional<std::string>& description);

/// The texts a row shows.
struct RowTexts {
    std::string label;
    std::optional<std::string> description;
};

/// The texts of the option named by message id `id`: the label, its
/// "description" attribute, and as keywords the caller's extra ones followed
/// by the pieces of its "keywords" attribute; nothing when the row does not
/// pass the section's search. Looked up in the active locale at each call.
std::optional<RowTexts> row_texts(const Section& section, std::string_view id,
                                  std::span<const std::string> extra_keywords);

/// The pieces of `text` split at Unicode white space, empty ones dropped.
std::vector<std::string> split_white_space(std::string_view text);

/// Option-grid columns for a viewport width: (width - 184) / 150 towards
/// zero, clamped to 2..4 (a negative or NaN quotient counts as 0).
unsigned grid_columns_for_width(float width);

}  // namespace zyv::panel_kit
