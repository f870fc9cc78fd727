#pragma once
// The drop overlay of a main window: while files from the desktop, or tracks
// from one of the track lists, are dragged over the window it offers two
// targets, play now and add to the queue. A drag of tracks shows it only
// after the pointer moved 24 px (text-scaled) from where the drag began, so
// a click that wobbles on a row does not flash it. UI thread.

#include <QList>
#include <QUrl>

#include <filesystem>
#include <vector>

#include "app/workspace/workspace.h"
#include "panel_api/track_ui/track_drag.h"

namespace zyv::workspace {

enum class DropTarget : std::uint8_t { play_now, add_to_queue };
using panel_api::DragPayload;

/// The overlay's next state for one render: no drag (or another payload)
/// gives no_drag; the first render of a drag gives shown for paths and
/// pending for tracks; pending turns shown once `distance` reaches
/// 24 x `text_scale`, and shown stays for the rest of the drag.
DragShown next_drag_shown(DragShown now, DragPayload payload, double distance, double text_scale);

/// The same against the workspace's state; the state it moved to. The
/// payload becomes the drag in progress (none once the drag left or ended).
DragShown drag_progress(Workspace& workspace, bool active, bool external, bool tracks, double x,
                        double y, double start_x, double start_y);

/// Dropped paths in order: a folder its audio files sorted by path, a
/// playlist its entries, an audio file itself; anything else nothing.
std::vector<std::filesystem::path> expand_dropped_paths(
    const std::vector<std::filesystem::path>& paths);

/// Hands the dropped local files to the player: at once, or behind the
/// queue. Nothing when no audio file remains.
void drop_external_paths(Workspace& workspace, DropTarget target, const QList<QUrl>& urls);

/// Hands the items of a track drag (its MIME text) to the player as they
/// are. Nothing for text that is no track drag or carries no item.
void drop_track_data(Workspace& workspace, DropTarget target, const std::string& text);

}  // namespace zyv::workspace
