#pragma once
// The cover editor as a child window of its own, one per set of tracks (the
// editors' register keeps them). UI thread.

#include <QWindow>

#include "app/editors/editor_openers.h"

namespace zyv::cover::editor {

/// Opens "zyv - Cover Art", 560 x 680 centred, at least 560 x 400, and starts
/// reading the tracks' pictures; the window, or null when none could be made.
QWindow* open_cover_editor_window(const editors::WindowKey& key, editors::TrackIds ids,
                                  panel_api::PanelContext context);

}  // namespace zyv::cover::editor
