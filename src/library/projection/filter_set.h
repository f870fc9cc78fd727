#pragma once
// The facet filter of library views and smart playlists: per-field value
// lists plus an optional id set, its evaluation into a row mask, its editing
// operations and its test on queue, history and playlist entries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/search.h"

namespace zyv::library {

struct FilterEntry {
    FilterField field = FilterField::Artist;
    std::vector<std::string> values;  // alternatives
    friend bool operator==(const FilterEntry&, const FilterEntry&) = default;
};

struct FilterSet {
    std::vector<FilterEntry> fields;
    std::optional<std::unordered_set<TrackId>> ids;
    friend bool operator==(const FilterSet&, const FilterSet&) = default;
};

/// None when the filter sets no condition; otherwise one byte per row, 1 for
/// a live library row that passes every entry (and the id set). Parallel.
std::optional<std::vector<std::uint8_t>> apply_filter(const Projection& p, const FilterSet& filter);

/// Removes every entry of `field`.
void clear_filter_column(FilterSet& filter, FilterField field);
/// Toggles `value` in the field's first entry (creating it), then drops
/// entries left without values.
void toggle_filter_value(FilterSet& filter, FilterField field, std::string_view value);
/// The values of the field's first entry.
std::vector<std::string> filter_values_for(const FilterSet& filter, FilterField field);
bool filter_is_empty(const FilterSet& filter);
bool filter_fields_empty(const FilterSet& filter);

/// A genre text matches a filter value: an empty value matches genre texts
/// holding no genre; otherwise any split, alias-mapped genre equals the
/// alias-mapped value (lower-case equality with `fold`).
bool genre_value_matches(std::string_view genre, std::string_view value, bool fold);
/// A comment matches a value: split at ';' and ',', parts trimmed; an empty
/// value matches comments without parts.
bool comment_value_matches(std::string_view comment, std::string_view value, bool fold);
/// A folder name is selected by a value when it equals it or lies below it.
bool folder_selected(std::string_view folder, std::string_view value);
/// The year a filter value selects: digits only after one optional '+', at
/// most 65535; none otherwise.
std::optional<std::uint16_t> filter_year_value(std::string_view value);

/// The filter applied to an entry that is not a projection row.
bool entry_matches_filter(const FilterSet& filter, const EntryFields& entry, bool fold);

}  // namespace zyv::library
