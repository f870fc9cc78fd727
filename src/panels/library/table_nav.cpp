/*
 * Holds the table's cursor, selection and range anchor as row indices into the current view, and
 * turns clicks, keys and activation into changes of them or into playback. Key and click handlers
 * end in select_row or click, which update the three marks together and publish the selected track
 * ids to the host. Activation resolves rows to track ids through the view's order and the
 * projection, then hands them to the host in play_tracks. set_view replaces the rows under these
 * marks and drops those out of range; folding and grouping changes go to the host, which is asked
 * to rerun the query.
 */
#include "panels/library/table_nav.h"

#include <algorithm>

#include "panels/common/cursor_step.h"

namespace zyv::panels::library {
namespace {

constexpr std::size_t kPage = 25;
constexpr std::size_t kQueueWindow = 1000;
// Half of kQueueWindow, so a track played from the middle of a long view has 500 tracks before it
// and 499 after it in the queue.
constexpr std::size_t kBefore = 500;
constexpr std::size_t kShuffleOthers = 100;

const std::vector<ViewEntry>& no_rows() {
    static const std::vector<ViewEntry> empty;
    return empty;
}

// Rows the cursor may stop on: tracks and the first line of a header. An open group's header
// counts here although in_selection rejects it.
bool selectable(const ViewEntry& e) {
    return e.kind == ViewEntry::Kind::Track || (e.kind == ViewEntry::Kind::Header && e.line == 0);
}

}  // namespace

// The first colon splits, so "Artist:a:b" gives the artist field and "a:b". An unknown name such
// as "foo:bar" gives none, and row_matches then searches for the whole phrase, colon included.
std::optional<std::pair<TypeAheadField, std::string>> split_column_prefix(std::string_view phrase) {
    const auto colon = phrase.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = phrase.substr(0, colon);
    static constexpr std::pair<std::string_view, TypeAheadField> fields[] = {
        {"title", TypeAheadField::title},
        {"artist", TypeAheadField::artist},
        {"albumartist", TypeAheadField::album_artist},
        {"album", TypeAheadField::album},
        {"genre", TypeAheadField::genre},
        {"codec", TypeAheadField::codec},
        {"source", TypeAheadField::source},
        {"comment", TypeAheadField::comment},
    };
    // The field names match in any ASCII case, as the badge shows them.
    auto same = [name](std::string_view field) {
        return std::equal(name.begin(), name.end(), field.begin(), field.end(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
        });
    };
    for (const auto& [n, f] : fields)
        if (same(n)) return std::pair{f, std::string(phrase.substr(colon + 1))};
    return std::nullopt;
}

std::optional<std::size_t> nearest_selectable_row(const std::vector<ViewEntry>& rows,
                                                  std::size_t position, bool forward) {
    const std::size_t n = rows.size();
    if (n == 0) return std::nullopt;
    // A position past the end counts as the last row.
    position = std::min(position, n - 1);
    auto after = [&]() -> std::optional<std::size_t> {
        for (std::size_t i = position; i < n; ++i)
            if (selectable(rows[i])) return i;
        return std::nullopt;
    };
    auto before = [&]() -> std::optional<std::size_t> {
        // Testing before the decrement lets the unsigned index reach row 0 without wrapping; the
        // first row looked at is position itself.
        for (std::size_t i = position + 1; i-- > 0;)
            if (selectable(rows[i])) return i;
        return std::nullopt;
    };
    if (forward) {
        if (auto r = after()) return r;
        return before();
    }
    if (auto r = before()) return r;
    return after();
}

PlayWindow play_window(std::size_t p, std::size_t total) {
    // Signed: p - 500 and total - 1000 go below zero near the ends.
    const auto sp = static_cast<std::int64_t>(p), st = static_cast<std::int64_t>(total);
    // The window slides back at the end of the view and stops at its start. With 5000 tracks, p =
    // 700 gives 200 to 1200 with start 500, and p = 4900 gives 4000 to 5000 with start 900. With
    // 300 tracks, p = 10 gives 0 to 300 with start 10.
    const std::int64_t first = std::max<std::int64_t>(
        0, std::min<std::int64_t>(sp - std::int64_t(kBefore), st - std::int64_t(kQueueWindow)));
    const std::int64_t last = std::min<std::int64_t>(st, first + std::int64_t(kQueueWindow));
    return {std::size_t(first), std::size_t(last), std::size_t(sp - first)};
}

TableNav::TableNav(TableHost& host, std::uint64_t random_seed)
    : host_(host), random_(random_seed) {}

const std::vector<ViewEntry>& TableNav::rows() const {
    return view_.entries ? *view_.entries : no_rows();
}

// The projection is kept as a bare pointer and read by later calls, so the caller has to keep it
// alive until the next set_view. Marks keep their numbers and are not moved to follow their
// tracks; restore_marks is the way to set them for the new rows. Nothing is published here.
void TableNav::set_view(const Projection* projection, ViewRows rows) {
    projection_ = projection;
    view_ = std::move(rows);
    // The cached verdicts were worked out from the previous projection.
    verdicts_.reset();
    const std::size_t n = this->rows().size();
    // Keeps every selected index below the row count, which press() relies on when it reads a
    // selected row unchecked.
    std::erase_if(selection_, [n](std::size_t r) { return r >= n; });
    held_press_.reset();
    if (cursor_ && *cursor_ >= n) cursor_.reset();
    if (anchor_ && *anchor_ >= n) anchor_.reset();
}

void TableNav::restore_marks(std::set<std::size_t> selection, std::optional<std::size_t> cursor,
                             std::optional<std::size_t> anchor) {
    const std::size_t n = rows().size();
    std::erase_if(selection, [n](std::size_t r) { return r >= n; });
    selection_ = std::move(selection);
    cursor_ = cursor && *cursor < n ? cursor : std::nullopt;
    // Uses the cursor just checked above: with 10 rows, cursor 4 and anchor 12, the anchor becomes
    // 4.
    anchor_ = anchor && *anchor < n ? anchor : cursor_;
}

bool TableNav::is_header(std::size_t row) const {
    return row < rows().size() && rows()[row].kind == ViewEntry::Kind::Header;
}

const zyv::library::ViewGroup* TableNav::group_of_header(std::size_t row) const {
    if (!is_header(row)) return nullptr;
    const std::uint32_t g = rows()[row].value;
    return g < view_.groups.size() ? &view_.groups[g] : nullptr;
}

std::size_t TableNav::header_start(std::size_t row) const {
    if (!is_header(row)) return row;
    const std::uint8_t line = rows()[row].line;
    return row >= line ? row - line : 0;
}

std::vector<TrackId> TableNav::group_tracks(const zyv::library::ViewGroup& g) const {
    std::vector<TrackId> ids;
    if (!projection_ || !view_.rows) return ids;
    const auto& order = *view_.rows;
    // Two steps lead to an id: the view's order gives a projection row, and that row gives the
    // track. The second bound stops a group whose end lies past the order.
    for (std::uint32_t i = g.start; i < g.end && i < order.size(); ++i)
        ids.push_back(projection_->ids[order[i]]);
    return ids;
}

std::vector<TrackId> TableNav::selected_track_ids() const {
    // Each selected track row once, and every track of a folded group's
    // header; an open group's header stands for nothing of its own.
    std::vector<TrackId> ids;
    // The set iterates in ascending order, so the ids come out in view order, which is also the
    // order activate() plays them in.
    for (std::size_t row : selection_) {
        if (row >= rows().size() || !projection_) continue;
        if (rows()[row].kind == ViewEntry::Kind::Track)
            ids.push_back(projection_->ids[rows()[row].value]);
        else if (const auto* g = group_of_header(row); g && g->collapsed)
            for (TrackId id : group_tracks(*g)) ids.push_back(id);
    }
    return ids;
}

void TableNav::publish() {
    host_.publish_selection(selected_track_ids());
}

bool TableNav::in_selection(std::size_t row) const {
    if (row >= rows().size()) return false;
    const ViewEntry& e = rows()[row];
    if (e.kind == ViewEntry::Kind::Track) return true;
    // An open group's tracks are rows of their own; only a folded header
    // stands for them.
    const auto* g = group_of_header(row);
    // One line stands for a folded header, so a header of several lines is entered once.
    return e.kind == ViewEntry::Kind::Header && e.line == 0 && g && g->collapsed;
}

std::vector<std::size_t> TableNav::members(std::size_t row) const {
    if (!is_header(row)) return {row};
    const std::size_t first = header_start(row);
    const auto* g = group_of_header(row);
    if (!g || g->collapsed) return {first};
    // The track rows after the header, as many as the group holds.
    std::vector<std::size_t> out;
    const std::size_t tracks = g->end > g->start ? g->end - g->start : 0;
    // Further lines of the same header and disc rows are passed over without being counted. The
    // count ends the walk after the group's own tracks, and a header of another group ends it
    // sooner.
    for (std::size_t r = first; r < rows().size() && out.size() < tracks; ++r) {
        const ViewEntry& e = rows()[r];
        if (e.kind == ViewEntry::Kind::Header && e.value != rows()[first].value) break;
        if (e.kind == ViewEntry::Kind::Track) out.push_back(r);
    }
    return out;
}

std::set<std::size_t> TableNav::selectable_range(std::size_t from, std::size_t to) const {
    std::set<std::size_t> out;
    for (std::size_t r = std::min(from, to); r <= std::max(from, to) && r < rows().size(); ++r)
        if (in_selection(r)) out.insert(r);
    return out;
}

void TableNav::select_row(std::size_t row, bool extend) {
    if (row >= rows().size()) return;
    if (rows()[row].kind == ViewEntry::Kind::Disc) return;
    row = header_start(row);
    cursor_ = row;
    if (extend) {
        // The anchor stays put while the range is rebuilt from it: with anchor 5, extending to row
        // 8 and then to row 7 leaves 5 to 7 selected.
        if (!anchor_) anchor_ = row;
        selection_ = selectable_range(*anchor_, row);
    } else {
        // On an open group's header the cursor and anchor sit on the header while the selection
        // holds its track rows.
        const auto m = members(row);
        selection_ = std::set<std::size_t>(m.begin(), m.end());
        anchor_ = row;
    }
    publish();
    host_.scroll_to_row(row);
}

void TableNav::move_to(std::size_t row, bool extend) {
    select_row(row, extend);
    host_.refresh();
}

void TableNav::move_by(std::ptrdiff_t delta, bool extend) {
    const auto target = stepped_cursor(cursor_, delta, rows().size());
    if (!target) return;
    // The step may land on a disc row or a later header line. The search goes on in the direction
    // of the step and turns back if it finds nothing there.
    if (auto r = nearest_selectable_row(rows(), *target, delta >= 0)) move_to(*r, extend);
}

void TableNav::select_all_rows() {
    selection_.clear();
    for (std::size_t r = 0; r < rows().size(); ++r) {
        const ViewEntry& e = rows()[r];
        if (e.kind == ViewEntry::Kind::Track) selection_.insert(r);
        if (e.kind == ViewEntry::Kind::Header && e.line == 0) {
            const auto* g = group_of_header(r);
            if (g && g->collapsed) selection_.insert(r);
        }
    }
    publish();
    host_.refresh();
}

void TableNav::clear_selection() {
    // Nothing selected here publishes nothing: another panel's selection stays.
    if (selection_.empty()) return;
    selection_.clear();
    anchor_.reset();
    cursor_.reset();
    publish();
    host_.refresh();
}

void TableNav::press(std::size_t row, ClickMods mods) {
    held_press_.reset();
    // A plain press on one of several selected tracks leaves the selection whole for now;
    // release() on the same row then reduces it to that row. The selection test comes first
    // because it also proves that the row exists.
    if (!mods.control && !mods.shift && selection_.size() > 1 && selection_.count(row) &&
        rows()[row].kind == ViewEntry::Kind::Track) {
        host_.take_focus();
        panel_kit::type_ahead_clear(type_ahead_);
        held_press_ = row;
        return;
    }
    click(row, mods);
}

void TableNav::release(std::size_t row) {
    // An empty held press equals no row, so a release after set_view, a click or a press elsewhere
    // does nothing.
    if (held_press_ != row) return;
    held_press_.reset();
    click(row, {});
}

void TableNav::click(std::size_t row, ClickMods mods) {
    held_press_.reset();
    host_.take_focus();
    // A click ends the phrase, so Tab goes back to moving the focus.
    panel_kit::type_ahead_clear(type_ahead_);
    if (row >= rows().size() || rows()[row].kind == ViewEntry::Kind::Disc) return;
    // Used for shift ranges: with control held as well the range is added to the selection,
    // otherwise it replaces it.
    auto take = [&](std::set<std::size_t> picked) {
        if (mods.control)
            selection_.insert(picked.begin(), picked.end());
        else
            selection_ = std::move(picked);
    };
    if (rows()[row].kind == ViewEntry::Kind::Header) {
        // A header selects its group: the folded header itself, or the
        // open group's track rows.
        const auto m = members(row);
        if (!m.empty()) {
            if (mods.shift) {
                // The range covers the whole group whichever side the anchor is on: anchor 20 with
                // group tracks 11 to 15 takes 11 to 20, anchor 5 takes 5 to 15.
                const std::size_t start = anchor_ ? *anchor_ : m.front();
                take(selectable_range(std::min(start, m.front()), std::max(start, m.back())));
                if (!anchor_) anchor_ = m.front();
            } else if (mods.control) {
                // Control switches the group as one: if each member is selected all are removed,
                // otherwise the missing ones are added.
                const bool all = std::all_of(m.begin(), m.end(),
                                             [&](std::size_t r) { return selection_.count(r); });
                for (std::size_t r : m) {
                    if (all)
                        selection_.erase(r);
                    else
                        selection_.insert(r);
                }
                anchor_ = m.front();
            } else {
                selection_ = std::set<std::size_t>(m.begin(), m.end());
                anchor_ = m.front();
            }
        }
        cursor_ = header_start(row);
    } else {
        if (mods.shift) {
            take(selectable_range(anchor_ ? *anchor_ : row, row));
            if (!anchor_) anchor_ = row;
        } else if (mods.control) {
            // erase returns 0 when the row was not selected, which makes this a toggle.
            if (!selection_.erase(row)) selection_.insert(row);
            anchor_ = row;
        } else {
            selection_ = {row};
            anchor_ = row;
        }
        cursor_ = row;
    }
    publish();
    host_.refresh();
}

void TableNav::activate_row(std::size_t row) {
    if (row >= rows().size()) return;
    const ViewEntry& e = rows()[row];
    if (e.kind == ViewEntry::Kind::Header) {
        if (const auto* g = group_of_header(row)) play_tracks(group_tracks(*g), 0);
    } else if (e.kind == ViewEntry::Kind::Track) {
        play_from_row(row);
    }
}

void TableNav::activate() {
    const std::size_t k = selection_.size();
    bool collapsed_pick = false;
    for (std::size_t r : selection_) {
        const auto* g = group_of_header(r);
        collapsed_pick = collapsed_pick || (g && g->collapsed);
    }
    std::optional<std::size_t> used = cursor_;
    // Several selected rows or a folded group play as a list from the selection. Otherwise the
    // cursor row is activated, and without a cursor the one selected row takes its place, so used
    // holds a row by the time it is read.
    if (!cursor_ || collapsed_pick || k > 1) {
        if (collapsed_pick || k > 1) {
            play_tracks(selected_track_ids(), 0);
            return;
        }
        if (k == 0) return;
        used = *selection_.begin();
    }
    activate_row(*used);
}

void TableNav::play_from_row(std::size_t row) {
    if (row >= rows().size() || !view_.rows) return;
    const auto& entries = rows();
    const auto& order = *view_.rows;
    const std::size_t total = order.size();
    const bool is_track = entries[row].kind == ViewEntry::Kind::Track;
    // The row's position in the view's track order.
    std::size_t p = 0;
    if (!view_.groups.empty()) {
        std::size_t above = 0;
        std::optional<std::size_t> base;
        // Walks up to the nearest header and counts the track rows passed. Under an open group
        // that starts at position 40, a row with three track rows between it and the header is at
        // 43. Disc rows add nothing, as they have no place in the track order.
        for (std::size_t i = row; i-- > 0;) {
            if (entries[i].kind == ViewEntry::Kind::Header) {
                // A folded group shows none of its tracks: the rows after
                // its header follow its last track.
                const std::uint32_t g = entries[i].value;
                if (g < view_.groups.size())
                    base = view_.groups[g].collapsed ? view_.groups[g].end : view_.groups[g].start;
                break;
            }
            if (entries[i].kind == ViewEntry::Kind::Track) ++above;
        }
        p = above + base.value_or(0);
    } else {
        // Without groups the row index is taken as the track position directly.
        p = row;
    }
    auto id_at = [&](std::size_t i) { return projection_->ids[order[i]]; };
    if (!projection_) return;
    if (host_.shuffle()) {
        // The clicked track goes first and is kept out of the draw, so it cannot come up twice.
        const bool clicked = is_track && p < total;
        std::vector<TrackId> ids;
        if (clicked) ids.push_back(id_at(p));
        // Reservoir sampling over every other position, then a shuffle of
        // the drawn ones so their order is random too.
        std::vector<std::size_t> drawn;
        std::size_t seen = 0;
        for (std::size_t i = 0; i < total; ++i) {
            if (clicked && i == p) continue;
            ++seen;
            if (drawn.size() < kShuffleOthers) {
                drawn.push_back(i);
            } else {
                // Once 100 are drawn, each later position replaces one with a chance of 100 in
                // seen: the 400th picks from 0 to 399 and gets in a quarter of the time. This
                // gives every position the same chance in a single pass.
                std::uniform_int_distribution<std::size_t> pick(0, seen - 1);
                const std::size_t j = pick(random_);
                if (j < kShuffleOthers) drawn[j] = i;
            }
        }
        std::shuffle(drawn.begin(), drawn.end(), random_);
        for (std::size_t i : drawn) ids.push_back(id_at(i));
        if (ids.size() > kQueueWindow) ids.resize(kQueueWindow);
        host_.set_shuffle(true);
        play_tracks(ids, 0);
        return;
    }
    if (!is_track || p >= total) return;
    const PlayWindow w = play_window(p, total);
    std::vector<TrackId> ids;
    ids.reserve(w.last - w.first);
    for (std::size_t i = w.first; i < w.last; ++i) ids.push_back(id_at(i));
    play_tracks(ids, w.start);
}

void TableNav::play_tracks(const std::vector<TrackId>& ids, std::size_t start) {
    // Row numbers are meaningful for the projection they came from, so nothing is played while the
    // host says that this one is not current.
    if (!host_.projection_current() || !projection_ || !view_.rows) return;
    std::vector<TrackId> whole;
    whole.reserve(view_.rows->size());
    // The host gets the full view order beside the ids to play, which may be just a window or a
    // selection of it; start counts within ids.
    for (RowIndex r : *view_.rows) whole.push_back(projection_->ids[r]);
    auto played = host_.play(ids, start, std::move(whole));
    if (!played) {
        status_ = "library: " + played.error().message;
        host_.refresh();
    }
}

void TableNav::set_group_collapsed(std::uint64_t group_key, bool collapse) {
    // A false from the host ends it here, without a new query or a config change.
    if (!host_.set_group_collapsed(group_key, collapse)) return;
    host_.rerun_query();
    host_.config_changed();
}

void TableNav::set_pending(std::optional<std::uint64_t> group_key, std::optional<std::size_t> row) {
    pending_group_ = group_key;
    pending_row_ = row;
}

void TableNav::reveal_pending() {
    if (pending_group_) {
        const std::uint64_t group = *pending_group_;
        pending_group_.reset();
        // If the group has to be unfolded, the row is selected later: pending_row_ is kept and
        // select_pending_after_rerun() picks it up once the new rows are there. If the host
        // reports no change, the row is selected at once.
        if (host_.set_group_collapsed(group, false)) {
            host_.rerun_query();
            host_.config_changed();
            select_after_reload_ = true;
            return;
        }
    }
    if (pending_row_) {
        const std::size_t row = *pending_row_;
        pending_row_.reset();
        move_to(row, false);
    }
}

void TableNav::select_pending_after_rerun() {
    if (!select_after_reload_) return;
    // Cleared before the row is looked at, so one unfolding leads to at most one selection.
    select_after_reload_ = false;
    if (pending_row_) {
        const std::size_t row = *pending_row_;
        pending_row_.reset();
        move_to(row, false);
    }
}

std::vector<std::vector<std::uint8_t>> TableNav::level_keys() const {
    // Mode 2 uses the separate levels and drops empty ones, so {3}, {}, {5} becomes {3}, {5}. The
    // result has at least one list, if need be an empty one.
    if (level_mode_ != 2) return {column_list_};
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& level : column_levels_)
        if (!level.empty()) out.push_back(level);
    if (out.empty()) out.emplace_back();
    return out;
}

void TableNav::set_level_mode(std::uint8_t mode) {
    if (mode == level_mode_) return;
    level_mode_ = mode;
    host_.set_level_keys(level_keys());
    host_.rerun_query();
    host_.refresh();
    host_.config_changed();
}

void TableNav::set_column_list(std::vector<std::uint8_t> columns) {
    // Stored without telling the host; the list reaches it the next time level_keys() is handed
    // over.
    column_list_ = std::move(columns);
}

void TableNav::set_column_levels(const std::vector<std::vector<std::uint8_t>>& lists) {
    // At least one level is shown, even for no lists, and at most three; slots that get no list
    // are emptied below.
    levels_shown_ = std::uint8_t(std::clamp<std::size_t>(lists.size(), 1, 3));
    const std::size_t kept = std::min<std::size_t>(column_levels_.size(), 3);
    for (std::size_t i = 0; i < kept; ++i)
        column_levels_[i] = i < lists.size() ? lists[i] : std::vector<std::uint8_t>{};
    host_.set_level_keys(level_keys());
    host_.rerun_query();
    host_.refresh();
    host_.config_changed();
}

bool TableNav::takes_key(std::string_view name) const {
    // Left and right fold and unfold, so they are taken just while the cursor is on a header.
    if (name == "left" || name == "right") return cursor_ && is_header(*cursor_);
    return panel_kit::is_nav_key_name(name);
}

void TableNav::navigate(std::string_view name, bool extend) {
    const std::size_t n = rows().size();
    if (name == "up" || name == "down") {
        move_by(name == "up" ? -1 : 1, extend);
    } else if (name == "pageup" || name == "pagedown") {
        move_by(name == "pageup" ? -std::ptrdiff_t(kPage) : std::ptrdiff_t(kPage), extend);
    } else if (name == "home" || name == "end") {
        if (n == 0) return;
        // Home looks forward from the first row and End backward from the last, so both skip rows
        // that cannot hold the cursor.
        const auto row = name == "home" ? nearest_selectable_row(rows(), 0, true)
                                        : nearest_selectable_row(rows(), n - 1, false);
        if (row) move_to(*row, extend);
    } else if (name == "left" || name == "right") {
        if (const auto* g = cursor_ ? group_of_header(*cursor_) : nullptr)
            set_group_collapsed(g->key, name == "left");
    } else if (name == "enter") {
        activate();
    }
}

bool TableNav::row_matches(std::size_t row, std::string_view typed) const {
    if (!projection_ || row >= rows().size()) return false;
    const ViewEntry& e = rows()[row];
    if (e.kind != ViewEntry::Kind::Track) return false;
    // The verdicts are computed once per phrase and reused for each row tested; a changed phrase
    // or a new view makes them stale.
    if (!verdicts_ || verdict_phrase_ != typed) {
        const auto split = split_column_prefix(typed);
        verdicts_ = zyv::library::type_ahead_verdicts(
            *projection_, split ? std::optional(split->first) : std::nullopt,
            split ? std::string_view(split->second) : typed);
        verdict_phrase_.assign(typed);
    }
    return zyv::library::type_ahead_row_matches(*projection_, *verdicts_, e.value);
}

bool TableNav::key_down(const panel_kit::NavKey& key, panel_kit::NavInstant now) {
    return panel_kit::nav_key_down(*this, key, now);
}

bool TableNav::cycle(bool backward) {
    return panel_kit::type_ahead_cycle(*this, backward);
}

std::optional<std::string> TableNav::key_context(panel_kit::NavInstant now) const {
    // A header cursor reports a different context from a track cursor, in line with takes_key()
    // accepting left and right there.
    if (cursor_ && is_header(*cursor_)) return panel_kit::panel_nav_key_context(type_ahead_, now);
    return panel_kit::type_ahead_key_context(type_ahead_, now);
}

}  // namespace zyv::panels::library
