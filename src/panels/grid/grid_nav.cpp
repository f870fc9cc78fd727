/*
 * Turns key names and tile presses into a new cursor, anchor and selection, all kept as tile
 * positions, and tells the host what follows from them. navigate maps a key name to move_by or
 * move_to, and move_to ends in follow_up, which publishes the picks' tracks, drives the query and
 * scrolls. pick, select_all and clear_selection publish too, but without scrolling. Positions
 * don't follow their tiles by themselves, so tiles_changed, forget_places or reorder has to be
 * called when the tiles change. The kit reaches the same state through the NavPanel overrides.
 */
#include "panels/grid/grid_nav.h"

#include <algorithm>

#include "panel_kit/nav/type_ahead.h"
#include "panels/common/cursor_step.h"

namespace zyv::panels::grid {

panel_kit::GridGeometry grid_geometry(const GridLayout& l) {
    panel_kit::GridGeometry g;
    g.width = l.extent;
    g.tile = l.tile;
    g.spacing = l.gap;
    g.fallback_columns = l.fallback_per_line;
    g.captions = l.titles;
    // Titles add to a tile's height, which lies across the lines only when
    // tiles fill columns top to bottom.
    g.captions_below = l.rows_flow;
    g.caption_size = l.title_height;
    return g;
}

std::size_t grid_per_line(const GridLayout& layout) {
    return panel_kit::grid_column_count(grid_geometry(layout));
}

// With 5 tiles per line and lines running left to right, down gives 5 and left gives -1; with
// columns, right gives 5 and up gives -1. An empty result means the key is no arrow, and navigate
// then tries the other names.
std::optional<std::ptrdiff_t> grid_key_step(const GridLayout& layout, std::string_view key) {
    // Signed before negating: -c on an unsigned count would wrap to a huge step.
    const auto c = static_cast<std::ptrdiff_t>(grid_per_line(layout));
    const std::ptrdiff_t one = 1;
    if (key == "left") return layout.rows_flow ? -one : -c;
    if (key == "right") return layout.rows_flow ? one : c;
    if (key == "up") return layout.rows_flow ? -c : -one;
    if (key == "down") return layout.rows_flow ? c : one;
    return std::nullopt;
}

std::size_t grid_page_step(const GridLayout& layout) {
    return 4 * grid_per_line(layout);
}

GridNav::GridNav(GridHost& host, bool select_all) : host_(host), select_all_(select_all) {}

// Only positions past the end go, so a tile list of equal length keeps each place even if its
// tiles differ. From 10 tiles to 6, picks {2, 7} become {2}; nothing is published or redrawn here.
void GridNav::tiles_changed() {
    const std::size_t n = host_.tile_count();
    std::erase_if(selection_, [&](std::size_t p) { return p >= n; });
    if (cursor_ && *cursor_ >= n) cursor_.reset();
    if (anchor_ && *anchor_ >= n) anchor_.reset();
}

void GridNav::forget_places() {
    cursor_.reset();
    anchor_.reset();
}

// With new_index {2, 0, 1}, picks {0, 1} become {0, 2} and a cursor on 2 moves to 1. Places the
// table doesn't cover are dropped.
void GridNav::reorder(const std::vector<std::size_t>& new_index) {
    const auto moved = [&](std::optional<std::size_t> at) -> std::optional<std::size_t> {
        if (!at || *at >= new_index.size()) return std::nullopt;
        return new_index[*at];
    };
    std::set<std::size_t> picks;
    for (const std::size_t p : selection_)
        if (p < new_index.size()) picks.insert(new_index[p]);
    selection_ = std::move(picks);
    cursor_ = moved(cursor_);
    anchor_ = moved(anchor_);
}

void GridNav::set_selection(std::set<std::size_t> positions) {
    selection_ = std::move(positions);
    tiles_changed();
}

void GridNav::pick(std::size_t position, bool ctrl, bool shift, bool unpick_alone) {
    if (position >= host_.tile_count()) return;
    cursor_ = position;
    if (shift) {
        if (!anchor_) anchor_ = position;
        if (!ctrl) selection_.clear();
        // The anchor stays put in a Shift pick, so the next one pivots on the same tile: anchor 7
        // and position 3 give 3 to 7.
        for (std::size_t p = std::min(*anchor_, position); p <= std::max(*anchor_, position); ++p)
            selection_.insert(p);
    } else if (ctrl) {
        if (!selection_.erase(position)) selection_.insert(position);
        anchor_ = position;
    } else {
        // Has to be read before the clear below, which would make it false in each case.
        const bool alone = selection_.size() == 1 && *selection_.begin() == position;
        selection_.clear();
        if (!(unpick_alone && alone)) selection_.insert(position);
        anchor_ = position;
    }
    // A pointer pick leaves the view where it is.
    publish_selection();
    host_.drive_query(std::vector<std::size_t>(selection_.begin(), selection_.end()));
    host_.refresh();
}

void GridNav::follow_up(std::size_t position) {
    publish_selection();
    std::vector<std::size_t> selected(selection_.begin(), selection_.end());
    host_.drive_query(selected);
    host_.reset_transient();
    host_.scroll_to_line(position / std::max<std::size_t>(grid_per_line(host_.layout()), 1));
}

void GridNav::move_to(std::size_t position, bool extend) {
    if (position >= host_.tile_count()) return;
    cursor_ = position;
    selection_.clear();
    if (extend) {
        if (!anchor_) anchor_ = position;
        for (std::size_t p = std::min(*anchor_, position); p <= std::max(*anchor_, position); ++p)
            selection_.insert(p);
    } else {
        selection_.insert(position);
        anchor_ = position;
    }
    follow_up(position);
    host_.refresh();
}

void GridNav::move_by(std::ptrdiff_t delta, bool extend) {
    if (auto target = stepped_cursor(cursor_, delta, host_.tile_count())) move_to(*target, extend);
}

void GridNav::publish_selection() {
    std::vector<zyv::library::TrackId> ids;
    const auto cap = host_.publish_cap();
    // Checked in both loops: the inner one can cut a tile's tracks short, the outer one spares
    // asking further tiles. With a cap of 1000 and two tiles of 600 tracks, the second gives 400.
    const auto full = [&] { return cap && ids.size() >= *cap; };
    for (std::size_t p : selection_) {
        for (zyv::library::TrackId id : host_.tile_tracks(p)) {
            if (full()) break;
            ids.push_back(id);
        }
        if (full()) break;
    }
    host_.publish_selection(ids);
}

void GridNav::clear_selection() {
    // Already empty: nothing is published, and the cursor and anchor stay.
    if (selection_.empty()) return;
    selection_.clear();
    anchor_.reset();
    cursor_.reset();
    publish_selection();
    host_.drive_query({});
    host_.refresh();
}

bool GridNav::select_all() {
    if (!select_all_) return false;
    selection_.clear();
    for (std::size_t p = 0; p < host_.tile_count(); ++p) selection_.insert(p);
    if (!selection_.empty()) anchor_ = 0;  // a Shift move extends from the first tile
    publish_selection();
    host_.drive_query(std::vector<std::size_t>(selection_.begin(), selection_.end()));
    host_.refresh();
    return true;
}

void GridNav::note_scroll_keystroke(panel_kit::NavInstant now) {
    host_.note_scroll_keystroke(now);
}

bool GridNav::takes_key(std::string_view name) const {
    return panel_kit::is_nav_key_name(name);
}

void GridNav::navigate(std::string_view name, bool extend) {
    const GridLayout layout = host_.layout();
    const std::size_t n = host_.tile_count();
    if (auto step = grid_key_step(layout, name)) {
        move_by(*step, extend);
    } else if (name == "end") {
        // n - 1 would wrap on an empty grid; 0 is passed instead and move_to rejects it.
        move_to(n == 0 ? 0 : n - 1, extend);
    } else if (name == "home") {
        move_to(0, extend);
    } else if (name == "pageup" || name == "pagedown") {
        const auto page = static_cast<std::ptrdiff_t>(grid_page_step(layout));
        move_by(name == "pageup" ? -page : page, extend);
    } else if (name == "enter") {
        // Several picks play together; otherwise the cursor's tile goes before a single pick,
        // which can lie elsewhere, as after a Ctrl press that unpicked the cursor's tile.
        if (selection_.size() > 1) {
            host_.play_tiles(std::vector<std::size_t>(selection_.begin(), selection_.end()));
        } else if (cursor_) {
            host_.play_tiles({*cursor_});
        } else if (selection_.size() == 1) {
            host_.play_tiles({*selection_.begin()});
        }
    }
}

std::optional<std::size_t> GridNav::reference_row() const {
    if (!selection_.empty()) return *selection_.begin();
    return anchor_;
}

bool GridHost::tile_matches(std::size_t position, std::string_view typed) const {
    return panel_kit::type_ahead_matches(tile_name(position), typed);
}

bool GridNav::row_matches(std::size_t row, std::string_view typed) const {
    return row < host_.tile_count() && host_.tile_matches(row, typed);
}

bool GridNav::key_down(const panel_kit::NavKey& key, panel_kit::NavInstant now) {
    return panel_kit::nav_key_down(*this, key, now);
}

bool GridNav::cycle(bool backward) {
    return panel_kit::type_ahead_cycle(*this, backward);
}

std::string GridNav::key_context(panel_kit::NavInstant now) const {
    return panel_kit::panel_nav_key_context(type_ahead_, now);
}

}  // namespace zyv::panels::grid
