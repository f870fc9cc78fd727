/*
 * Keeps one design state for the process behind a reader-writer lock and tells an installed
 * listener when it changes. A setter edits the state under the write lock, releases it, and only
 * then asks for a refresh; palette, mode and theming changes also retarget the window themes and
 * start a new transition driver. The listener pointer and the driver generation are atomics
 * outside that lock, while refresh holds are counted per thread.
 */
#include "design/state/design_state.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "design/state/window_themes.h"

namespace zyv::design {
namespace {

struct Shared {
    std::shared_mutex lock;
    DesignState state;
};

Shared& shared() {
    static Shared s;
    return s;
}

std::atomic<DesignListener*> g_listener{nullptr};
std::atomic<std::uint64_t> g_generation{0};

template <class F>
auto read(F&& f) {
    // The plain `auto` return type makes the result a copy taken under the lock. The callback must
    // not call another getter or setter, since the mutex is not recursive.
    std::shared_lock lock(shared().lock);
    return f(shared().state);
}

// Changes the state under the write lock; true when `change` reports a change.
template <class F>
bool write(F&& f) {
    std::unique_lock lock(shared().lock);
    return f(shared().state);
}

// Retargets every window theme, publishes, then starts a driver that carries
// the windows through their fades.
void palette_changed(Instant now) {
    retheme_all_windows(now);
    detail::notify_refresh();
    // A RefreshHold delays only the refresh above. The driver starts at once, so several palette
    // changes under one hold each take a new generation and the last one is current.
    detail::start_driver();
}

float unit_level(float v) {
    // std::clamp would pass a NaN through, hence the separate test.
    return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void set_design_listener(DesignListener* listener) {
    g_listener.store(listener);
}

DesignState design_state() {
    // Each getter locks on its own, so two calls can see the state before and after a change; one
    // copy keeps the fields consistent with each other.
    return read([](const DesignState& s) { return s; });
}

Palette theme_palette(bool light) {
    return read([light](const DesignState& s) { return light ? s.light : s.dark; });
}

Palette mode_palette() {
    return read([](const DesignState& s) { return s.light_mode ? s.light : s.dark; });
}

bool palette_is_light() {
    return read([](const DesignState& s) { return s.light_mode; });
}
bool art_theming() {
    return read([](const DesignState& s) { return s.art_theming; });
}
bool keep_theme() {
    return read([](const DesignState& s) { return s.keep_theme; });
}
bool backdrop_all_windows() {
    return read([](const DesignState& s) { return s.backdrop_all_windows; });
}
float surface_opacity() {
    return read([](const DesignState& s) { return s.surface_opacity; });
}
float backdrop_strength() {
    return read([](const DesignState& s) { return s.backdrop_strength; });
}
float app_font_size() {
    return read([](const DesignState& s) { return s.app_font_size; });
}
float text_scale() {
    return app_font_size() * 0.0625f;
}

void set_palettes(const Palette& dark, const Palette& light, Instant now) {
    write([&](DesignState& s) {
        s.dark = dark;
        s.light = light;
        return true;
    });
    palette_changed(now);
}

void set_theme_palette(const Palette& palette, Instant now) {
    // The mode is read under the same lock as the write, so a concurrent mode switch cannot
    // redirect the palette.
    write([&](DesignState& s) {
        (s.light_mode ? s.light : s.dark) = palette;
        return true;
    });
    palette_changed(now);
}

void set_theme_light(bool light, Instant now) {
    // Comparing and storing in one locked step means that of two threads setting the same new
    // mode, only one runs the sequence.
    if (write([&](DesignState& s) { return std::exchange(s.light_mode, light) != light; }))
        palette_changed(now);
}

void set_art_theming(bool on, Instant now) {
    if (write([&](DesignState& s) { return std::exchange(s.art_theming, on) != on; }))
        palette_changed(now);
}

void set_keep_theme(bool on, Instant now) {
    if (write([&](DesignState& s) { return std::exchange(s.keep_theme, on) != on; }))
        palette_changed(now);
}

void set_backdrop_all_windows(bool on) {
    write([&](DesignState& s) {
        s.backdrop_all_windows = on;
        return true;
    });
    detail::notify_refresh();
}

void set_opacity_levels(float surface, float backdrop) {
    write([&](DesignState& s) {
        s.surface_opacity = unit_level(surface);
        s.backdrop_strength = unit_level(backdrop);
        return true;
    });
    detail::notify_refresh();
}

void set_app_font_size(float px) {
    // Infinity gives 16, not the upper limit; 9 becomes 12 and 30 becomes 20. Clamping before the
    // comparison means that going from 30 to 40 triggers nothing.
    const float size = std::isfinite(px) ? std::clamp(px, 12.0f, 20.0f) : 16.0f;
    if (write([&](DesignState& s) { return std::exchange(s.app_font_size, size) != size; }))
        detail::notify_refresh();
}

std::uint64_t transition_generation() {
    return g_generation.load();
}

namespace {

// Per thread, so no lock is needed, but a hold must be destroyed on the thread that created it and
// does not delay refreshes asked on others.
thread_local int t_holds = 0;
thread_local bool t_refresh_held = false;

}  // namespace

void request_refresh() {
    detail::notify_refresh();
}

RefreshHold::RefreshHold() {
    ++t_holds;
}

RefreshHold::~RefreshHold() {
    // The count drops first, so notify_refresh finds no hold and goes through. An inner hold stops
    // at the count test and leaves the flag for the outermost one.
    if (--t_holds == 0 && std::exchange(t_refresh_held, false)) detail::notify_refresh();
}

namespace detail {

void notify_refresh() {
    if (t_holds > 0) {
        t_refresh_held = true;
        return;
    }
    if (DesignListener* l = g_listener.load()) l->refresh_appearance();
}

void notify_deferred_refresh() {
    // Holds are not consulted here.
    if (DesignListener* l = g_listener.load()) l->defer_refresh_appearance();
}

void start_driver() {
    // fetch_add returns the old value, so adding 1 gives this driver's own number, the first being
    // 1. The generation advances even with no listener installed.
    const std::uint64_t generation = g_generation.fetch_add(1) + 1;
    if (DesignListener* l = g_listener.load()) l->start_transition_driver(generation);
}

}  // namespace detail

}  // namespace zyv::design
