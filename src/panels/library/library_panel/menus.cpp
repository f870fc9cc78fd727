// The library panel's menus: the panel menu, a row's menu, a column header's
// menu and the column rename window it opens.
#include "panels/library/library_panel.h"

#include <QPointer>
#include <QQuickWindow>

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "library/projection/query_terms.h"
#include "library/projection/row_view.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/menu/track_menu.h"
#include "panel_api/menu/window_entries.h"
#include "panel_api/query/query_options.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/windows/panel_window_host.h"
#include "panels/common/similar_failed.h"
#include "panels/library/column_rename.h"
#include "panels/library/library_panel/panel_shared.h"
#include "services/acoustic/acoustic_model.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/plugin_operations.h"
#include "services/plugins/radio.h"

namespace zyv::panels::library {

using columns::GroupBy;
using columns::Headers;
using K = ViewEntry::Kind;

namespace {

// Play Similar for one track, `item` its playable entry: its plugin's radio
// when it comes from a plugin that offers one (a failure is told with the
// title), else the player's own choice by acoustic likeness.
void play_similar(QPointer<services::Player> player, QPointer<services::Library> catalogue,
                  TrackId seed, const services::ItemKey& item, const std::string& title) {
    // The menu can outlive either service, so both pointers are tested when the entry is chosen.
    if (!player || !catalogue) return;
    // An empty result means that no plugin radio applies, and play goes on to the player below.
    // Once a radio has started, its outcome arrives later, which is why the title is captured by
    // value for the failure message.
    if (auto radio = services::plugins::start_radio_from_entry(player, catalogue, item)) {
        radio->then([title](base::Result<std::monostate> done) {
            if (!done) show_similar_failed(title, done.error().message);
        });
        return;
    }
    player->play_similar_to(seed);
}

}  // namespace

// Adds the panel's own entries to the given menu. Labels and enabled states are fixed when it is
// built, while the check marks read the panel's settings each time they are asked for.
panel_api::Menu LibraryPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    using panel_api::MenuEntry;
    QPointer<LibraryPanel> self(this);
    // Wraps an action so that it does nothing once the panel is gone. Actions in this menu get the
    // panel as an argument instead of capturing it.
    auto run = [self](auto f) {
        return [self, f] {
            if (self) f(*self);
        };
    };
    menu.action("library-jump-to-playing", i18n::tr("library-jump-to-playing"), "icons/disc-3.svg",
                run([](LibraryPanel& p) { p.jump_to_playing(); }));
    {
        MenuEntry follow;
        follow.id = "tracking-follow";
        follow.label = i18n::tr("tracking-follow");
        follow.icon = "icons/locate-fixed.svg";
        follow.action =
            run([](LibraryPanel& p) { p.set_follow_playing(!p.config().follow_playing); });
        follow.checked = [self] { return self && self->config().follow_playing; };
        menu.add(std::move(follow));
    }
    menu.separator();
    {
        MenuEntry label;
        label.id = "library-menu-display";
        label.label = i18n::tr("library-menu-display");
        // Disabled because it has no action: it is a heading for the display entries below.
        label.enabled = false;
        menu.add(std::move(label));
    }
    panel_api::Menu cols;
    const bool tempo = core::tempo_analysis(), acoustic = core::acoustic_analysis();
    for (const auto& c : columns::library_column_catalog()) {
        // These two columns depend on their analysis being switched on, so they are not offered
        // without it. column_header_menu() applies the same rule.
        if ((c.key == "bpm" && !tempo) || (c.key == "similar" && !acoustic)) continue;
        MenuEntry e;
        e.id = "column:" + std::string(c.key);
        e.label = c.label;
        const std::string key(c.key);
        e.action = run([key](LibraryPanel& p) { p.toggle_library_column(key); });
        e.checked = [self, key] { return self && self->shown_columns().count(key) > 0; };
        cols.add(std::move(e));
    }
    menu.submenu("library-columns", i18n::tr("library-columns"), "", std::move(cols));
    {
        MenuEntry e;
        e.id = "library-column-headers";
        e.label = i18n::tr("library-column-headers");
        e.action = run([](LibraryPanel& p) { p.set_column_headers(!p.config().column_headers); });
        e.checked = [self] { return self && self->config().column_headers; };
        menu.add(std::move(e));
    }
    panel_api::Menu headers;
    for (auto [id, mode] :
         {std::pair{"headers-off", Headers::off}, std::pair{"headers-compact", Headers::compact},
          std::pair{"headers-expanded", Headers::expanded}}) {
        MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        // The init capture copies the value, because C++17 does not let a lambda capture a
        // structured binding by name.
        e.action = run([mode = mode](LibraryPanel& p) { p.set_headers(mode); });
        e.checked = [self, mode = mode] { return self && self->config().headers == mode; };
        headers.add(std::move(e));
    }
    menu.submenu("library-headers", i18n::tr("library-headers"), "", std::move(headers));
    // build_request() groups rows only when headers are on, so a choice of grouping would have no
    // effect without them.
    if (config().headers != Headers::off) {
        panel_api::Menu groups;
        for (auto [id, g] : {std::pair{"head-piece-album", GroupBy::album},
                             std::pair{"head-piece-artist", GroupBy::artist},
                             std::pair{"head-piece-genre", GroupBy::genre},
                             std::pair{"head-piece-year", GroupBy::year}}) {
            MenuEntry e;
            e.id = id;
            e.label = i18n::tr(id);
            e.action = run([g = g](LibraryPanel& p) { p.set_group_by(g); });
            e.checked = [self, g = g] { return self && self->config().group_by == g; };
            groups.add(std::move(e));
        }
        menu.submenu("library-group-by", i18n::tr("library-group-by"), "", std::move(groups));
    }
    // Taken from the last installed view by refresh_view(). Without a value there is nothing to
    // fold, and neither entry appears.
    if (collapse_summary_) {
        MenuEntry collapse;
        collapse.id = "library-collapse-all";
        collapse.label = i18n::tr("library-collapse-all");
        collapse.icon = "icons/minimize-2.svg";
        // Collapse is disabled when every group is already folded, and expand when none is. With
        // all groups open only collapse can be chosen.
        collapse.enabled = !collapse_summary_->second;
        collapse.action = run([](LibraryPanel& p) { p.collapse_all(true); });
        menu.add(std::move(collapse));
        MenuEntry expand;
        expand.id = "library-expand-all";
        expand.label = i18n::tr("library-expand-all");
        expand.icon = "icons/maximize-2.svg";
        expand.enabled = collapse_summary_->first;
        expand.action = run([](LibraryPanel& p) { p.collapse_all(false); });
        menu.add(std::move(expand));
    }
    // Ties the common search submenu to this panel, whose search box it shows or hides through the
    // callback.
    auto binding = panel_api::query::config_query_binding(
        self, [](LibraryPanel& p, bool on) { p.set_search_shown(on); });
    menu.add(panel_api::query::query_search_submenu(self.data(), std::move(binding)));
    return menu;
}

// Opening the menu also changes the selection: the marks are settled and published first, and the
// entries are then built for what is picked. An index past the end, or a disc line, gives the
// panel menu alone and leaves the selection as it was.
panel_api::Menu LibraryPanel::row_menu(std::size_t entry, panel_api::WindowId window) {
    const auto& list = table_.entries();
    if (entry >= list.size() || list[entry].kind == K::Disc)
        return panel_api::panel_menu(*this, {}, window);
    const auto& e = list[entry];
    const bool header = e.kind == K::Header;
    if (header) {
        // A header stands for its block when collapsed, else for its own
        // tracks: the selection's rule, which stops at the group's size
        // (plain rows after it in a sorted view are not its).
        const auto of_group = nav_.members(entry);
        std::set<std::size_t> members(of_group.begin(), of_group.end());
        const std::size_t first = entry - e.line;
        std::optional<std::size_t> anchor =
            members.empty() ? std::nullopt : std::optional(*members.begin());
        nav_.restore_marks(std::move(members), first, anchor);
        publish_selection(nav_.selected_track_ids());
    } else if (!nav_.selection().count(entry)) {
        // A row outside the selection becomes the only pick. A row already picked keeps the whole
        // selection, so the menu can act on several tracks.
        nav_.restore_marks({entry}, entry, entry);
        publish_selection(nav_.selected_track_ids());
    }
    ++table_.selection_generation;
    place_rows();

    // While the view lags behind the library the list stays empty, so that no ids are taken from
    // outdated rows.
    const std::vector<TrackId> tracks =
        projection_current() ? nav_.selected_track_ids() : std::vector<TrackId>{};
    std::string label;
    // A header names the album or the group; otherwise the label depends on the number of tracks,
    // and the count appears from two upwards.
    if (header)
        label = i18n::tr(config().group_by == GroupBy::album ? "library-play-album"
                                                             : "library-play-group");
    else if (tracks.size() < 2)
        label = i18n::tr("library-play");
    else
        label = i18n::tr("library-play-tracks", {{"count", std::int64_t(tracks.size())}});

    QPointer<LibraryPanel> self(this);
    // Decides how Play behaves: one plain row plays from its place in the list, anything else
    // plays the tracks captured when the menu was opened, starting with the first.
    const bool single = !header && nav_.selection().size() < 2;
    panel_api::PlayAction play{this, [self, single, entry, tracks] {
                                   if (!self) return;
                                   if (single)
                                       self->nav_.play_from_row(entry);
                                   else
                                       self->nav_.play_tracks(tracks, 0);
                               }};
    panel_api::TrackMenuExtras extras;
    // A header line has no track of its own, so the entries that need one are left out for it.
    std::optional<TrackId> id = header ? std::nullopt : table_.entry_track(entry);
    if (single && id && projection_current() && context_.library) {
        // A plugin's track is served by its plugin's radio; any other by the
        // acoustic vectors, when the track has one.
        auto items = context_.library->resolve_queue_items({*id});
        bool offered = false;
        // The entry the action starts from, resolved here once.
        services::ItemKey item;
        // If the track cannot be resolved, offered stays false and Play Similar does not appear.
        if (items && !items->empty()) {
            const auto& at = items->front();
            const std::string key = at.source ? *at.source : std::string();
            item = services::ItemKey{at.path, key, at.sub};
            // The source key decides the route. A plugin's track depends on that plugin having a
            // radio, even if acoustic similarity is available; other tracks need similarity to be
            // available and a vector for the active model.
            if (services::plugins::plugin_id_of(key))
                offered = context_.plugins && context_.plugins->has_radio(key);
            else
                offered = core::similarity_available() &&
                          context_.library->catalog_track_has_vector(
                              *id, services::active_acoustic_model().id());
        }
        if (offered) {
            panel_api::MenuEntry similar;
            similar.id = "library-play-similar";
            similar.label = i18n::tr("library-play-similar");
            similar.icon = "icons/radio.svg";
            const TrackId seed = *id;
            const std::string title(
                zyv::library::track_row(*table_.projection, list[entry].value).title);
            // Holds the two services and plain copies instead of the panel, so the entry still
            // works if the panel closes while the menu is open.
            similar.action = [player = QPointer<services::Player>(context_.player),
                              catalogue = QPointer<services::Library>(context_.library), seed, item,
                              title] { play_similar(player, catalogue, seed, item, title); };
            extras.after_play_next = std::move(similar);
        }
    }
    // The common track menu gets the same tracks that the label counted, with Play Similar handed
    // over as an extra where it was offered.
    panel_api::Menu menu =
        panel_api::track_context_menu({}, context_, tracks, label, std::move(extras), window, play);
    // Filtering needs one album or artist to filter by, so it is offered for a single plain row.
    // The separator is added only if at least one of the two names exists.
    if (!header && nav_.selection().size() == 1 && id && projection_current()) {
        const auto r = zyv::library::track_row(*table_.projection, list[entry].value);
        const std::string album(r.album), artist(r.artist);
        if (!album.empty() || !artist.empty()) {
            menu.separator();
            if (!album.empty())
                menu.action("library-filter-by-album", i18n::tr("library-filter-by-album"),
                            "icons/disc-3.svg", [self, album] {
                                if (self) self->filter_by("album", album);
                            });
            if (!artist.empty())
                menu.action("library-filter-by-artist", i18n::tr("library-filter-by-artist"),
                            "icons/mic.svg", [self, artist] {
                                if (self) self->filter_by("artist", artist);
                            });
        }
    }
    menu.separator();
    return panel_api::panel_menu(*this, std::move(menu), window);
}

// Narrows the list to one album or artist by writing a query, so the filter shows up as text in
// the search box and can be edited there. An empty value does nothing.
void LibraryPanel::filter_by(std::string_view field, const std::string& value) {
    if (value.empty()) return;
    const std::string phrase = zyv::library::field_query(field, value);
    if (config().query_source == columns::QuerySource::global) {
        // If no search panel exists for the shared query, this panel shows its own box; otherwise
        // the filter would be active with no place to see or clear it.
        if (context_.query && context_.query->search_panels() == 0) set_search_shown(true);
        if (context_.query) context_.query->set_text(phrase);
    } else {
        // Both settings are needed: view_query_text() ignores the stored query while search is
        // off.
        edit_config([&](LibraryConfig& c) {
            c.search = true;
            c.query = phrase;
        });
        reload(true, false);
    }
    sync_search_box();
    Q_EMIT look_changed();
}

// Menu for one column header: rename entries first, then the list of columns to show or hide. An
// index past the last column gives an empty menu.
panel_api::Menu LibraryPanel::column_header_menu(std::size_t column) {
    panel_api::Menu menu;
    if (column >= table_.columns.size()) return menu;
    // Actions keep the key, not the index, because columns can be shown or hidden while the menu
    // is open.
    const std::string key = table_.columns[column].key;
    QPointer<LibraryPanel> self(this);
    menu.action("library-column-rename", i18n::tr("library-column-rename"), "icons/pencil.svg",
                [self, key] {
                    if (self) self->open_column_rename_window(key);
                });
    // Reset appears only for a column that has a label of its own; passing no value is what
    // removes it.
    if (table_.labels.count(key))
        menu.action("library-column-rename-reset", i18n::tr("library-column-rename-reset"),
                    "icons/refresh-cw.svg", [self, key] {
                        if (self) self->apply_column_rename(key, std::nullopt);
                    });
    menu.separator();
    const bool tempo = core::tempo_analysis(), acoustic = core::acoustic_analysis();
    for (const auto& c : columns::library_column_catalog()) {
        if ((c.key == "bpm" && !tempo) || (c.key == "similar" && !acoustic)) continue;
        panel_api::MenuEntry e;
        e.id = "column:" + std::string(c.key);
        e.label = c.label;
        const std::string k(c.key);
        e.action = [self, k] {
            if (self) self->toggle_library_column(k);
        };
        e.checked = [self, k] { return self && self->shown_columns().count(k) > 0; };
        menu.add(std::move(e));
    }
    return menu;
}

// Keeps at most one rename window per panel. Asking again for the same column brings the open
// window forward; asking for another column closes it and opens a new one.
void LibraryPanel::open_column_rename_window(const std::string& key) {
    if (rename_window_) {
        auto& [open_key, window] = *rename_window_;
        // The pointer is empty once the window has been destroyed, and a window that was closed
        // may still exist but be hidden. In both cases the record is dropped and a new window is
        // made.
        if (window && window->isVisible()) {
            if (open_key == key) {
                window->raise();
                window->requestActivate();
                return;
            }
            window->close();
        }
        rename_window_.reset();
    }
    // A key that is not in the column catalogue opens nothing, though a window open for another
    // column has been closed by then.
    if (!columns::find_library_column(key)) return;
    auto label = table_.labels.find(key);
    // The window owns it: it outlives the panel, whose edits then reach nothing.
    auto* rename =
        new ColumnRenameWindow(this, key, label != table_.labels.end() ? label->second : "");
    panel_api::ChildWindowRequest request;
    // The title is asked for through a callback, which may run after the rename object is gone; it
    // then gives an empty title.
    request.title_text = [rename = QPointer<ColumnRenameWindow>(rename)] {
        return rename ? rename->title().toStdString() : std::string();
    };
    request.size = QSizeF(380, 205);
    request.resizable = false;
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/ColumnRenameView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("rename"), rename);
    // If no window was opened, nothing is recorded, so the next request tries again.
    if (!window) return;
    rename_window_ = std::pair{key, QPointer<QWindow>(window)};
}

// The index is signed here, and a negative one must be stopped before the cast, which would turn
// it into a huge unsigned number. An index that is too large yields a model of an empty menu
// instead of null.
QObject* LibraryPanel::headerMenu(int column) {
    if (column < 0) return nullptr;
    return new panel_api::MenuModel(column_header_menu(std::size_t(column)), this);
}

// Goes through row_menu(), so asking for the model already moves the selection to the clicked row.
// It should be called when the menu is about to open, not ahead of time.
QObject* LibraryPanel::rowMenu(int entry) {
    // No row: a place past the last one, whose menu is the panel's alone.
    const std::size_t at = entry < 0 ? table_.entries().size() : std::size_t(entry);
    return new panel_api::MenuModel(row_menu(at, panel_api::shown_window(*this)), this);
}

}  // namespace zyv::panels::library
