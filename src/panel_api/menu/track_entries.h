#pragma once
// The entries every track menu shares: add to playlist, links of plugin
// items, go to, copy and reveal, and the queueing behind Play Next and Add
// to Queue. Builders append to the menu and return it; clicks run later on
// the UI thread with what the entry kept.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "panel_api/menu/menu.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

/// Hands the tracks an entry acts on to a continuation, now or later.
using TrackSource = std::shared_ptr<const std::function<void(std::function<void(TrackIds)>)>>;
/// The plain source of a fixed list.
TrackSource fixed_tracks(std::shared_ptr<const TrackIds> ids);

struct CopyRecord {
    std::string path;
    std::string title;
    std::string artist;
    std::string album;
};
using CopySource = std::shared_ptr<const std::function<std::vector<CopyRecord>()>>;

struct GoToTargets {
    std::optional<GoToTarget> album;
    std::vector<GoToTarget> artists;
};

Menu menu_add_to_playlist(Menu menu, PanelContext context, std::shared_ptr<const TrackIds> ids,
                          WindowId window);
Menu menu_add_to_playlist_source(Menu menu, PanelContext context, TrackSource source,
                                 WindowId window);
/// "panel-open-in-browser" and "panel-copy-link" when the plugin declares
/// links; otherwise the menu unchanged.
Menu menu_link_items(Menu menu, std::string plugin_id, std::string item_key, WindowId window);
/// The "source-browser-go-to" submenu entry; none without targets.
std::optional<MenuEntry> menu_go_to_item(PanelContext context, std::string source,
                                         GoToTargets targets, WindowId window);
/// The copy submenu over the tracks; nothing for an empty list.
Menu menu_copy_tracks(Menu menu, PanelContext context, std::shared_ptr<const TrackIds> ids,
                      WindowId window);
Menu menu_copy_submenu(Menu menu, WindowId window, CopySource source);
/// "panel-reveal-in-browser" when `offer` is set.
Menu menu_reveal_item(Menu menu, PanelContext context, bool offer, services::TrackId id);
/// Resolves the ids and queues them: right after what plays with
/// `play_next`, else behind the queued run that follows it. A failed or
/// empty resolution does nothing.
void queue_tracks(PanelContext context, const TrackIds& ids, bool play_next);
/// Resolves the ids and has the player play them, beginning with the one at
/// `start` (the last when past the end). Tracks that resolve to nothing are
/// skipped and an empty result plays nothing; fails with the store's error
/// or when the context holds no catalogue or player. `origin`, when given,
/// becomes what the player's queue came from once something plays.
base::Result<> play_track_list(const PanelContext& context, const TrackIds& ids, std::size_t start,
                               std::shared_ptr<services::QueueOrigin> origin = nullptr);

/// The text "Copy Filename" takes from a path: its last name, empty for a
/// path that ends at the root, is empty or ends in a step to the parent.
std::string copy_file_name(std::string_view path);
/// The texts of one copy field joined with line feeds, empty texts dropped.
std::string copy_text(const std::vector<CopyRecord>& records, std::string CopyRecord::*field);

/// Fetches the item's link and opens it (`open`) or copies it. Only http
/// and https links are used; anything else counts as no link.
void fetch_item_link(std::string plugin_id, std::string item_key, bool open, WindowId window);

}  // namespace zyv::panel_api
