#pragma once
// The duplicate finder as a window of its own: at most one, a second opening
// bringing it forward. Opening never starts a scan. UI thread.

#include "panel_api/panel/panel_context.h"

class QQuickWindow;

namespace zyv::duplicates {

/// Opens "zyv - Duplicates" over the context's catalogue and thumbnails, 760 x 600 and
/// centred, or raises the one open; the window, or null when it could not be
/// made.
QQuickWindow* open_duplicates_window(const panel_api::PanelContext& context);

}  // namespace zyv::duplicates
