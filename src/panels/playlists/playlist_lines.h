#pragma once
// The lines of the playlists panel: every playlist's heading, and under an
// open one its tracks, optionally cut into album runs. Built from the
// playlists as loaded (entries kept between reloads by the panel) and the
// search in force; pure, so the panel, its tests and the benchmark share it.
// UI thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/panel/panel_enums.h"
#include "library/playlists/list_rows.h"
#include "library/projection/filter_set.h"
#include "library/projection/query_terms.h"
#include "library/projection/search.h"
#include "panel_api/group_head/album_heads.h"

namespace zyv::panels::playlists {

using zyv::library::TrackId;

/// The key of a smart playlist's line: FNV-1a of the playlist id's and the
/// track id's little-endian bytes, made negative and odd, so it is stable
/// across reloads and never meets a member row id.
std::int64_t smart_entry_key(std::int64_t playlist, TrackId track);

/// One playlist as the reload took it from the catalogue.
struct LoadedPlaylist {
    zyv::library::PlaylistSummary summary;
    std::int64_t count = 0;  // member rows, or a smart playlist's matches now
    /// Loaded only while the playlist is open (or the list narrowed); the
    /// entry keys are set (smart ones derived). Shared with the panel's cache.
    std::shared_ptr<const std::vector<zyv::library::PlaylistEntry>> entries;
    /// The entries' folded texts, one each, so a keystroke folds nothing.
    /// Absent: folded at test time.
    std::shared_ptr<const std::vector<zyv::library::FoldedEntry>> folded;
};

/// The folded texts of each entry, in order.
std::shared_ptr<const std::vector<zyv::library::FoldedEntry>> fold_entries(
    const std::vector<zyv::library::PlaylistEntry>& entries);

enum class LineKind : std::uint8_t { heading, run_heading, run_detail, track };

struct PlaylistLine {
    LineKind kind = LineKind::heading;
    std::uint32_t playlist = 0;  // index into the loaded playlists
    std::uint32_t entry = 0;     // index into its entries (track lines)
    std::uint32_t run = 0;       // index into the runs (run lines)
    bool open = false;           // heading: its tracks are listed
    bool reversed = false;       // heading: listed last to first
};

struct SearchInputs {
    std::vector<zyv::library::QueryTerm> terms;
    zyv::library::FilterSet filter;
    bool fold_case = false;
    /// A text or a filter narrows the list: every playlist searched.
    bool narrowed() const { return !terms.empty() || !zyv::library::filter_is_empty(filter); }
};

struct BuiltLines {
    std::vector<PlaylistLine> lines;
    std::vector<panel_api::GroupSummary> runs;
    std::set<std::string> sources;  // distinct non-empty sources of listed entries
};

/// The lines of `playlists` in order. Narrowed: only entries passing the
/// search, playlists without one left out, every playlist open. Entries of
/// a playlist in `reversed` are listed last to first; album runs are cut in
/// listed order (same album and album artist as the run's first entry).
BuiltLines build_lines(const std::vector<LoadedPlaylist>& playlists, const SearchInputs& search,
                       const std::unordered_set<std::int64_t>& expanded,
                       const std::unordered_set<std::int64_t>& reversed, core::Headers headers);

/// Where a drop on line `row` goes: a playlist and the entry to go before
/// (none: the end). Lines of a reversed playlist show it last to first, so
/// a drop above a line goes after its entry; `passed` keys (the moving
/// lines) are skipped on the way up.
struct DropTarget {
    std::int64_t playlist = 0;
    std::optional<std::int64_t> anchor;
    bool operator==(const DropTarget&) const = default;
};
std::optional<DropTarget> drop_target(const std::vector<LoadedPlaylist>& playlists,
                                      const std::vector<PlaylistLine>& lines, std::size_t row,
                                      const std::vector<std::int64_t>& passed);

}  // namespace zyv::panels::playlists
