#pragma once
// The window-drag area of a panel whose drag-anchor setting is on: a left
// press remembers where it was, and once the pointer has moved 6 px along
// either axis with the button held the window starts an interactive move.
// Smaller moves do nothing, so a click still reaches the control under it.
// One record per UI thread; the frames that show such panels feed it.

#include <QPointF>

#include <cstdint>

namespace zyv::panel_kit {

/// How far the pointer must move, along either axis, before the window moves.
inline constexpr double kWindowDragThreshold = 6.0;

/// Left press over the area: remembers the window and the point.
void window_drag_press(std::uint64_t window, QPointF point);
/// A move over the area. True once: the caller starts the window's move now
/// (the record is cleared). Another window or no left button held clears it.
bool window_drag_move(std::uint64_t window, QPointF point, bool left_held);
/// A release anywhere clears the record.
void window_drag_release();

}  // namespace zyv::panel_kit
