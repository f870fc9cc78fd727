#pragma once
// Opening the rename window for a list of tracks: at the stored size, and
// storing the remembered patterns and the size again as it closes. The
// register of open windows by their sorted ids is the editors' own
// (app/editors/editor_openers.h). UI thread.

#include <QSizeF>

#include <optional>

#include "app/editors/editor_openers.h"
#include "core/settings/windows.h"

class QWindow;

namespace zyv::tags::rename {

/// The stored size when it is at least 400 x 300, else 1000 x 620.
QSizeF rename_window_size(const std::optional<core::RenameDialogState>& saved);

/// Opens "zyv - Rename Files" for the ids (in their order); null when the
/// window could not be made or no catalogue is there.
QWindow* open_rename_window(const editors::WindowKey& key, editors::TrackIds ids,
                            panel_api::PanelContext context);

}  // namespace zyv::tags::rename
