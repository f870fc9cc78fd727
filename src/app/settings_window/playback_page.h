#pragma once
// The Playback page (play order, what follows the queue, the live buffer,
// start-up and ratings) and the Development page's switches. Choices go to
// the player or the live setters first, then to the stored settings. UI
// thread.

#include <cstdint>
#include <optional>
#include <string>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/slider/slider_spec.h"

namespace zyv::settings_window {

void playback_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);
void development_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The Live Buffer slider's scale: 30 s to 12 hours, logarithmic, as a time.
panel_kit::SliderSpec live_buffer_scale();
/// A dragged value on that scale: snapped to the time steps, kept in range.
std::uint32_t live_buffer_value(float dragged);
/// The text under the Live Buffer row for `secs`: the memory at the usual
/// bitrates, at the stream playing now (`byte_rate` bytes a second, when
/// known and above zero) and the tape's cap (when the machine's memory is
/// known).
std::string live_buffer_description(std::uint32_t secs, std::optional<double> byte_rate,
                                    std::optional<std::uint64_t> total_memory);

}  // namespace zyv::settings_window
