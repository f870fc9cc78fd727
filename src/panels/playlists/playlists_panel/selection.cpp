// The playlists panel's selection: clicks with their modifiers, the right
// press that picks the menu's line, and the keys the list takes.
#include "panels/playlists/playlists_panel.h"

#include <algorithm>

#include "panels/playlists/playlists_panel/panel_shared.h"
#include "services/selection/selection.h"

namespace zyv::panels::playlists {

// Applies a click to the selection; lines without an entry are ignored. Shift selects a range from
// the anchor, ctrl toggles one line, and a plain click leaves only the clicked line selected. The
// selection holds entry ids and not rows, so it survives a rebuild of the lines.
void PlaylistsPanel::select_row(std::size_t row, Modifiers mods) {
    const auto* e = entry_at(row);
    if (!e) return;
    const std::int64_t key = e->entry_id;
    if (mods.shift) {
        // Without an anchor, or with one that has no line, the range starts and ends at the
        // clicked row.
        std::size_t start = row;
        if (anchor_) {
            for (std::size_t r = 0; r < built_.lines.size(); ++r)
                if (key_at(r) == *anchor_ && entry_at(r)) {
                    start = r;
                    break;
                }
        }
        // The range runs either way: an anchor on row 7 and a click on row 4 take rows 4 to 7,
        // skipping headings between them. With ctrl the range is added to the selection; without
        // it the range replaces it.
        std::set<std::int64_t> range;
        for (std::size_t r = std::min(start, row); r <= std::max(start, row); ++r)
            if (entry_at(r)) range.insert(key_at(r));
        if (mods.ctrl)
            selected_.insert(range.begin(), range.end());
        else
            selected_ = std::move(range);
        // An existing anchor stays put, so the next shift click measures from the same line.
        if (!anchor_) anchor_ = key;
    } else if (mods.ctrl) {
        // erase returns 0 when the key was not selected, and only then is it inserted. The anchor
        // moves here even if the click removed the line.
        if (!selected_.erase(key)) selected_.insert(key);
        anchor_ = key;
    } else {
        selected_ = {key};
        anchor_ = key;
    }
    ++selection_generation_;
    publish_selection();
    model_->restyled();
    redraw();
}

// Sends the selected tracks in line order, not in the order they were clicked. An empty list is
// not sent from here; escape in key_press sends the empty selection itself.
void PlaylistsPanel::publish_selection() {
    if (!context_.selection) return;
    std::vector<TrackId> ids;
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (auto* e = entry_at(r); e && selected_.contains(e->entry_id)) ids.push_back(e->track_id);
    if (!ids.empty()) context_.selection->selection_set(std::move(ids), origin_, this);
}

// A double click plays, while a single press selects. A plain press on a line already selected
// changes nothing yet; if no drag follows, release_row reduces the selection to that line.
void PlaylistsPanel::press_row(std::size_t row, int clicks, Modifiers mods) {
    const auto* e = entry_at(row);
    if (!e) return;
    if (clicks >= 2) {
        if (e->source == "unknown") {
            // A line the library lost plays only through a plugin's search.
            play_from_plugin(row, std::nullopt, std::nullopt);
            return;
        }
        play_playlist(playlist_id_at(row), e->track_id);
        return;
    }
    if (!mods.shift && !mods.ctrl && !selected_.empty() && selected_.contains(e->entry_id))
        return;  // a drag may take the whole selection
    select_row(row, mods);
}

// Completes the press that press_row left open: with five lines selected, a plain click on one of
// them leaves just that one.
void PlaylistsPanel::release_row(std::size_t row, int clicks, Modifiers mods) {
    const auto* e = entry_at(row);
    if (!e || clicks != 1 || mods.shift || mods.ctrl) return;
    if (selected_.contains(e->entry_id) && selected_.size() > 1) select_row(row, {});
}

// Headings are accepted too, as they have a menu of their own. A line outside the selection
// becomes the selection, while one inside it leaves the selection whole for the menu to act on.
void PlaylistsPanel::right_press_row(std::size_t row) {
    if (row >= built_.lines.size()) return;
    menu_row_ = row;
    if (auto* e = entry_at(row); e && !selected_.contains(e->entry_id)) select_row(row, {});
    redraw();
}

// The idle wait is restarted for any key, even one not handled below. Only select all and escape
// reach the redraw at the end; the other branches return before it.
void PlaylistsPanel::key_press(std::string_view key, bool ctrl) {
    touched();
    if (key == "a" && ctrl) {
        std::set<std::int64_t> all;
        std::optional<std::int64_t> first;
        for (std::size_t r = 0; r < built_.lines.size(); ++r)
            if (auto* e = entry_at(r)) {
                all.insert(e->entry_id);
                if (!first) first = e->entry_id;
            }
        // With no track lines listed, the selection and the anchor stay as they were.
        if (!first) return;
        selected_ = std::move(all);
        anchor_ = first;
        ++selection_generation_;
        publish_selection();
    } else if (key == "escape") {
        if (selected_.empty()) return;
        selected_.clear();
        anchor_.reset();
        ++selection_generation_;
        if (context_.selection) context_.selection->selection_set({}, origin_);
    } else if (key == "delete" || key == "backspace") {
        // The keys are copied into a list of their own first, so the call does not depend on
        // selected_ staying unchanged during the removal.
        std::vector<std::int64_t> keys;
        for (std::size_t r = 0; r < built_.lines.size(); ++r)
            if (auto* e = entry_at(r); e && selected_.contains(e->entry_id))
                keys.push_back(e->entry_id);
        if (!keys.empty()) remove_entries(keys);
        return;
    } else {
        return;
    }
    model_->restyled();
    redraw();
}

}  // namespace zyv::panels::playlists
