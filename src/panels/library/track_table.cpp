/*
 * Turns a view of the library into what the track table draws: row positions, reused row slots,
 * cover paths, cell texts and the marks of the playing track. `apply_view` accepts a built view
 * and its projection together, then finds the playing and pending tracks in it; `row_geometry`
 * measures the entries when asked, and `RowPool::place` uses those measurements to choose the rows
 * in view. An entry's `value` depends on its kind: for a track it indexes the projection's ids,
 * for a header it indexes the view's groups. View and projection must therefore change as a pair.
 */
#include "panels/library/track_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "i18n/format.h"
#include "i18n/time_texts.h"
#include "library/projection/row_view.h"
#include "library/scanner/source_values.h"
#include "panel_api/strip/strip_marks.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::panels::library {

using K = ViewEntry::Kind;

// ------------------------------------------------------------- geometry

void RowGeometry::rebuild(const std::vector<ViewEntry>& entries, const RowHeights& h) {
    // One more element than there are entries: `tops_[i]` is the top of entry i and the last
    // element is the total height, so an entry's bottom is simply the next top.
    tops_.assign(entries.size() + 1, 0.0);
    const std::uint8_t last_line = std::max<std::uint8_t>(h.lines, 1) - 1;
    double y = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        tops_[i] = y;
        const auto& e = entries[i];
        double height = h.track;
        if (e.kind == K::Header) {
            height = h.head;
            // The gaps belong to the outer lines of a header, so a header of one line gets both.
            if (e.line == 0) height += h.gap_above;
            if (e.line == last_line) height += h.gap_below;
        }
        y += height * h.scale;
    }
    tops_.back() = y;
    // Only the address is kept, so the entry list has to outlive this geometry or be followed by
    // another rebuild.
    entries_ = &entries;
    heights_ = h;
}

// An offset on a boundary belongs to the lower entry, and one past the end gives the last entry.
// With tops 0, 20, 40 and a total of 60, offset 20 gives entry 1 and offset 100 gives entry 2.
std::optional<std::size_t> RowGeometry::entry_at(double offset) const {
    if (size() == 0) return std::nullopt;
    if (offset <= 0) return 0;
    auto it = std::upper_bound(tops_.begin(), tops_.end() - 1, offset);
    return std::size_t(it - tops_.begin()) - 1;
}

std::size_t RowGeometry::first_below(double offset) const {
    if (size() == 0) return 0;
    // The first entry whose bottom (the next top) is greater than offset.
    auto it = std::upper_bound(tops_.begin() + 1, tops_.end(), offset);
    // The search starts at the second top, hence the step back by one; the minimum covers offsets
    // at or past the total, where no bottom is greater.
    return std::min<std::size_t>(std::size_t(it - tops_.begin()) - 1, size() - 1);
}

HeadTile head_tile(const RowHeights& h, std::uint8_t line, double art_margin) {
    const double band = h.head * h.scale;
    const double margin = (std::isfinite(art_margin) ? art_margin : 0) * h.scale;
    const double lines = std::max<std::uint8_t>(h.lines, 1);
    const double offset = line == 0 ? -h.gap_above * h.scale : line * band;
    return {std::max(0.0, lines * band - 2 * margin), margin - offset, margin};
}

// Continues the odd-entry stripes below the last row. With 3 entries of height 20, offset 0 and
// viewport 130, it yields bands at 60 (entry 3) and 100 (entry 5).
std::vector<StripeBand> stripe_fill(const RowGeometry& g, double offset, double viewport,
                                    double track) {
    std::vector<StripeBand> out;
    // A track height of zero or less would keep `y` from ever reaching the viewport; the negated
    // test also turns away NaN.
    if (!(track > 0) || !std::isfinite(offset) || !std::isfinite(viewport)) return out;
    double y = g.total() - offset;
    for (std::size_t entry = g.size(); y < viewport; ++entry, y += track)
        if (entry % 2 == 1) out.push_back({y, track});
    return out;
}

double scroll_offset_to_centre(double top, double height, double viewport, double max_offset) {
    // Raising the upper bound to at least 0 matters because `std::clamp` is undefined when its
    // bounds are reversed, as they would be with a negative `max_offset`.
    return std::clamp(top - (viewport - height) / 2, 0.0, std::max(0.0, max_offset));
}

// Returns the next offset and whether to go on. The remaining distance decays exponentially with
// elapsed time, so two short frames cover as much as one long frame of the same total, up to the
// cap on `dt`. From 0 towards 100 with `dt` 0.05, the step lands near 71.7.
std::pair<double, bool> smooth_scroll_step(double offset, double wanted, double dt) {
    const double remaining = wanted - offset;
    // Decay alone would never arrive, so the last pixel is jumped and the animation ends.
    if (std::fabs(remaining) < 1) return {wanted, false};
    const double t = std::min(std::max(dt, 0.0), 0.05);
    const double factor = std::clamp(1 - std::pow(0.08, 10 * t), 0.0, 1.0);
    return {offset + remaining * factor, true};
}

// Assigns a slot to each entry in view, keeping the slot of an entry that was already there. If
// slots 0, 1, 2 hold entries 4, 5, 6 and the view moves to 5 to 7, entries 5 and 6 stay put and
// entry 7 takes slot 0. The result is in entry order, not slot order.
std::vector<PlacedRow> RowPool::place(const RowGeometry& g, double offset, double height) {
    std::vector<PlacedRow> out;
    if (g.size() == 0 || height <= 0) {
        reset();
        return out;
    }
    const std::size_t first = g.first_below(offset);
    std::size_t last = first;
    while (last < g.size() && g.top(last) < offset + height && last - first < limit_) ++last;
    // Slots grow but do not shrink here. Having at least as many slots as placed rows is what
    // guarantees that the unbounded search for a free slot below finds one.
    if (last - first > slots()) slot_entry_.resize(last - first);
    // Keep the slots of entries still in view; hand the others out again.
    std::vector<bool> keep(slots(), false);
    std::vector<std::optional<std::size_t>> slot_of(last - first);
    for (std::size_t s = 0; s < slots(); ++s) {
        const auto& e = slot_entry_[s];
        if (e && *e >= first && *e < last) {
            keep[s] = true;
            slot_of[*e - first] = s;
        }
    }
    std::size_t free = 0;
    for (std::size_t i = first; i < last; ++i) {
        auto& s = slot_of[i - first];
        if (!s) {
            while (keep[free]) ++free;
            s = free;
            keep[free] = true;
            slot_entry_[free] = i;
        }
        out.push_back({*s, i, g.top(i) - offset, g.height(i)});
    }
    // Leftover slots forget their entry, so a later call cannot take them for rows still on show.
    for (std::size_t s = 0; s < slots(); ++s)
        if (!keep[s]) slot_entry_[s].reset();
    return out;
}

// ---------------------------------------------------------- cover paths

void CoverPaths::fill_page(const std::vector<TrackId>& ids, const Lookup& lookup) {
    std::vector<TrackId> missing;
    for (TrackId id : ids) {
        auto it = map_.find(id);
        if (it == map_.end()) {
            if (std::find(missing.begin(), missing.end(), id) == missing.end())
                missing.push_back(id);
            continue;
        }
        // Splicing relinks the node without copying it, so the iterator stored in the map stays
        // valid.
        use_.splice(use_.begin(), use_, it->second.second);
    }
    if (missing.empty()) return;
    ++lookups_;
    auto answers = lookup ? lookup(missing) : std::vector<std::optional<std::string>>{};
    for (std::size_t k = 0; k < missing.size(); ++k) {
        // An absent answer is stored as an empty path, so the id counts as known and is not looked
        // up again until it is evicted or the cache is cleared.
        std::string path = k < answers.size() && answers[k] ? *answers[k] : std::string();
        use_.push_front(missing[k]);
        map_[missing[k]] = {std::move(path), use_.begin()};
    }
    // Evicts from the old end after the whole page is in. A page larger than the capacity loses
    // its own earliest additions.
    while (map_.size() > capacity_) {
        map_.erase(use_.back());
        use_.pop_back();
    }
}

// Nothing means the id is not cached, while an empty string means it was looked up without a
// result. Reading does not count as use for eviction.
std::optional<std::string> CoverPaths::path(TrackId id) const {
    auto it = map_.find(id);
    if (it == map_.end()) return std::nullopt;
    return it->second.first;
}

void CoverPaths::clear() {
    map_.clear();
    use_.clear();
}

// ---------------------------------------------------------------- cells

std::string gain_text(float db) {
    // The sign is written separately from the magnitude, so zero gets a plus and a small negative
    // value keeps its minus even if its digits round to zero.
    return std::string(std::signbit(db) ? "-" : "+") + i18n::format_decimal(2, std::fabs(db));
}

namespace {

std::string one_line(std::string_view text) {
    std::string s(text);
    for (auto& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

CellText named(std::string_view name, std::string_view sort, bool readings, std::string color) {
    CellText c{std::string(name), {}, std::move(color)};
    if (panel_api::shows_reading(name, sort, readings)) c.reading = std::string(sort);
    return c;
}

CellText muted(std::string text) {
    return {std::move(text), {}, "text_muted"};
}

}  // namespace

// `row` is a row of the projection, not a display entry. Missing values give empty text, and an
// unknown key gives an empty cell.
CellText track_cell_text(const zyv::library::Projection& p, RowIndex row, std::string_view key,
                         const CellInputs& in) {
    const auto r = zyv::library::track_row(p, row);
    if (key == "track") return muted(i18n::nonzero_text(r.track_no));
    if (key == "title")
        return named(r.title, r.title_sort, in.show_readings, in.playing ? "accent" : "text");
    if (key == "title_sort") return muted(std::string(r.title_sort));
    if (key == "artist") return named(r.artist, r.artist_sort, in.show_readings, "text_secondary");
    if (key == "artist_sort") return muted(std::string(r.artist_sort));
    if (key == "album_artist")
        return named(r.album_artist, r.album_artist_sort, in.show_readings, "text_secondary");
    if (key == "album_artist_sort") return muted(std::string(r.album_artist_sort));
    if (key == "album") return named(r.album, r.album_sort, in.show_readings, "text_secondary");
    if (key == "album_sort") return muted(std::string(r.album_sort));
    if (key == "genre") return {std::string(r.genre), {}, "text_secondary"};
    if (key == "comment") return {one_line(r.comment), {}, "text_secondary"};
    if (key == "year") return muted(i18n::nonzero_text(r.year));
    if (key == "codec") return muted(std::string(r.codec));
    if (key == "source") return {zyv::library::source_label(r.source), {}, "text_secondary"};
    if (key == "bitrate") return muted(i18n::nonzero_text(r.bitrate));
    if (key == "sample_rate") return muted(panel_api::format_khz(r.sample_rate));
    if (key == "bit_depth") return muted(i18n::nonzero_text(r.bit_depth));
    if (key == "gain") {
        auto g = zyv::library::row_gain(p, row, in.album_gain);
        return muted(g ? gain_text(*g) : std::string());
    }
    if (key == "duration") return muted(i18n::format_clock_ms(r.duration_ms));
    if (key == "bpm")
        return muted(r.bpm ? i18n::format_integer(std::int64_t(std::round(*r.bpm))) : "");
    if (key == "plays") {
        if (r.plays == 0) return muted("");
        CellText c = muted(i18n::format_integer(r.plays));
        if (in.compact_plays) c.mark = "|";
        return c;
    }
    if (key == "added")
        return muted(r.added > 0 ? i18n::format_ago(in.clock - r.added) : std::string());
    if (key == "similar") {
        if (!in.similarity) return muted("");
        auto it = in.similarity->find(p.ids[row]);
        return muted(it == in.similarity->end() ? std::string()
                                                : i18n::format_decimal(2, it->second));
    }
    if (key == "rating") {
        // Filled stars of the 0..100 rating; an unrated row stays empty.
        const int stars = (int(r.rating) + 10) / 20;
        // The integer division rounds to the nearest star, halves up: 49 gives 59 / 20 = 2 and 50
        // gives 60 / 20 = 3. A rating of 5 fills none but still shows five hollow stars, unlike an
        // unrated row.
        std::string text;
        for (int k = 0; k < 5 && r.rating > 0; ++k) text += k < stars ? "★" : "☆";
        return {text, {}, "accent"};
    }
    return {};
}

TableClock::TableClock(Now now) : now_(std::move(now)) {
    if (!now_)
        now_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
}

// The steady time decides when to ask again and the wall clock supplies the value. After a reading
// at 100, a call at 129 returns the same seconds and one at 130 asks anew.
std::int64_t TableClock::read(std::int64_t steady_secs) {
    if (refreshed_ && steady_secs - *refreshed_ < 30) return secs_;
    const std::int64_t now = now_();
    if (now >= 0) secs_ = now;  // a clock before 1970 keeps the last value
    // Set even when the value was rejected, so the next attempt also waits out the interval.
    refreshed_ = steady_secs;
    return secs_;
}

// ---------------------------------------------------------------- table

const RowGeometry& TrackTable::row_geometry() {
    if (!geometry.built_for(view.entries.get(), heights)) geometry.rebuild(*view.entries, heights);
    return geometry;
}

bool TrackTable::apply_view(std::uint64_t build, std::uint64_t generation,
                            std::uint64_t current_generation,
                            std::shared_ptr<const zyv::library::Projection> current,
                            LibraryView v) {
    // A view built for an outdated request or projection is refused before anything is changed.
    if (build != build_generation || generation != current_generation) return false;
    view = std::move(v);
    // Null lists are replaced by empty ones because the other methods dereference them unchecked.
    if (!view.entries) view.entries = empty_view().entries;
    if (!view.rows) view.rows = empty_view().rows;
    // Must be compared before `projection_generation` is overwritten below; a new view of the same
    // projection keeps both caches.
    if (generation != projection_generation) {
        cover_paths.clear();
        source_labels.clear();
    }
    projection_generation = generation;
    projection = std::move(current);
    locate_playing();
    return true;
}

void TrackTable::set_playing_tracks(std::optional<TrackId> playing,
                                    std::optional<TrackId> pending) {
    playing_track = playing;
    pending_track = pending;
    locate_playing();
}

std::optional<TrackId> TrackTable::entry_track(std::size_t entry) const {
    if (!projection || entry >= entries().size()) return std::nullopt;
    const auto& e = entries()[entry];
    if (e.kind != K::Track || e.value >= projection->ids.size()) return std::nullopt;
    return projection->ids[e.value];
}

// Records display positions, taking the first match for each track and stopping once all wanted
// ones are found. It has to run again whenever the view, the projection or either track changes.
void TrackTable::locate_playing() {
    playing_row.reset();
    pending_row.reset();
    playing_group.reset();
    if (!projection || (!playing_track && !pending_track)) return;
    const auto& list = entries();
    for (std::size_t i = 0;
         i < list.size() && ((playing_track && !playing_row) || (pending_track && !pending_row));
         ++i) {
        if (list[i].kind != K::Track) continue;
        const TrackId id = projection->ids[list[i].value];
        if (playing_track && !playing_row && id == *playing_track) playing_row = i;
        if (pending_track && !pending_row && id == *pending_track) pending_row = i;
    }
    if (playing_track && !playing_row) {
        auto at = entry_for_key(KeyKind::track, std::uint64_t(*playing_track));
        // No visible row matched, so the entry found is a collapsed group's header and `value` is
        // the group's index, not its key.
        if (at) playing_group = list[*at].value;
    }
}

std::optional<std::size_t> TrackTable::entry_for_key(KeyKind kind, std::uint64_t key) const {
    const auto& list = entries();
    if (kind == KeyKind::group) {
        for (std::size_t g = 0; g < view.groups.size(); ++g) {
            if (view.groups[g].key != key) continue;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].kind == K::Header && list[i].value == g && list[i].line == 0) return i;
        }
        return std::nullopt;
    }
    if (!projection) return std::nullopt;
    const TrackId id = TrackId(key);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].kind == K::Track && projection->ids[list[i].value] == id) return i;
    // Hidden in a collapsed group: its header stands for it.
    const auto& order = *view.rows;
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
        if (projection->ids[order[pos]] != id) continue;
        // Finds the first group whose end lies past `pos`, which needs groups in ascending order.
        // With groups [0, 5) and [5, 9), position 5 falls in the second. The start is checked
        // afterwards, since a position may lie between groups.
        auto g = std::upper_bound(view.groups.begin(), view.groups.end(), pos,
                                  [](std::size_t p, const auto& grp) { return p < grp.end; });
        if (g == view.groups.end() || pos < g->start || !g->collapsed) return std::nullopt;
        return entry_for_key(KeyKind::group, g->key);
    }
    return std::nullopt;
}

std::vector<std::string> TrackTable::column_keys() const {
    std::vector<std::string> out;
    for (const auto& c : columns) out.push_back(c.key);
    return out;
}

}  // namespace zyv::panels::library
