#pragma once
// Scroll positions of a view: a smoothed approach to a target, an instant
// jump, and the positions that centre a span or an item. A scroll handle
// keeps per axis an offset that is 0 at the start and grows negative as the
// content moves up or left (a Flickable's offset is minus its contentX or
// contentY); the helpers speak of positions, the positive distance from the
// start, and touch only the axis asked for. Pure; any thread.

#include <cstddef>
#include <optional>
#include <utility>

namespace zyv::panel_kit {

/// One scroll handle as the helpers read and write it.
struct ScrollExtent {
    float offset_x = 0.0f;  // minus the position, px
    float offset_y = 0.0f;
    float viewport_width = 0.0f;
    float viewport_height = 0.0f;
    float max_x = 0.0f;  // content minus viewport, never negative
    float max_y = 0.0f;
};

/// The smoothed approach of a position to `target` after `dt` seconds: 8 %
/// of the distance remains after 0.1 s; within 1 px it snaps.
/// `still_moving` is whether it was 1 px or more away before the step.
struct SmoothStep {
    float position = 0.0f;
    bool still_moving = false;
};
SmoothStep smooth_scroll_step(float current, float target, float dt);

/// One smoothed step of the handle toward `target` on one axis (true: x);
/// true while it was still 1 px or more away before this step.
bool smooth_scroll_step(ScrollExtent& handle, bool horizontal, float target, float dt);

/// True when the position is already within 1 px of `target` (nothing is
/// written); otherwise moves there and returns false.
bool jump_scroll(ScrollExtent& handle, bool horizontal, float target);

/// The position that centres [start, start + size] in the viewport, within
/// 0..max; none while the viewport has no size.
std::optional<float> centre_offset_for_span(const ScrollExtent& handle, bool horizontal,
                                            float start, float size);

/// The position that centres item `index` of `count` equal items filling
/// the content, within 0..max; none for no items or no viewport.
std::optional<float> centre_offset_for_index(const ScrollExtent& handle, bool horizontal,
                                             std::size_t index, std::size_t count);

/// A uniform list's vertical scroll: its offset and, once laid out, its
/// (viewport height, content height).
struct ListScroll {
    float offset = 0.0f;
    std::optional<std::pair<float, float>> layout;
};

/// centre_offset_for_index over the list's recorded layout; none before the
/// first layout or with no viewport.
std::optional<float> list_centre_offset_for_index(const ListScroll& list, std::size_t index,
                                                  std::size_t count);
/// smooth_scroll_step on the list's offset.
bool list_smooth_scroll_step(ListScroll& list, float target, float dt);

/// The position that shows the row [top, top + height] with the least
/// movement from `position` in a viewport of `viewport`, within 0..max.
float position_showing(float position, float viewport, float max, float top, float height);

}  // namespace zyv::panel_kit
