#pragma once
// The tag editor as a child window of its own, one per set of tracks (the
// editors' register keeps them). UI thread.

#include <QWindow>

#include "app/editors/editor_openers.h"
#include "app/tags/editor/tag_editor.h"

namespace zyv::tags::editor {

/// The files of the tracks, in the given order: a track without a path is
/// left out; the name is the library's title, else the file name.
std::vector<FileEntry> resolve_editor_files(services::Library* library,
                                            const editors::TrackIds& ids);

/// Opens "zyv - Tag Editor" at the stored size (when at least 400 x 300, else
/// 1400 x 680), at least 560 x 400, and starts reading the files; the
/// window, or null when none could be made.
QWindow* open_tag_editor_window(const editors::WindowKey& key, editors::TrackIds ids,
                                panel_api::PanelContext context);

}  // namespace zyv::tags::editor
