#pragma once
// The dock's fixed sizes, logical pixels. The tab bar and the title bar
// share one height so a group keeps its content in place when its second
// tab appears or goes; 1 rem is 16 px.

namespace zyv::dock::metrics {

inline constexpr float kRem = 16.0f;
inline constexpr float kTabBarHeight = 30.0f;
inline constexpr float kTitleBarHeight = 30.0f;
/// The content's top padding in a group showing several panels.
inline constexpr float kContentPadding = 0.5f * kRem;
/// A seam's grab strip reaches this far on each side of its 1 px line.
inline constexpr float kSeamGrab = 4.0f;
/// Tiles: the grid they snap to, the drag bar, the handle strips.
inline constexpr float kTileGrid = 4.0f;
inline constexpr float kTileDragBar = 30.0f;
inline constexpr float kTileHandle = 5.0f;
inline constexpr float kTileCorner = 0.75f * kRem;
/// The canvas's scroll bars, as thick as the kit's list bar.
inline constexpr float kTileScrollbar = 10.0f;
/// A press becomes a carry after the pointer moved further than this.
inline constexpr float kCarryThreshold = 2.0f;
/// The carry's preview sits this far right of and below the pointer.
inline constexpr float kPreviewOffset = 8.0f;

}  // namespace zyv::dock::metrics
