#pragma once
// Positions on a track strip: the menu entries that put a session marker or
// a bookmark at the position under the pointer, stepping the playhead from
// marker to marker, dropping a bookmark at the playhead, and seeking to a
// fraction of the track. UI thread.

#include <cstdint>
#include <optional>
#include <string>

#include "library/store/track_queries.h"
#include "panel_api/menu/menu.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

/// "cue-menu-insert" and "cue-menu-bookmark" for the track at `position_ms`;
/// both disabled, with the streaming tooltip, while a live stream plays.
Menu position_menu_items(Menu menu, PanelContext context, library::TrackLocation at,
                         std::uint32_t position_ms, WindowId window);
/// The two entries for the playing track at `fraction` (0..1) of a strip
/// showing it, the pointer's place when the strip's menu opened; nothing
/// without a fraction, with nothing playing or without a known duration
/// (a live stream gets the entries disabled).
Menu position_menu_at_fraction(Menu menu, const PanelContext& context,
                               std::optional<double> fraction, WindowId window);
/// True when nothing plays or what plays is not a live stream.
bool now_playing_seekable(const PanelContext& context);
/// A session marker at the playhead of what plays, playing or paused;
/// nothing while nothing plays or a live stream plays.
void add_marker_at_playhead(const PanelContext& context);
/// Removes every session marker of the playing track.
void clear_playing_markers(const PanelContext& context);
/// Seeks to the next marker more than a second after the playhead
/// (`forward`) or the last one more than a second before it.
void step_marker(const PanelContext& context, bool forward);
/// The bookmark keys: a bookmark without name or colour at the playhead of
/// what plays, playing or paused; `named` opens the new-bookmark prompt at
/// that position instead. Nothing while nothing plays; the catalogue keeps
/// bookmarks only of tracks it holds.
void add_bookmark_at_playhead(const PanelContext& context, bool named);
/// Seeks to the playing track's next bookmark more than a second after the
/// playhead (`forward`) or its last one more than a second before it;
/// nothing while nothing plays, a live stream plays or no such mark exists.
void step_bookmark(const PanelContext& context, bool forward);
/// Seeks to `fraction` of the playing track's duration; nothing without one.
void seek_to_fraction(services::Player* player, double fraction);
/// A disabled entry that says it is not available while streaming.
MenuEntry disabled_position_item(std::string id, std::string label, std::string icon);

/// The tooltip of entries bound to a position in a track.
std::string position_bound_tooltip();
/// The whole milliseconds of a playhead at `seconds`.
std::uint32_t playhead_ms(double seconds);

}  // namespace zyv::panel_api
