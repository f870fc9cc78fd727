#pragma once
// The design state is process-wide: each test starts it from the built-in
// defaults and records the follow-ups it asks of the UI.

#include <cstdint>
#include <vector>

#include "design/state/design_state.h"
#include "design/state/window_themes.h"

namespace zyv::design::test {

struct RecordingListener : DesignListener {
    int refreshes = 0;
    int deferred = 0;
    std::vector<std::uint64_t> drivers;
    void refresh_appearance() override { ++refreshes; }
    void defer_refresh_appearance() override { ++deferred; }
    void start_transition_driver(std::uint64_t generation) override {
        drivers.push_back(generation);
    }
    void clear() { *this = RecordingListener{}; }
};

/// Built-in palettes, dark, opacity 1, no art theming, no records left from
/// earlier tests; the listener installed and cleared.
inline void reset_design_state(RecordingListener& listener, Instant now) {
    set_design_listener(nullptr);
    set_palettes(dark_palette(), light_palette(), now);
    set_theme_light(false, now);
    set_art_theming(false, now);
    set_keep_theme(false, now);
    set_backdrop_all_windows(true);
    set_opacity_levels(1.0f, 1.0f);
    set_app_font_size(16.0f);
    for (WindowKey key : themed_windows()) forget_window(key);
    if (auto selected = selected_window()) forget_window(*selected);
    set_design_listener(&listener);
    listener.clear();
}

inline Instant at(Instant base, int ms) {
    return base + std::chrono::milliseconds(ms);
}

}  // namespace zyv::design::test
