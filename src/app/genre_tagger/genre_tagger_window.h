#pragma once
// The genre tagger as a window of its own: never a second one, a second
// opening bringing the first forward. UI thread.

#include "panel_api/panel/panel_context.h"

class QQuickWindow;

namespace zyv::genre_tagger {

/// Opens "zyv - Tag Genres" over the context's catalogue and player, 720 x
/// 640 and centred, its queue counted from the library, or raises the one
/// open; the window, or null when it could not be made.
QQuickWindow* open_genre_tagger(const panel_api::PanelContext& context);

}  // namespace zyv::genre_tagger
