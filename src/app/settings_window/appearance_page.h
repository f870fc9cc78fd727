#pragma once
// The Appearance page: interface and window chrome switches, the theme,
// the font and its size, translucency, and the frame every panel inherits.
// Switches store at once; sliders and sides set the live look and leave the
// write to the appearance saver, which outlives the window. UI thread.

#include <chrono>
#include <functional>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void appearance_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// Writes the live opacity, backdrop strength, frame and font size in one
/// settings update 200 ms after the last call; `after` replaces the timer
/// in tests (it is handed the delay and the write).
void schedule_appearance_save();
void set_appearance_save_timer(
    std::function<void(std::chrono::milliseconds, std::function<void()>)> after);

}  // namespace zyv::settings_window
