#pragma once
// Qt Quick sends a window a hover of its own at the start of every frame in
// which any item is dirty, so that an item that moved under a resting
// pointer learns it is under it (or no longer). While a track plays the
// visualizers and the seek strip repaint every frame, and that walk of the
// item tree under the pointer ran at every frame for repaints that move
// nothing. Here a frame's hover is sent when a dirty item changed what
// finding the item under the pointer reads (its place, size, transform,
// stacking, visibility, clip or children); a frame of repaints alone skips
// it. Installed once on the application before the first window; UI thread.

class QQuickWindow;

namespace zyv::startup {

/// Makes every Qt Quick window of the application follow the rule.
void hover_only_when_items_move();

/// Whether the frame `window` is about to draw holds an item whose change
/// can alter what lies under the pointer (false when only contents changed).
bool frame_moves_items(QQuickWindow* window);

}  // namespace zyv::startup
