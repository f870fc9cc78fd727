#pragma once
// The tag editor's fixed field table, its column keys and widths, and the
// small text helpers its rows and headers share. Pure; any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/tag_field.h"

namespace zyv::tags::editor {

struct TagFieldDef {
    std::string_view key;  // label (lower case), column key and saved name at once
    library::TagFieldKind field;
    bool per_track;  // differs from track to track: the form leaves it alone for many files
    float width;     // default column width
};

inline constexpr std::size_t kFieldCount = 14;
inline constexpr std::size_t kStandardColumns = kFieldCount + 1;  // "file" first

using K = library::TagFieldKind;
inline constexpr std::array<TagFieldDef, kFieldCount> kFieldTable = {{
    {"title", K::Title, true, 150},
    {"title sort", K::TitleSort, true, 150},
    {"artist", K::Artist, false, 150},
    {"artist sort", K::ArtistSort, false, 150},
    {"album artist", K::AlbumArtist, false, 150},
    {"album artist sort", K::AlbumArtistSort, false, 150},
    {"album", K::Album, false, 150},
    {"album sort", K::AlbumSort, false, 150},
    {"genre", K::Genre, false, 150},
    {"year", K::Year, false, 64},
    {"track", K::TrackNo, true, 64},
    {"disc", K::DiscNo, true, 64},
    {"comment", K::Comment, false, 150},
    {"rating", K::Rating, false, 96},
}};
inline constexpr std::size_t kRatingField = 13;

constexpr bool is_sort_field(std::size_t i) {
    return i == 1 || i == 3 || i == 5 || i == 7;
}
/// The field index of a library field kind among the fourteen.
std::optional<std::size_t> field_of_kind(library::TagFieldKind kind);

/// "file" 0, the fields 1..14, "tag:KEY" 15 plus KEY's place in `tag_columns`.
std::optional<std::size_t> column_index(std::string_view key,
                                        const std::vector<std::string>& tag_columns);
/// "tag:" keys and the four sort fields are shown only on request.
bool is_optional_column(std::string_view key);
/// The fifteen standard columns' default widths.
std::vector<float> default_column_widths();
/// Saved widths as they are (15), migrated from a layout without the sort
/// columns (11), or nothing.
std::optional<std::vector<float>> restore_column_widths(const std::vector<float>& saved);

/// Control characters as spaces, white space runs as one space, at most 240
/// characters and "...".
std::string single_line_label(std::string_view text);
/// Every space-separated piece's first character upper-cased; spaces kept.
std::string title_case_label(std::string_view text);
/// A tag column's head: the tag's name on one line, in title case.
std::string tag_column_label(std::string_view key);
/// Only ASCII letters and digits, lower-cased.
std::string normalize_tag_key(std::string_view text);
/// The label of the standard field that writes a tag key, if any.
std::optional<std::string_view> field_for_tag_key(std::string_view key);

struct MergedCell {
    std::string text;
    bool mixed = false;
    friend bool operator==(const MergedCell&, const MergedCell&) = default;
};
/// The first text when all agree; else empty and mixed. No texts: empty, not mixed.
MergedCell merge_column_cells(const std::vector<std::string>& texts);

/// Width of the form's label column: max(84, 7.5 px per character of the
/// longest title-cased label shown), rounded up.
int form_label_width(bool sort_fields);

}  // namespace zyv::tags::editor
