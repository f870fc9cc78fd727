// Drags from and drops onto the playlists panel's lines: entries moved
// within a playlist, tracks from other panels inserted.
#include "panels/playlists/playlists_panel.h"

#include <algorithm>

#include "library/source_name.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_kit/text/qt_text.h"
#include "panels/playlists/playlists_panel/panel_shared.h"

namespace zyv::panels::playlists {

using panel_kit::qt_text;

// Finds where a drop on this line lands and refuses smart playlists. Both drop paths go through it
// before they touch the library. An empty result means either no target or a refusal, and only the
// refusal sets a status, so callers just return.
std::optional<DropTarget> PlaylistsPanel::editable_drop_target(
    std::size_t row, const std::vector<std::int64_t>& passed) {
    auto target = drop_target(loaded_, built_.lines, row, passed);
    if (!target) return std::nullopt;
    const LoadedPlaylist* pl = loaded(target->playlist);
    if (pl && pl->summary.smart) {
        status_ = "playlists-refuse-smart-source";
        redraw();
        return std::nullopt;
    }
    return target;
}

// Turns rows given in shown order into stored order. Where a playlist is shown reversed, tracks A,
// B go to the library as B, A and then read A, B on screen. It serves entry ids and track ids
// alike, and has to run once, just before the library call.
template <class T>
void PlaylistsPanel::in_shown_order(std::int64_t playlist, std::vector<T>& rows) const {
    const auto& rev = config().reversed;
    if (std::find(rev.begin(), rev.end(), playlist) != rev.end())
        std::reverse(rows.begin(), rows.end());
}

void PlaylistsPanel::drop_entries(std::size_t row, const std::vector<std::int64_t>& keys) {
    // Dropping a drag onto one of its own entries does nothing and sets no status.
    if (auto* e = entry_at(row);
        e && std::find(keys.begin(), keys.end(), e->entry_id) != keys.end())
        return;
    auto target = editable_drop_target(row, keys);
    if (!target) return;
    // Negative keys are entries that cannot be moved. A single one refuses the whole drop, so a
    // mixed drag is never moved in part.
    if (std::any_of(keys.begin(), keys.end(), [](std::int64_t k) { return k < 0; })) {
        status_ = "playlists-refuse-drag-out";
        redraw();
        return;
    }
    std::vector<std::int64_t> moving = keys;
    in_shown_order(target->playlist, moving);
    if (context_.library)
        context_.library->catalog_move_playlist_entries(target->playlist, moving, target->anchor);
}

// The target is looked up before the ids are tested, so a smart playlist shows its refusal even
// when the drag yields no tracks.
void PlaylistsPanel::drop_tracks(std::size_t row, std::vector<TrackId> ids) {
    auto target = editable_drop_target(row, {});
    if (!target) return;
    if (ids.empty() || !context_.library) return;
    in_shown_order(target->playlist, ids);
    context_.library->catalog_insert_into_playlist(target->playlist, ids, target->anchor);
}

void PlaylistsPanel::drop_tracks(std::size_t row, const panel_api::PlayDragPreview& drag) {
    if (drag.id_count() > 0 || !drag.items || !context_.library) {
        drop_tracks(row, drag.track_ids ? *drag.track_ids : std::vector<TrackId>{});
        return;
    }
    // A drag that names only playable items (another window's, say): the
    // library's tracks at those locations; items it does not hold drop out.
    std::vector<TrackId> ids;
    // Found ids keep the order of the drag, and an item named twice is inserted twice.
    for (const auto& item : *drag.items)
        if (auto id = context_.library->lookup_entry_facts(
                {zyv::library::source_name(item.source), item.path, item.sub_track}))
            ids.push_back(*id);
    drop_tracks(row, std::move(ids));
}

void PlaylistsPanel::dropTrackData(int row, const QString& text) {
    // Rows arrive as signed numbers. A negative one would turn into a huge index in the cast
    // below, so it is stopped first.
    if (row < 0) return;
    if (auto drag = panel_api::decode_track_drag(text.toStdString()))
        drop_tracks(std::size_t(row), *drag);
}

// Dragging a line of a selection of two or more takes the whole selection; any other entry goes
// alone, even while other lines are selected. Lines without an entry give an empty list.
QVariantList PlaylistsPanel::dragKeys(int row) {
    QVariantList out;
    const auto* e = row >= 0 ? entry_at(std::size_t(row)) : nullptr;
    if (!e) return out;
    if (selected_.contains(e->entry_id) && selected_.size() >= 2) {
        // Built once per selection, not per dragged line.
        if (drag_generation_ != selection_generation_ || !drag_keys_) {
            // Walking the lines instead of the selected set yields the keys in shown order, which
            // drop_entries relies on when it flips them for a reversed playlist. Selected entries
            // that have no line are left out.
            std::vector<std::int64_t> keys;
            for (std::size_t r = 0; r < built_.lines.size(); ++r)
                if (auto* s = entry_at(r); s && selected_.contains(s->entry_id))
                    keys.push_back(s->entry_id);
            drag_keys_ = std::make_shared<const std::vector<std::int64_t>>(std::move(keys));
            // The selection's generation has to change whenever the selection does, or the next
            // drag would carry the earlier keys.
            drag_generation_ = selection_generation_;
        }
        for (auto k : *drag_keys_) out.push_back(qlonglong(k));
        return out;
    }
    out.push_back(qlonglong(e->entry_id));
    return out;
}

QString PlaylistsPanel::dragText(int row) {
    const auto* e = row >= 0 ? entry_at(std::size_t(row)) : nullptr;
    if (!e) return {};
    const auto count = std::uint32_t(dragKeys(row).size());
    panel_api::PlayDragPreview preview;
    preview.label = e->title;
    // The label names the grabbed entry and the extra counts the others: five dragged entries give
    // 4. The count is unsigned, so 0 is tested before subtracting.
    preview.extra = count > 0 ? count - 1 : 0;
    return qt_text(preview.text());
}

void PlaylistsPanel::dropKeys(int row, const QVariantList& keys) {
    if (row < 0) return;
    std::vector<std::int64_t> out;
    for (const auto& k : keys) out.push_back(k.toLongLong());
    drop_entries(std::size_t(row), out);
}

// Takes the plain id list, so it reaches the same target check and reordering as a decoded drag.
void PlaylistsPanel::dropTrackIds(int row, const QVariantList& ids) {
    if (row < 0) return;
    std::vector<TrackId> out;
    for (const auto& k : ids) out.push_back(TrackId(k.toLongLong()));
    drop_tracks(std::size_t(row), std::move(out));
}

}  // namespace zyv::panels::playlists
