#pragma once
// The library table's fixed catalogue of 26 columns, the header columns a
// saved layout becomes, the sort marks, the group-header pieces with the
// default header layouts and the five built-in layouts. Labels follow the
// active locale; everything else never changes. Any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/projection/sort_rows.h"
#include "panels/library/columns/library_config.h"

namespace zyv::panels::library::columns {

using zyv::library::SortColumn;

struct LibraryColumn {
    std::string_view key;
    std::string label;
    float width = 0;
    std::optional<SortColumn> sort_field;
    bool right_aligned = false;
    bool shown_by_default = false;
};

/// The 26 entries in catalogue order, labels for the active locale; the
/// returned entries stay valid for the whole run.
std::span<const LibraryColumn> library_column_catalog();
const LibraryColumn* find_library_column(std::string_view key);

/// The field a column sorts by: none for cover, similar, favourite and keys
/// outside the catalogue; gain sorts by album gain in album ReplayGain mode.
std::optional<SortColumn> column_sort_field(std::string_view key);
/// Similar, or a column with a sort field.
bool column_sortable(std::string_view key);

enum class SortMark : std::uint8_t { unsorted, ascending, descending };

struct SortState {
    std::string key;
    bool descending = false;
    bool operator==(const SortState&) const = default;
};

struct HeaderColumn {
    std::string key;
    std::string label;
    float width = 0;
    bool align_end = false;
    std::optional<SortMark> mark;  // none: the column cannot sort
    bool operator==(const HeaderColumn&) const = default;
};

using LabelMap = std::map<std::string, std::string>;

/// An empty layout stands for the default one; keys outside the catalogue
/// are dropped; labels come from `labels`, else the catalogue.
std::vector<HeaderColumn> header_columns(const std::vector<ColumnSpec>& layout,
                                         const std::optional<SortState>& sort,
                                         const LabelMap& labels);
/// The column at `index` gets `mark`; every other sortable column unsorted.
void set_column_sort_marks(std::vector<HeaderColumn>& columns, std::size_t index, SortMark mark);

/// A group-header piece as menus and editors show it.
struct HeadPieceInfo {
    HeadPiece piece;
    std::string_view label_id;
    std::string_view icon;
    bool repeatable = false;
};
std::span<const HeadPieceInfo> head_piece_catalog();

struct HeadLayout {
    std::vector<HeadPiece> compact;
    std::vector<std::vector<HeadPiece>> lines;  // exactly three
    bool operator==(const HeadLayout&) const = default;
};
HeadLayout effective_head_layout(const LibraryConfig& config);
/// The lines an expanded head draws, by their index in `lines`: the
/// non-empty ones in order, or line 0 alone when every line is empty.
std::vector<std::uint8_t> drawn_header_lines(const std::vector<std::vector<HeadPiece>>& lines);
/// Lines in use: up to the last non-empty one, at least 1.
std::uint8_t header_line_count(const std::vector<std::vector<HeadPiece>>& lines);

/// The five built-in layouts with their label message ids.
std::vector<std::pair<std::string_view, LibraryConfig>> library_layout_presets();

/// An item of an orderable list (the custom-controls panel's).
struct OrderableItem {
    std::string key;
    std::string_view label_id;
    std::string_view icon;
    bool separator = false;
    bool line = false;  // drawn as a line
    bool repeatable = false;
    bool operator==(const OrderableItem&) const = default;
};
std::vector<OrderableItem> with_separator_items(std::vector<OrderableItem> items);

}  // namespace zyv::panels::library::columns
