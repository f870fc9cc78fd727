/*
 * Eases or jumps a scroll offset towards a target, and computes targets that centre an item or
 * bring it into view. Targets are positions that grow from 0, while the stored offsets are their
 * negatives, so the sign flips on every read and write. Both easing wrappers share one step on
 * plain floats. Centring gives no target until the viewport has a positive size.
 */
#include "panel_kit/gestures/scroll.h"

#include <algorithm>
#include <cmath>

namespace zyv::panel_kit {
namespace {

float& offset_of(ScrollExtent& h, bool horizontal) {
    return horizontal ? h.offset_x : h.offset_y;
}
float viewport_of(const ScrollExtent& h, bool horizontal) {
    return horizontal ? h.viewport_width : h.viewport_height;
}
float max_of(const ScrollExtent& h, bool horizontal) {
    return horizontal ? h.max_x : h.max_y;
}

}  // namespace

SmoothStep smooth_scroll_step(float current, float target, float dt) {
    const float diff = target - current;
    if (std::abs(diff) >= 1.0f) {
        // 0.08 to the power 10 * dt is the share of the distance left: after 0.1 s, 100 px shrinks
        // to 8.
        const float k = std::clamp(1.0f - std::pow(0.08f, 10.0f * dt), 0.0f, 1.0f);
        return {current + k * diff, true};
    }
    // Less than 1 px away, it lands exactly on the target, so the easing ends.
    return {target, false};
}

bool smooth_scroll_step(ScrollExtent& handle, bool horizontal, float target, float dt) {
    float& offset = offset_of(handle, horizontal);
    const SmoothStep step = smooth_scroll_step(-offset, target, dt);
    offset = -step.position;
    return step.still_moving;
}

bool jump_scroll(ScrollExtent& handle, bool horizontal, float target) {
    float& offset = offset_of(handle, horizontal);
    // True means the offset was already there; the call that moves it returns false.
    if (std::abs(target - -offset) < 1.0f) return true;
    offset = -target;
    return false;
}

std::optional<float> centre_offset_for_span(const ScrollExtent& handle, bool horizontal,
                                            float start, float size) {
    const float viewport = viewport_of(handle, horizontal);
    if (!(viewport > 0.0f)) return std::nullopt;
    // For start 500, size 100 and viewport 300 this gives 400, leaving 100 on either side.
    const float target = start - (viewport - size) / 2.0f;
    return std::clamp(target, 0.0f, max_of(handle, horizontal));
}

std::optional<float> centre_offset_for_index(const ScrollExtent& handle, bool horizontal,
                                             std::size_t index, std::size_t count) {
    const float viewport = viewport_of(handle, horizontal);
    if (count == 0 || !(viewport > 0.0f)) return std::nullopt;
    const float max = max_of(handle, horizontal);
    // Viewport plus maximum is the content length, shared out equally: (300 + 700) / 10 makes 100
    // per item.
    const float item = (viewport + max) / float(count);
    const float target = float(index) * item - (viewport - item) / 2.0f;
    return std::clamp(target, 0.0f, max);
}

std::optional<float> list_centre_offset_for_index(const ListScroll& list, std::size_t index,
                                                  std::size_t count) {
    if (count == 0 || !list.layout) return std::nullopt;
    const auto [viewport, content] = *list.layout;
    if (!(viewport > 0.0f)) return std::nullopt;
    // Content shorter than the viewport would give a negative upper bound, which std::clamp does
    // not allow.
    const float max = std::max(content - viewport, 0.0f);
    const float item = content / float(count);
    const float target = float(index) * item - (viewport - item) / 2.0f;
    return std::clamp(target, 0.0f, max);
}

bool list_smooth_scroll_step(ListScroll& list, float target, float dt) {
    const SmoothStep step = smooth_scroll_step(-list.offset, target, dt);
    list.offset = -step.position;
    return step.still_moving;
}

float position_showing(float position, float viewport, float max, float top, float height) {
    float p = position;
    if (top + height > p + viewport) p = top + height - viewport;
    // Tested after the bottom edge, so an item taller than the viewport shows its top.
    if (top < p) p = top;
    return std::clamp(p, 0.0f, std::max(max, 0.0f));
}

}  // namespace zyv::panel_kit
