/*
 * Builds each right-click menu by locking the view, reading what was hit and what is selected, and
 * appending entries that act on those values when clicked. Track rows of the bookmarks panel,
 * history rows and quick play rows go through track_menu, which hands a play action to the shared
 * track menu; art items and bookmark rows assemble their own entries. The menu's size is noted
 * before anything is appended, and guard_from later wraps the entries from that mark on, so they
 * check the view again at click time. Menus that the view builds itself return before that step
 * and stay unwrapped.
 */
#include "panels/library/shared/view_track_menus.h"

#include <span>

#include "i18n/messages.h"
#include "library/projection/row_view.h"
#include "panel_api/bookmark_ui/bookmark_marks.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/menu/track_menu.h"

namespace zyv::panels::library {

using panel_api::Menu;
using panel_api::PanelContext;
using panel_api::WindowId;

namespace {

// Entries (submenus included) that do nothing once the view is gone.
void guard_entries(std::span<panel_api::MenuEntry> entries, const std::weak_ptr<void>& view) {
    for (auto& e : entries) {
        // An entry without an action stays without one; wrapping it would give it a callable that
        // runs an empty function. The lock in the wrapper is a test and is released before the
        // action runs, so an action that calls into the view has to lock it again, as the art
        // shelf's play entry does.
        if (e.action)
            e.action = [view, run = std::move(e.action)] {
                if (view.lock()) run();
            };
        guard_entries(e.submenu, view);
    }
}

// Guards the entries appended from `first` on; those the view passed in or
// built itself are its own business.
void guard_from(Menu& menu, std::size_t first, const std::weak_ptr<void>& view) {
    // With 3 entries passed in and 5 appended, first is 3 and entries 3 to 7 are wrapped.
    if (first < menu.size()) guard_entries(std::span(menu.entries()).subspan(first), view);
}

// The shared track entries behind a play entry that plays `ids` from the
// first. The play runs while the player lives and the view is still there.
template <class View>
Menu track_menu(Menu menu, const PanelContext& context, TrackIds ids, std::string label,
                std::weak_ptr<View> view, WindowId window) {
    // Has to be built before the call below, which moves ids away: the lambda takes its own copy
    // here. The result of the play is dropped, so a failure is not reported from this entry.
    panel_api::PlayAction play{context.player.data(), [context, ids, view] {
                                   if (view.lock())
                                       (void)panel_api::play_track_list(context, ids, 0);
                               }};
    const std::size_t first = menu.size();
    menu = panel_api::track_context_menu(std::move(menu), context, std::move(ids), std::move(label),
                                         {}, window, std::move(play));
    guard_from(menu, first, view);
    return menu;
}

// The track artist of the first track, from the loaded projection.
std::string first_track_artist(const PanelContext& context, const TrackIds& tracks) {
    // Every miss here gives an empty name, and art_item_menu then leaves out the artist filter
    // with its separator.
    if (tracks.empty() || !context.library) return {};
    auto p = context.library->projection();
    if (!p) return {};
    const auto& rows = context.library->row_of();
    auto it = rows.find(tracks.front());
    if (it == rows.end()) return {};
    return std::string(zyv::library::track_row(*p, it->second).artist);
}

}  // namespace

Menu art_item_menu(Menu menu, std::weak_ptr<ArtShelfMenuSource> view, PanelContext context,
                   WindowId window) {
    auto shelf = view.lock();
    if (!shelf) return menu;
    auto tracks = shelf->clicked_item_tracks();
    if (!tracks) return shelf->general_menu(std::move(menu), window);
    // The play entry and the copy entry share this one constant list, which lives as long as
    // either of them.
    auto shared = std::make_shared<const TrackIds>(*tracks);
    const std::size_t first = menu.size();

    menu.action("library-play", i18n::tr("library-play"), "icons/play.svg", [view, shared] {
        if (auto s = view.lock()) s->play_tracks(*shared);
    });
    // Play and copy work on all clicked tracks, the tag, convert and reveal entries on the ids the
    // catalog filter gives back. If 5 tracks were clicked and 3 come back, play takes 5 and the
    // tag editor 3; without a library the list is empty and those entries are left out.
    const TrackIds still =
        context.library ? context.library->catalog_filter_ids(*tracks) : TrackIds{};
    if (!still.empty()) {
        menu.action("art-edit-tags", i18n::tr("art-edit-tags"), "icons/pencil.svg",
                    [context, still] { panel_api::open_tag_editor(context, still); });
        if (panel_api::converter_available())
            menu.action("art-convert", i18n::tr("art-convert"), "icons/audio-lines.svg",
                        [context, still] { panel_api::open_convert_dialog(context, still); });
    }
    menu = panel_api::menu_copy_tracks(std::move(menu), context, shared, window);
    if (!still.empty())
        menu = panel_api::menu_reveal_item(std::move(menu), context, true, still.front());
    const std::string artist = first_track_artist(context, *tracks);
    if (!artist.empty()) {
        menu.separator();
        menu.action("library-filter-by-artist", i18n::tr("library-filter-by-artist"),
                    "icons/mic.svg", [view, artist] {
                        if (auto s = view.lock()) s->filter_to_artist(artist);
                    });
    }
    guard_from(menu, first, view);
    return menu;
}

Menu bookmarks_row_menu(Menu menu, std::weak_ptr<BookmarksMenuSource> view, PanelContext context,
                        WindowId window) {
    auto panel = view.lock();
    if (!panel) return menu;
    using Kind = BookmarksMenuSource::Hit::Kind;
    const auto hit = panel->row_under_pointer();
    if (hit.kind == Kind::none) return menu;
    if (hit.kind == Kind::track)
        return track_menu(std::move(menu), context, {hit.track}, i18n::tr("library-play"), view,
                          window);

    // Copied into the click's action, since the hit is a local of this call and the menu outlives
    // it.
    const zyv::library::Bookmark bookmark = hit.bookmark;
    const std::size_t first = menu.size();
    menu.action(
        "bookmark-menu-play", i18n::tr("bookmark-menu-play"), "icons/play.svg",
        [context, view, bookmark] {
            // The track is looked up at click time, not when the menu opens, so the path is the
            // one the library knows then. A position of 93500 ms starts at 93.5 s, and a negative
            // one at 0.
            if (!view.lock() || !context.library || !context.player) return;
            auto at = context.library->resolve_queue_items({bookmark.track_id});
            if (!at || at->empty()) return;
            const auto& t = at->front();
            context.player->play_entry_at(
                services::ItemKey{t.path, t.source ? *t.source : std::string("local"), t.sub},
                std::max<double>(double(bookmark.position_ms) / 1000.0, 0.0));
        });
    // The selection decides what follows the play entry: nothing for none, the full bookmark menu
    // for one, colour and removal for several.
    const auto selected = panel->selected_bookmarks();
    if (selected.size() == 1) {
        zyv::library::TrackLocation track;
        if (context.library)
            if (auto at = context.library->resolve_queue_items({bookmark.track_id});
                at && !at->empty())
                track = at->front();
        menu = panel_api::bookmark_menu(std::move(menu), context, track, selected.front(), window);
    } else if (selected.size() > 1) {
        menu = panel_api::menu_bookmark_color(std::move(menu), context, selected, window);
        menu.separator();
        // A QPointer turns null when the library object is destroyed, which the click tests before
        // it deletes.
        QPointer<services::Library> library = context.library;
        menu.action(
            "bookmark-menu-remove-many",
            i18n::tr("bookmark-menu-remove-many", {{"count", std::int64_t(selected.size())}}),
            "icons/trash-2.svg", [library, view, selected] {
                if (!library || !view.lock()) return;
                for (auto id : selected) library->catalog_delete_bookmark(id);
            });
    }
    guard_from(menu, first, view);
    return menu;
}

Menu history_row_menu(Menu menu, std::weak_ptr<HistoryMenuSource> view, PanelContext context,
                      WindowId window) {
    auto panel = view.lock();
    if (!panel) return menu;
    const auto source = panel->clicked_source();
    if (!source) return menu;
    if (*source == "unknown") return panel->own_menu(std::move(menu), window);
    TrackIds tracks;
    // Unknown entries in a mixed selection are skipped, so local, unknown, local gives two tracks.
    // Play begins with the first of them, which need not be the clicked one.
    for (const auto& [id, from] : panel->selected_entries())
        if (from != "unknown") tracks.push_back(id);
    return track_menu(std::move(menu), context, std::move(tracks), i18n::tr("library-play"), view,
                      window);
}

std::string quick_play_label(std::size_t selected_tracks, const QuickPlayMenuSource::Hit& hit) {
    // The selection count wins over the kind of row: 12 selected tracks give the counted label
    // even on an album row, while 0 or 1 falls through to the group or plain label.
    if (selected_tracks >= 2)
        return i18n::tr("library-play-tracks", {{"count", std::int64_t(selected_tracks)}});
    if (hit.group_row)
        return i18n::tr(hit.album_group ? "library-play-album" : "library-play-group");
    return i18n::tr("library-play");
}

Menu quick_play_menu(Menu menu, std::weak_ptr<QuickPlayMenuSource> view, PanelContext context,
                     WindowId window) {
    auto quick = view.lock();
    if (!quick) return menu;
    const auto hit = quick->clicked_row();
    if (!hit) return menu;
    return track_menu(std::move(menu), context, quick->menu_tracks(),
                      quick_play_label(quick->selected_track_count(), *hit), view, window);
}

}  // namespace zyv::panels::library
