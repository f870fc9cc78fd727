#pragma once
// The context menu every panel that lists tracks shows for the tracks under
// the pointer or in the selection. The caller gives the first entry (play in
// its own sense) and a few entries of its own; everything else is decided
// here from the ids and the library at the moment the menu opens.

#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/menu/menu.h"
#include "panel_api/menu/track_entries.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::panel_api {

struct TrackMenuExtras {
    /// After the plugin entries, inside the block; non-empty makes the block.
    std::vector<MenuEntry> items;
    /// Right after Play Next.
    std::optional<MenuEntry> after_play_next;
    /// After the copy submenu, in place of the source browser's go-to.
    std::optional<MenuEntry> go_to;
};

/// The first entry's action: runs only while `panel` exists.
struct PlayAction {
    QPointer<QObject> panel;
    std::function<void()> play;
};

/// What the selection holds, read from the catalogue's projection where the
/// tracks are in it (one lookup per id) and from the store otherwise.
struct SelectionFacts {
    TrackIds local;  // local files, in selection order
    bool any_plugin = false;
    /// The plugin source ("plugin:<id>") when every id that resolves is an
    /// item of that one plugin.
    std::optional<std::string> one_plugin;
};
SelectionFacts selection_facts(services::Library& library, const TrackIds& ids);

/// Whether every id is in the Favourites playlist (false for an empty
/// selection or an empty playlist).
bool all_favourite(services::Library& library, const TrackIds& ids);
/// The bookmarks of all the tracks together; an id given twice counts twice.
std::int64_t selection_bookmark_count(services::Library& library, const TrackIds& ids);

Menu track_context_menu(Menu menu, PanelContext context, TrackIds selection, std::string play_label,
                        TrackMenuExtras extras, WindowId window, PlayAction play);

/// A plugin item's source and path; none for items of other sources.
std::optional<std::pair<std::string, std::string>> plugin_item_ref(
    const library::TrackLocation& at);
}  // namespace zyv::panel_api
