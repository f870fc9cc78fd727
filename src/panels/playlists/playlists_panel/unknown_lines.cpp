// Lines the library no longer holds: played through a plugin source's
// search, with a picker when several sources are offered.
#include "panels/playlists/playlists_panel.h"

#include <QPointer>

#include <algorithm>

#include "panel_api/menu/menu_model.h"
#include "panels/playlists/playlists_panel/panel_shared.h"
#include "services/plugin_hooks.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::panels::playlists {

// Turns a shown line into an index in the playlist's own order, then lets finder_ choose a source
// and search it for the line's artist and title. An id given in remembered (pick_source passes the
// picked one) goes into that choice. A row with no entry, or a track no longer in the playlist,
// ends the call with nothing changed.
void PlaylistsPanel::play_from_plugin(std::size_t row, std::optional<std::string> remembered,
                                      std::optional<QPointF> anchor) {
    const auto* e = entry_at(row);
    if (!e) return;
    const std::int64_t playlist = playlist_id_at(row);
    const auto ids = ordered_ids(playlist);
    const std::size_t position = position_at(row);
    const auto& rev = config().reversed;
    const bool reversed = std::find(rev.begin(), rev.end(), playlist) != rev.end();
    // Positions count from 1 as shown. With five ids, position 2 is index 1, or index 3 when the
    // playlist is shown reversed. Both subtractions are unsigned and may wrap, so the next test
    // checks the bounds before it reads ids, and falls back to a search by track id.
    std::size_t index = reversed ? ids.size() - position : position - 1;
    if (position > ids.size() || index >= ids.size() || ids[index] != e->track_id) {
        auto it = std::find(ids.begin(), ids.end(), e->track_id);
        if (it == ids.end()) return;
        index = std::size_t(it - ids.begin());
    }
    unknown_play::RowList list;
    list.rows.assign(ids.begin(), ids.end());
    list.index = index;
    list.stub = e->track_id;
    const std::string title = e->title;
    const std::string artist = e->artist;
    QPointer<PlaylistsPanel> self(this);
    status_.reset();  // the finder's text replaces the last refusal
    const auto choice = unknown_play::unknown_play_source(remembered);
    finder_.start(
        choice, title, anchor,
        [&](const unknown_play::UnknownSource& source, std::uint64_t generation) {
            // The result may come after the panel has gone, so all it needs is captured by value
            // and self is tested first. The generation lets finder_ tell which search the answer
            // belongs to; a redraw follows only if complete() returns true.
            auto done = [self, generation, list, source,
                         title](const unknown_play::SearchResult& result) {
                if (!self) return;
                if (self->finder_.complete(generation, unknown_play::finder_env(self->context_),
                                           result, list, source, title))
                    self->redraw();
            };
            const auto hooks = services::plugin_hooks();
            if (!hooks.plugin_search) return done(unknown_play::NotFound{});
            hooks.plugin_search(source.id, artist, title,
                                [done](base::Result<std::optional<services::ItemKey>> found) {
                                    // Two levels of result: an error becomes Failed with its
                                    // message, success without a key becomes NotFound, and a key
                                    // becomes Found.
                                    if (!found)
                                        return done(unknown_play::Failed{found.error().message});
                                    if (!*found) return done(unknown_play::NotFound{});
                                    done(unknown_play::Found{**found});
                                });
        });
    // An overlay after start() means a picker is open, so its row is kept for pick_source;
    // otherwise an older row is dropped.
    picker_row_ = finder_.overlay ? std::optional(row) : std::nullopt;
    redraw();
}

void PlaylistsPanel::pick_source(const std::string& id) {
    // Copied first, because close_picker clears picker_row_.
    const auto row = picker_row_;
    close_picker();
    if (row) play_from_plugin(*row, id, std::nullopt);
}

void PlaylistsPanel::close_picker() {
    finder_.overlay.reset();
    picker_row_.reset();
    redraw();
}

QObject* PlaylistsPanel::pickerMenu() {
    panel_api::Menu menu;
    QPointer<PlaylistsPanel> self(this);
    for (const auto& [id, name] : services::lookup_plugins())
        menu.action("play-from:" + id, name, "", [self, id = id] {
            if (self) self->pick_source(id);
        });
    return new panel_api::MenuModel(std::move(menu), this);
}

}  // namespace zyv::panels::playlists
