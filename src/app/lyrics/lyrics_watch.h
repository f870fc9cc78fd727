#pragma once
// The application's list of watched lyrics panels: every lyrics panel of
// every window registers on creation; the reload broadcasts and the lyrics
// windows' notices walk the list, dropping panels that are gone. UI thread.

#include <QObject>
#include <QPointer>

#include "app/lyrics/lyrics_target.h"
#include "panel_api/windows/window_id.h"

namespace zyv::lyrics {

/// Adds the panel when it is alive and a lyrics panel.
void watch_lyrics_panel(QPointer<QObject> panel, panel_api::WindowId window);
/// Every watched panel loads its lyrics again.
void reload_watched_lyrics();
/// Every watched panel draws its face again: what it offers (the online
/// search) hangs on a look-up switch that just moved.
void redraw_watched_lyrics();
/// The listeners that hand the lyrics windows' notices to the watched panels.
LyricsListeners watched_panel_listeners();
/// How many watched panels are still alive (tests).
std::size_t watched_lyrics_panels();

}  // namespace zyv::lyrics
