/*
 * Keeps one process-wide table of callbacks behind a reader-writer lock and forwards settings
 * changes to it. A forwarder takes its own copy of one callback under the shared lock, then calls
 * that copy on the caller's thread if it is not empty. Replacing the table takes the exclusive
 * lock, so a forwarder that already holds its copy still runs the old callback afterwards.
 */
#include "core/store/app_hooks.h"

#include <memory>
#include <mutex>
#include <shared_mutex>

namespace zyv::core {

namespace {

std::shared_mutex& hooks_mutex() {
    static std::shared_mutex m;
    return m;
}

AppHooks& installed() {
    static AppHooks h;
    return h;
}

// Copies the hook out under the read side so it runs with no lock held: a
// hook may well call back into the live settings.
template <class F>
F hook(F AppHooks::*member) {
    // The returned copy is made before this lock is destroyed, so a concurrent set_app_hooks
    // cannot change the function halfway through the copy.
    std::shared_lock lock(hooks_mutex());
    return installed().*member;
}

}  // namespace

void set_app_hooks(AppHooks hooks) {
    std::unique_lock lock(hooks_mutex());
    installed() = std::move(hooks);
}

namespace hooks {

void set_palettes(const design::Palette& dark, const design::Palette& light) {
    if (auto f = hook(&AppHooks::set_palettes)) f(dark, light);
}
void set_theme_light(bool light) {
    if (auto f = hook(&AppHooks::set_theme_light)) f(light);
}
void set_surface_levels(float surface_opacity, float backdrop_strength) {
    if (auto f = hook(&AppHooks::set_surface_levels)) f(surface_opacity, backdrop_strength);
}
void set_backdrop_all_windows(bool on) {
    if (auto f = hook(&AppHooks::set_backdrop_all_windows)) f(on);
}
void set_keep_theme(bool on) {
    if (auto f = hook(&AppHooks::set_keep_theme)) f(on);
}
void set_art_theming(bool on) {
    if (auto f = hook(&AppHooks::set_art_theming)) f(on);
}
void set_slider_look(const SliderLook& look) {
    if (auto f = hook(&AppHooks::set_slider_look)) f(look);
}
void set_app_font_size(float px) {
    if (auto f = hook(&AppHooks::set_app_font_size)) f(px);
}
void refresh_windows() {
    if (auto f = hook(&AppHooks::refresh_windows)) f();
}

}  // namespace hooks

}  // namespace zyv::core
