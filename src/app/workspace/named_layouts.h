#pragma once
// Named layouts in a window: applying one (its pending edit first, then its
// saved dump), keeping the arrangement being left as the pending edit of the
// layout in force, and replacing the window's dock from a dock record.
// UI thread.

#include <optional>
#include <string>

#include "core/panel/dock_state.h"
#include "core/settings/workspace.h"

namespace zyv::workspace {

class Workspace;

/// Whether a window takes the record: its version is 1 and its centre a stack.
bool window_takes_dock_state(const core::dock::DockAreaState& state);

/// Takes the record only when its version is 1 and its centre a stack;
/// stores the arrangement being left as the active layout's pending edit,
/// registers the panel kinds for this window, rebuilds the centre (the side
/// docks are dropped), replaces the handles and restarts the delayed save.
/// False, changing nothing, for any other record or a failed rebuild.
bool apply_dock_state(Workspace& workspace, const core::dock::DockAreaState& state);

struct AppliedLayout {
    bool resized = false;
    std::optional<core::LayoutSize> size;
};
/// Applies the named layout: its pending edit when that decodes and
/// restores, else its saved dump. Then it is the active layout (its pending
/// edit dropped) and the window takes its size, at least 20 x 20, unless the
/// size was fixed on the command line. None when nothing applied.
std::optional<AppliedLayout> apply_named_layout(Workspace& workspace, const std::string& name);

/// The live arrangement and window size become the pending edit of the
/// active layout; nothing without an active layout or a dump.
void store_layout_edit(Workspace& workspace);

/// The window's content size in logical pixels; none without a window.
std::optional<core::LayoutSize> window_content_size(const Workspace& workspace);

}  // namespace zyv::workspace
