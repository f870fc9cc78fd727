/*
 * Turns pointer and key input on a horizontal strip into a 0..1 position, and lays out the quads
 * the strip paints. The bounds given to set_bounds are what fraction_at measures a pointer x
 * against, so there is no position until bounds with a positive width are recorded. fraction_at
 * undoes the layout of paint_strip_track only when its reserve matches the one used there: 12 with
 * a knob, 0 without.
 */
#include "panel_kit/slider/strip_gesture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zyv::panel_kit {

StripGesture::StripGesture()
    : bounds_(std::make_shared<Bounds>()),
      pressed_(std::make_shared<bool>(false)),
      pointer_(std::make_shared<Pointer>()) {}

void StripGesture::set_bounds(const StripBounds& bounds) {
    std::lock_guard lock(bounds_->lock);
    bounds_->value = bounds;
}

std::optional<StripBounds> StripGesture::bounds() const {
    std::lock_guard lock(bounds_->lock);
    return bounds_->value;
}

bool StripGesture::has_bounds() const {
    auto b = bounds();
    return b && b->width > 0.0f;
}

std::optional<float> StripGesture::fraction_at(float x, float reserve) const {
    auto b = bounds();
    // Written as a negated comparison so that a NaN width is refused too.
    if (!b || !(b->width > 0.0f)) return std::nullopt;
    // A reserve as wide as the strip counts as 0, which keeps the divisor positive. With left 0,
    // width 112 and reserve 12, x = 56 gives (56 - 6) / 100 = 0.5.
    const float kept = b->width > reserve && reserve > 0.0f ? reserve : 0.0f;
    const float t = (x - b->x - kept / 2.0f) / (b->width - kept);
    // std::clamp would let a NaN through, since its comparisons are all false.
    if (std::isnan(t)) return std::nullopt;
    return std::clamp(t, 0.0f, 1.0f);
}

void StripGesture::press() {
    *pressed_ = true;
}
void StripGesture::release() {
    *pressed_ = false;
}
bool StripGesture::is_pressed() const {
    return *pressed_;
}

bool StripGesture::set_pointer(std::optional<float> value) {
    std::lock_guard lock(pointer_->lock);
    // Two empty values compare equal, so clearing the pointer twice reports one change.
    if (pointer_->value == value) return false;
    pointer_->value = value;
    return true;
}

std::optional<float> StripGesture::pointer() const {
    std::lock_guard lock(pointer_->lock);
    return pointer_->value;
}

std::uint64_t StripGesture::key() const {
    // Unique only while some copy of the gesture lives; afterwards the address may be reused.
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(bounds_.get()));
}

std::optional<float> strip_key_position(std::string_view key, KeyMods mods, float fraction,
                                        float step) {
    if (mods.any()) return std::nullopt;
    float next = 0.0f;
    if (key == "up" || key == "right")
        next = fraction + step;
    else if (key == "left" || key == "down")
        next = fraction - step;
    else if (key == "home")
        next = 0.0f;
    else if (key == "end")
        next = 1.0f;
    else
        return std::nullopt;
    return std::clamp(next, 0.0f, 1.0f);
}

std::optional<StripPaint> paint_strip_track(bool dimmed, bool knob, float width, float height,
                                            float value, float radius) {
    const float reserve = knob ? 12.0f : 0.0f;
    if (!(width > reserve) || !(height > 0.0f)) return std::nullopt;
    const float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // With a knob, width 112 and value 0.5 give 100 x 0.5 + 6 = 56, and the knob spans 50 to 62.
    const float fill = (width - reserve) * v + reserve / 2.0f;
    const float track_radius = std::min(radius, 2.0f);
    StripPaint out;
    out.track = {0.0f, (height - 4.0f) / 2.0f, width, 4.0f, track_radius};
    out.fill = {0.0f, out.track.y, fill, 4.0f, std::min(track_radius, fill / 2.0f)};
    out.fill_ink = !dimmed ? StripInk::accent
                   : knob  ? StripInk::accent_faint
                           : StripInk::accent_half;
    if (knob) {
        out.knob =
            StripQuad{fill - 6.0f, (height - 12.0f) / 2.0f, 12.0f, 12.0f, std::min(radius, 6.0f)};
        out.knob_ink = dimmed ? StripInk::text_dim : StripInk::highlight;
    }
    return out;
}

}  // namespace zyv::panel_kit
