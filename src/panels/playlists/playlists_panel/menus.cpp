// The playlists panel's menus: a heading's and a track line's entries, the
// panel's own entries, the export menu and the header's import button.
#include "panels/playlists/playlists_panel.h"

#include <QPointer>

#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/options/list_display_menu.h"
#include "panel_api/options/option_submenu.h"
#include "panel_api/query/query_options.h"
#include "panels/playlists/playlists_panel/panel_shared.h"
#include "services/plugin_hooks.h"
#include "services/unknown/unknown_plays.h"

namespace zyv::panels::playlists {

namespace lib = zyv::library;

// Adds the entries for a playlist's heading. The actions keep the playlist id and not the row,
// because the lines can be rebuilt while the menu is open. The query editor is offered for smart
// playlists only, and the favourites playlist gets neither rename nor delete.
void PlaylistsPanel::heading_entries(panel_api::Menu& menu, std::size_t row) {
    QPointer<PlaylistsPanel> self(this);
    const LoadedPlaylist& pl = loaded_[built_.lines[row].playlist];
    const std::int64_t id = pl.summary.id;
    menu.action("library-play", i18n::tr("library-play"), "icons/play.svg", [self, id] {
        if (self) self->play_playlist(id, std::nullopt);
    });
    menu.action("panel-play-next", i18n::tr("panel-play-next"), "icons/skip-forward.svg",
                [self, id] {
                    if (self) self->queue_playlist(id, true);
                });
    menu.action("panel-add-to-queue", i18n::tr("panel-add-to-queue"), "icons/list-music.svg",
                [self, id] {
                    if (self) self->queue_playlist(id, false);
                });
    if (pl.summary.smart)
        menu.action("playlists-edit-query", i18n::tr("playlists-edit-query"), "icons/funnel.svg",
                    [self, id] {
                        if (self) panel_api::open_smart_playlist_editor(self->context_, id);
                    });
    if (!pl.summary.favourite) {
        const std::string name = pl.summary.name;
        menu.action("playlists-rename", i18n::tr("playlists-rename"), "icons/pencil.svg",
                    [self, id, name] {
                        if (self) panel_api::open_playlist_rename_prompt(self->context_, id, name);
                    });
        menu.action("playlists-delete", i18n::tr("playlists-delete"), "icons/trash-2.svg",
                    [self, id] {
                        if (self) self->delete_playlist(id);
                    });
    }
    menu.separator();
}

// Adds the entries for a track line. The row must hold an entry, as the result of entry_at is used
// unchecked; popup_menu calls this only for track lines.
void PlaylistsPanel::track_entries(panel_api::Menu& menu, std::size_t row,
                                   panel_api::WindowId window) {
    QPointer<PlaylistsPanel> self(this);
    const lib::PlaylistEntry& e = *entry_at(row);
    std::vector<std::int64_t> keys;
    std::vector<TrackId> tracks;
    // On a selected line the menu acts on the whole selection, gathered in line order with keys
    // and tracks in step. On an unselected line it acts on that line alone. With rows 2, 5 and 6
    // selected, a menu on row 5 covers three entries and one on row 3 covers a single entry.
    if (selected_.contains(e.entry_id)) {
        for (std::size_t r = 0; r < built_.lines.size(); ++r)
            if (auto* s = entry_at(r); s && selected_.contains(s->entry_id)) {
                keys.push_back(s->entry_id);
                tracks.push_back(s->track_id);
            }
    } else {
        keys = {e.entry_id};
        tracks = {e.track_id};
    }
    if (e.source != "unknown") {
        // The shared track entries (favourite, playlists, tags, cover, files
        // and the rest); their Play plays the playlist from this line.
        const std::int64_t playlist = playlist_id_at(row);
        const TrackId start = e.track_id;
        panel_api::PlayAction play{this, [self, playlist, start] {
                                       if (self) self->play_playlist(playlist, start);
                                   }};
        // The menu is moved in and the extended one assigned back, so entries added before this
        // call are kept.
        menu = panel_api::track_context_menu(std::move(menu), context_, tracks,
                                             i18n::tr("library-play"), {}, window, play);
    } else {
        // Playing a line the library lost takes a plugin source; one picked
        // here is remembered for the next lines.
        const auto offered = services::lookup_plugins();
        // With no plugin to offer, a single entry says so in place of the submenu.
        if (offered.empty()) {
            menu.add(panel_api::no_plugins_entry());
        } else {
            panel_api::Menu sources;
            for (const auto& [id, name] : offered)
                sources.add(panel_api::source_item(
                    {id, name}, self.data(), unknown_play::remember_unknown_play_source,
                    [self, row](const std::string& chosen) {
                        if (self) self->play_from_plugin(row, chosen, std::nullopt);
                    }));
            menu.submenu("history-play-from", i18n::tr("history-play-from"), "icons/play.svg",
                         std::move(sources));
        }
    }
    // Removal goes by entry keys and not track ids, so if a track stands in a playlist twice, only
    // the chosen line is meant. The label's count is the number of those keys.
    menu.action("playlists-remove",
                i18n::tr("playlists-remove", {{"count", std::int64_t(keys.size())}}),
                "icons/close.svg", [self, keys] {
                    if (self) self->remove_entries(keys);
                });
    menu.separator();
}

// The entries that do not depend on a line. popup_menu adds them last, after the separator that
// closes the heading or track entries.
void PlaylistsPanel::panel_entries(panel_api::Menu& menu) {
    QPointer<PlaylistsPanel> self(this);
    menu.action("playlists-new", i18n::tr("playlists-new"), "icons/plus.svg", [self] {
        if (self) panel_api::open_new_playlist_prompt(self->context_, {});
    });
    menu.action("playlists-new-smart", i18n::tr("playlists-new-smart"), "icons/funnel.svg", [self] {
        if (self) panel_api::open_smart_playlist_editor(self->context_, std::nullopt);
    });
    menu.action("playlists-import", i18n::tr("playlists-import"), "icons/download.svg", [self] {
        if (self) self->import_playlist();
    });
    menu.separator();

    panel_api::add_list_display(menu, panel_api::playlists_track_columns(), self);

    // The setter runs only when the value really differs from the current setting, so choosing the
    // state already in force changes nothing.
    auto binding = panel_api::query::config_query_binding(self, [](PlaylistsPanel& p, bool on) {
        if (p.config().search != on) p.set_search(on);
    });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
}

// Chooses entries by the kind of the line in menu_row_, which right_press_row sets and reload
// clears. The row is checked against the current lines first. A line that is neither a heading nor
// a track gets the panel's own entries only.
panel_api::Menu PlaylistsPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId window) {
    if (menu_row_ && *menu_row_ < built_.lines.size()) {
        const LineKind k = built_.lines[*menu_row_].kind;
        if (k == LineKind::heading) heading_entries(menu, *menu_row_);
        if (k == LineKind::track) track_entries(menu, *menu_row_, window);
    }
    panel_entries(menu);
    return menu;
}

// Gives an empty menu for a row out of range or a line that is not a heading. The id and name are
// copied out of the summary because the actions may run after a reload has replaced loaded_.
panel_api::Menu PlaylistsPanel::export_menu(std::size_t row) {
    panel_api::Menu menu;
    if (row >= built_.lines.size() || built_.lines[row].kind != LineKind::heading) return menu;
    const auto& summary = loaded_[built_.lines[row].playlist].summary;
    QPointer<PlaylistsPanel> self(this);
    const std::int64_t id = summary.id;
    const std::string name = summary.name;
    // The format names are the same in every language.
    for (auto [entry, label, format] :
         {std::tuple{"playlist-export-m3u", "M3U", ExportFormat::m3u},
          std::tuple{"playlist-export-pls", "PLS", ExportFormat::pls},
          std::tuple{"playlist-export-xspf", "XSPF", ExportFormat::xspf}})
        menu.action(entry, label, "", [self, id, name, format = format] {
            if (self) self->export_playlist(id, name, format);
        });
    return menu;
}

// The method is const but the button's action calls import_playlist, which is not, hence the
// const_cast. The guarded pointer makes the button do nothing once the panel is gone.
std::optional<std::vector<panel_api::MenuEntry>> PlaylistsPanel::toolbar_buttons() const {
    QPointer<PlaylistsPanel> self(const_cast<PlaylistsPanel*>(this));
    // Not named "import": the formatter takes that for a module import.
    panel_api::MenuEntry button;
    button.id = "import-playlist";
    button.icon = "icons/download.svg";
    button.tooltip = i18n::tr("playlists-import-tooltip");
    button.action = [self] {
        if (self) self->import_playlist();
    };
    return std::vector<panel_api::MenuEntry>{std::move(button)};
}

// The menu's line has to be settled before the menu is built, because popup_menu reads menu_row_.
// A negative row clears it and so asks for the panel's own entries alone. The model is a child of
// the panel, which deletes it at the latest when it is destroyed itself.
QObject* PlaylistsPanel::popupMenu(int row) {
    if (row < 0)
        menu_row_.reset();
    else
        right_press_row(std::size_t(row));
    return new panel_api::MenuModel(
        panel_api::panel_menu(*this, {}, panel_api::shown_window(*this)), this);
}

// Finds the row for a menu opened without a pointer: the line of the anchor, provided that it is
// still selected. Gives -1 if there is no such line.
int PlaylistsPanel::keyMenuRow() const {
    if (!anchor_ || !selected_.contains(*anchor_)) return -1;
    // The entry is tested before its key is compared, so that headings and other lines without an
    // entry cannot match.
    for (std::size_t r = 0; r < built_.lines.size(); ++r)
        if (entry_at(r) && key_at(r) == *anchor_) return int(r);
    return -1;
}

// A negative row gives no model at all, while a row that is not a heading gives a model with an
// empty menu.
QObject* PlaylistsPanel::exportMenu(int row) {
    if (row < 0) return nullptr;
    return new panel_api::MenuModel(export_menu(std::size_t(row)), this);
}

}  // namespace zyv::panels::playlists
