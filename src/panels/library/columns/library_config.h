#pragma once
// The saved configuration of a library panel: its query, columns, sort,
// grouping with the collapsed groups, row and header looks and follow
// behaviour, stored flat beside the chrome keys. Values are kept as saved;
// `resolve_looks` applies the clamps where the panel reads them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"
#include "library/projection/view_rows.h"
#include "panels/common/table_looks.h"

namespace zyv::panels::library::columns {

using core::ArtSide;
using core::Density;
using core::GroupBy;
using core::Headers;
using core::HeadPiece;
using core::QuerySource;
using core::TileFace;
using GenreFace = core::TileFace;
using GroupName = zyv::library::GroupName;

/// One shown column of a layout.
struct ColumnSpec {
    std::string key;
    float width = 0;
    std::optional<std::string> label;
    ZYV_RECORD(ColumnSpec)
};

/// Which groups of one grouping are collapsed: all of them but `except`, or
/// only `except`.
struct CollapseState {
    bool all = false;
    std::vector<GroupName> except;
    ZYV_RECORD(CollapseState)
};

/// A group's name: a two-text array for an album group, else one text.
struct GroupNameCodec {
    static base::Result<GroupName> read(core::JsonIn in);
    static base::Result<core::Json> write(const GroupName& name, core::Sink sink);
};
using CollapsedMap = std::map<GroupBy, CollapseState>;

struct LibraryConfig : HeadingArt {
    core::PanelChrome chrome;
    std::string query;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    std::optional<float> row_height;
    std::optional<float> head_height;
    float row_spacing = 0;
    float head_text = 14;
    std::optional<Density> density;
    Headers headers = Headers::expanded;
    GroupBy group_by = GroupBy::album;
    bool group_search_results = true;
    CollapsedMap collapsed;
    std::vector<ColumnSpec> column_layout;
    std::optional<std::string> sort_key;
    bool sort_desc = false;
    std::uint64_t scroll_row = 0;
    bool follow_playing = false;
    bool resume_playing = false;
    bool smooth_follow = false;
    bool portrait_circle = true;
    GenreFace genre_face = GenreFace::tinted;
    bool header_flush = false;
    std::vector<HeadPiece> header_compact;
    std::vector<std::vector<HeadPiece>> header_lines;
    std::optional<bool> header_year;
    std::optional<bool> header_details;
    bool compact_plays = false;
    bool stripes = true;
    bool row_borders = true;
    bool column_headers = true;
    bool sort_on_click = false;
    /// The default columns' widths were fitted to the panel, never set by
    /// the user: a panel built from this record fits them again to its own
    /// width. Written only when true, so a record without it (as older
    /// builds saved them) keeps its widths as the user's.
    bool fit_columns = false;
    ZYV_RECORD(LibraryConfig)
};

/// The sizes a panel draws with (rows 26 high by default, or its density's).
using ResolvedLooks = TableLooks;
ResolvedLooks resolve_looks(const LibraryConfig& config);

/// The collapse state of one grouping: nothing collapsed without an entry.
zyv::library::CollapseState collapse_for(const CollapsedMap& map, GroupBy group);

}  // namespace zyv::panels::library::columns
