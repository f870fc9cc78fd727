/*
 * Keeps the process-wide slider look behind a shared mutex and lays a panel scope's values over a
 * copy of it.
 */
#include "core/panel/slider_look.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>

#include "core/store/app_hooks.h"

namespace zyv::core {
namespace {

struct Global {
    std::shared_mutex lock;
    SliderLook look;
};

Global& global() {
    static Global g;
    return g;
}

}  // namespace

SliderLook slider_look() {
    std::shared_lock lock(global().lock);
    return global().look;
}

void set_slider_look(bool knob, float rounding) {
    if (!std::isfinite(rounding)) rounding = 6.0f;
    if (rounding < 0.0f) rounding = 0.0f;
    {
        // The block releases the lock before the redraw request, since a redraw reading
        // slider_look() on this thread would otherwise wait on itself.
        std::unique_lock lock(global().lock);
        global().look = SliderLook{rounding, knob};
    }
    hooks::refresh_windows();
}

SliderLook current_slider_look(const design::PanelScope* scope) {
    SliderLook look = slider_look();
    if (!scope) return look;
    if (scope->slider_knob) look.knob = *scope->slider_knob;
    if (scope->slider_rounding) {
        const float r = *scope->slider_rounding;
        // max(NaN, 0) would return NaN, hence the separate test.
        look.rounding = std::isnan(r) ? 0.0f : std::max(r, 0.0f);
    }
    return look;
}

}  // namespace zyv::core
