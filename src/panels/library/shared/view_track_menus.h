#pragma once
// The right-click menus of four views outside the library table whose first
// entry plays what was clicked: the art shelf's item menu, the bookmarks
// panel's row menu, the history panel's row menu and the quick play window's
// result menu. Each is built as it opens, from what the view reports under
// the pointer and in its selection, and appended to the menu the view
// passes in; when the view is gone by then the menu comes back unchanged.
// Clicks hold the view weakly and do nothing once it is gone. UI thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "library/bookmarks/bookmark_store.h"
#include "panel_api/menu/menu.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels::library {

using panel_api::TrackIds;

/// What the art shelf panel tells its item menu; the panel implements it.
class ArtShelfMenuSource {
public:
    virtual ~ArtShelfMenuSource() = default;
    /// The tracks of the item under the pointer (an album's, say); none when
    /// the press hit no item.
    virtual std::optional<TrackIds> clicked_item_tracks() const = 0;
    virtual void play_tracks(const TrackIds& tracks) = 0;
    /// Narrows the shelf to one artist's items.
    virtual void filter_to_artist(const std::string& artist) = 0;
    /// The shelf's general menu, shown when no item was hit.
    virtual panel_api::Menu general_menu(panel_api::Menu menu, panel_api::WindowId window) = 0;
};

panel_api::Menu art_item_menu(panel_api::Menu menu, std::weak_ptr<ArtShelfMenuSource> view,
                              panel_api::PanelContext context, panel_api::WindowId window);

/// What the bookmarks panel tells its row menu.
class BookmarksMenuSource {
public:
    struct Hit {
        enum class Kind { none, track, bookmark };
        Kind kind = Kind::none;
        services::TrackId track = 0;      // a track row: its track
        zyv::library::Bookmark bookmark;  // a bookmark row: the bookmark
    };
    virtual ~BookmarksMenuSource() = default;
    virtual Hit row_under_pointer() const = 0;
    /// The ids of the selected bookmarks, in view order.
    virtual std::vector<std::int64_t> selected_bookmarks() const = 0;
};

panel_api::Menu bookmarks_row_menu(panel_api::Menu menu, std::weak_ptr<BookmarksMenuSource> view,
                                   panel_api::PanelContext context, panel_api::WindowId window);

/// What the history panel tells its row menu.
class HistoryMenuSource {
public:
    virtual ~HistoryMenuSource() = default;
    /// The source of the entry under the pointer ("unknown" for a listen
    /// whose track left the library); none when no row was hit.
    virtual std::optional<std::string> clicked_source() const = 0;
    /// The selected entries' tracks with their sources, in view order.
    virtual std::vector<std::pair<services::TrackId, std::string>> selected_entries() const = 0;
    /// The panel's own popup menu, for entries of tracks no longer there.
    virtual panel_api::Menu own_menu(panel_api::Menu menu, panel_api::WindowId window) = 0;
};

panel_api::Menu history_row_menu(panel_api::Menu menu, std::weak_ptr<HistoryMenuSource> view,
                                 panel_api::PanelContext context, panel_api::WindowId window);

/// What the quick play window tells its result menu.
class QuickPlayMenuSource {
public:
    struct Hit {
        bool group_row = false;
        bool album_group = false;  // a group row of an album
    };
    virtual ~QuickPlayMenuSource() = default;
    /// The result row under the pointer; none when no row was hit.
    virtual std::optional<Hit> clicked_row() const = 0;
    virtual std::size_t selected_track_count() const = 0;
    /// The selected tracks, or the clicked row's when nothing is selected.
    virtual TrackIds menu_tracks() const = 0;
};

/// The play label the quick play menu starts with.
std::string quick_play_label(std::size_t selected_tracks, const QuickPlayMenuSource::Hit& hit);

panel_api::Menu quick_play_menu(panel_api::Menu menu, std::weak_ptr<QuickPlayMenuSource> view,
                                panel_api::PanelContext context, panel_api::WindowId window);

}  // namespace zyv::panels::library
