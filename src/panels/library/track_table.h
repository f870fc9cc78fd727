#pragma once
// The library table's delegate state: the installed view with its
// generations, the header columns and sort, the playing rows, the exact row
// geometry the virtualised view places its recycled row items by, the cell
// texts, and the two caches the drawing reads (cover paths per visible page,
// source labels). UI thread.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "panels/library/columns/column_catalog.h"
#include "panels/library/view_build.h"

namespace zyv::panels::library {

using zyv::library::RowIndex;
using zyv::library::TrackId;
using zyv::library::ViewEntry;

/// The heights a row list is measured with.
struct RowHeights {
    double track = 26;       // track rows and disc dividers: row height + spacing
    double head = 26;        // one header line
    double gap_above = 0;    // on the first line of a block
    double gap_below = 0;    // on the last line of a block
    std::uint8_t lines = 1;  // header lines per block
    double scale = 1;
    bool operator==(const RowHeights&) const = default;
};

/// Prefix sums of the entries' heights, as doubles: a million rows sit at
/// offsets near 3·10^7 px, where floats are 2 px apart.
class RowGeometry {
public:
    void rebuild(const std::vector<ViewEntry>& entries, const RowHeights& heights);
    std::size_t size() const { return tops_.empty() ? 0 : tops_.size() - 1; }
    double top(std::size_t i) const { return tops_[i]; }
    double height(std::size_t i) const { return tops_[i + 1] - tops_[i]; }
    double total() const { return tops_.empty() ? 0 : tops_.back(); }
    /// The entry whose span holds `offset` (clamped to the list); none when empty.
    std::optional<std::size_t> entry_at(double offset) const;
    /// The first entry whose bottom lies below `offset`.
    std::size_t first_below(double offset) const;
    /// Whether this geometry was built for these entries and heights.
    bool built_for(const std::vector<ViewEntry>* entries, const RowHeights& h) const {
        return entries == entries_ && h == heights_;
    }

private:
    std::vector<double> tops_;
    const std::vector<ViewEntry>* entries_ = nullptr;
    RowHeights heights_;
};

/// The offset that puts a row of `height` at `top` in the middle of a
/// viewport, within 0..max_offset.
double scroll_offset_to_centre(double top, double height, double viewport, double max_offset);
/// One frame of a glide towards `wanted`: a step of the distance times
/// 1 - 0.08^(10 dt) (dt capped at 0.05 s), or the wanted offset itself once
/// less than 1 px is left; whether the glide goes on.
std::pair<double, bool> smooth_scroll_step(double offset, double wanted, double dt);

/// The tinted bands of the striped empty rows that fill the viewport below
/// the last entry: the entries count on past the list at `track` px each and
/// every odd one is tinted, as the rows above are; y relative to the
/// viewport's top. Nothing when the list ends below the viewport.
struct StripeBand {
    double y = 0;
    double height = 0;
    bool operator==(const StripeBand&) const = default;
};
std::vector<StripeBand> stripe_fill(const RowGeometry& g, double offset, double viewport,
                                    double track);

/// Where a header line draws its block's art tile, in the line's own
/// coordinates: one square of side max(0, lines × head − 2 × margin) for the
/// whole block (all scaled), `inset` in from the art side, its top `top`
/// from the line's top. Each line draws it shifted up by its distance from
/// the block's top, so the lines together show one tile.
struct HeadTile {
    double size = 0;
    double top = 0;
    double inset = 0;
    bool operator==(const HeadTile&) const = default;
};
HeadTile head_tile(const RowHeights& h, std::uint8_t line, double art_margin);

/// A row item of the fixed pool, placed in viewport coordinates.
struct PlacedRow {
    std::size_t slot = 0;
    std::size_t entry = 0;
    double y = 0;  // relative to the viewport's top: never a large number
    double height = 0;
    bool operator==(const PlacedRow&) const = default;
};

/// Assigns the visible entries to a pool of row items; an entry that stays
/// visible keeps its item, so a scroll step rebinds only the rows that came
/// into view. The pool grows to the most rows a placement has shown, up to
/// `limit`, and never shrinks: each slot is a whole row of items, so a small
/// window does not hold the rows of a tall one.
class RowPool {
public:
    explicit RowPool(std::size_t limit = 96) : limit_(limit) {}
    std::size_t slots() const { return slot_entry_.size(); }
    std::size_t limit() const { return limit_; }
    /// The rows to show at `offset` in a viewport of `height`.
    std::vector<PlacedRow> place(const RowGeometry& g, double offset, double height);
    /// Forgets every assignment (a new row list).
    void reset() { std::fill(slot_entry_.begin(), slot_entry_.end(), std::nullopt); }

private:
    std::size_t limit_;
    std::vector<std::optional<std::size_t>> slot_entry_;
};

/// Cover paths by track, looked up a visible page at a time with one query
/// and kept in a bounded, least recently used map; emptied per generation.
class CoverPaths {
public:
    using Lookup =
        std::function<std::vector<std::optional<std::string>>(const std::vector<TrackId>&)>;
    explicit CoverPaths(std::size_t capacity = 2048) : capacity_(capacity) {}
    /// Makes sure every id of the page has an answer (one lookup for the
    /// missing ones).
    void fill_page(const std::vector<TrackId>& ids, const Lookup& lookup);
    /// The answer held for a track: none when unknown, an empty text when
    /// the track has no path.
    std::optional<std::string> path(TrackId id) const;
    void clear();
    std::size_t size() const { return map_.size(); }
    std::size_t lookups() const { return lookups_; }

private:
    std::size_t capacity_;
    std::list<TrackId> use_;
    std::unordered_map<TrackId, std::pair<std::string, std::list<TrackId>::iterator>> map_;
    std::size_t lookups_ = 0;
};

/// The text and colour token of one cell.
struct CellText {
    std::string text;
    std::string reading;  // shown in parentheses in the faint colour
    std::string color;    // palette token name
    std::string mark = {};  // drawn small after the text, in the faint colour; the text small too
    bool operator==(const CellText&) const = default;
};

/// What the cells read besides the projection row.
struct CellInputs {
    bool playing = false;
    bool compact_plays = false;
    bool show_readings = false;
    bool album_gain = false;  // ReplayGain in album mode
    std::int64_t clock = 0;   // Unix seconds of the frame
    const Scores* similarity = nullptr;
};

/// The cell of `key` for projection row `row`; an unknown key is empty.
CellText track_cell_text(const zyv::library::Projection& p, RowIndex row, std::string_view key,
                         const CellInputs& in);
/// "+" or "-" and the absolute value with two fraction digits.
std::string gain_text(float db);

/// The relative-date clock: the system time read at most every 30 s.
class TableClock {
public:
    using Now = std::function<std::int64_t()>;
    explicit TableClock(Now now = {});
    std::int64_t read(std::int64_t steady_secs);

private:
    Now now_;
    std::int64_t secs_ = 0;
    std::optional<std::int64_t> refreshed_;
};

struct TrackTable {
    std::vector<columns::HeaderColumn> columns;
    std::optional<columns::SortState> sort;
    columns::LabelMap labels;
    std::string label_locale;
    columns::CollapsedMap collapsed;

    LibraryView view = empty_view();
    std::shared_ptr<const zyv::library::Projection> projection;  // the view's
    std::uint64_t projection_generation = 0;
    std::uint64_t build_generation = 0;
    std::uint64_t selection_generation = 0;

    std::optional<TrackId> playing_track, pending_track;
    std::optional<std::size_t> playing_row, pending_row, playing_group;

    std::set<TrackId> favourites;
    std::shared_ptr<const Scores> similarity;
    std::optional<TrackId> similarity_seed;
    std::string similarity_model;

    CoverPaths cover_paths;
    std::unordered_map<std::string, std::string> source_labels;

    RowHeights heights;
    RowGeometry geometry;

    const std::vector<ViewEntry>& entries() const { return *view.entries; }
    /// The geometry of the installed rows, rebuilt only when the rows or
    /// their heights changed.
    const RowGeometry& row_geometry();

    /// Installs a built view; false (and nothing changed) when `build` or
    /// `generation` is no longer current.
    bool apply_view(std::uint64_t build, std::uint64_t generation, std::uint64_t current_generation,
                    std::shared_ptr<const zyv::library::Projection> current, LibraryView v);
    void set_playing_tracks(std::optional<TrackId> playing, std::optional<TrackId> pending);
    void locate_playing();
    enum class KeyKind { track, group };
    std::optional<std::size_t> entry_for_key(KeyKind kind, std::uint64_t key) const;
    /// The track id shown by a track entry.
    std::optional<TrackId> entry_track(std::size_t entry) const;
    /// The header columns' keys.
    std::vector<std::string> column_keys() const;
};

}  // namespace zyv::panels::library
