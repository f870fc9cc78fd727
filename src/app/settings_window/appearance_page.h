#pragma once
// The Appearance page: interface and window chrome switches, the theme,
// the font and its size, translucency, the frame every panel inherits and
// the colours. Switches store at once; sliders, sides and colour cells set
// the live look and leave the write to the appearance saver, which outlives
// the window. UI thread.

#include <chrono>
#include <functional>
#include <optional>

#include "app/settings_window/settings_window.h"
#include "design/palette.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void appearance_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The palette an appearance save stores: the targeted theme and all its
/// roles; none while the palette was not edited in the window.
struct PalettePart {
    bool light = false;
    design::OverrideMap map;
};
std::optional<PalettePart> palette_part(const SettingsRecord& r);

/// Writes the opacity, backdrop strength and frame as they are now, with the
/// live font size and slider look and the window's edited palette (read when
/// the write runs, from the window while it is open), in one settings update
/// 200 ms after the last call. Not bound to the window: a change made just
/// before it closes is kept. `after` replaces the timer in tests (it is
/// handed the delay and the write).
void schedule_appearance_save(SettingsWindow* w);
/// Runs `write` 200 ms from now on the application (the injected timer in
/// tests): the delay every debounced save of the page waits.
void after_save_delay(std::function<void()> write);
/// While held (calls nest), the delayed writes wait; the last release hands
/// them to the delay, so a held slider is written once, 200 ms after it is let
/// go, however long it pauses on the way.
void hold_appearance_saves(bool on);
void set_appearance_save_timer(
    std::function<void(std::chrono::milliseconds, std::function<void()>)> after);

}  // namespace zyv::settings_window
