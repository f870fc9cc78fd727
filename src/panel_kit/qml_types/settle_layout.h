#pragma once
// Runs the layout passes an item's subtree is waiting for, at once. Layouts
// and positioners size their items in the window's next polish, so an item
// made inside a list view reads its height before its texts wrap and grows
// in that polish; a list view that made it above what shows then drops it
// and makes it again, short, in the same polish, without end. Settled when
// made, it reads the height it keeps. UI thread.

class QQuickItem;

namespace zyv::panel_kit {

/// Polishes every item under `root` (deepest first) that waits for it, and
/// again while that still changes the root's implicit size, a few rounds
/// at most.
void settle_layout(QQuickItem* root);

}  // namespace zyv::panel_kit
