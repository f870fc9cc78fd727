#pragma once
// The Audio page: Playback (transport, crossfade, fades inside albums),
// ReplayGain (level by, preamp, untagged files, where gains go, measuring
// new files, the coverage or progress line and Measure Missing or Stop),
// Equalizer (a note and Open Equalizer) and Output (exclusive mode, device,
// rate, format, buffer and the status card). Every value is read from the
// player at each render and changed through its setters. UI thread.

#include <QVariantList>

#include <cstddef>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"
#include "services/player/player_types.h"

namespace zyv::settings_window {

void audio_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// Seeds the page's output mode and device list from the player, and
/// rebuilds the window when the player changes something the Audio or
/// Radio page shows (not on the steady ticks of playback).
void init_audio_page(SettingsWindow& w);

/// The exclusive switch: the player's mode, then the device list for it.
void set_exclusive_mode(SettingsWindow& w, bool on);
/// The device list again, for the mode the page shows.
void rescan_output_devices(SettingsWindow& w);

/// The status card: tone 0 neutral, 1 success, 2 warning, 3 error.
struct OutputCard {
    int tone = 0;
    std::string title;
    std::vector<std::string> lines;
    bool operator==(const OutputCard&) const = default;
};
OutputCard output_status_card(const std::optional<services::OutputStatus>& status,
                              const std::optional<std::string>& error);

/// A drop-down of `labels` showing `selected`; a choice comes back as the
/// option's index through `choose`. `extra` buttons sit beside it; a press
/// of one of them goes to `other` with its id.
void select_row(PageOut& out, panel_api::SettingRow* row, const char* select_id,
                const std::vector<std::string>& labels, std::size_t selected, bool enabled,
                std::function<void(std::size_t)> choose, QVariantList extra = {},
                std::function<void(const std::string&)> other = {});

/// One option of a select: its label and the value it stores (none: the
/// first, "follow" or "default" option).
template <class T>
struct SelectOption {
    std::string label;
    std::optional<T> value;
};
std::vector<SelectOption<std::uint32_t>> rate_options();
std::vector<SelectOption<std::string>> format_options();
std::vector<SelectOption<double>> period_options();
/// System Default, then the devices in list order.
std::vector<SelectOption<std::string>> device_options(const std::vector<OutputDeviceOption>& list);

/// The option showing `value`: the one equal to it, else the first.
template <class T>
std::size_t selected_option(const std::vector<SelectOption<T>>& options,
                            const std::optional<T>& value) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].value == value) return i;
    return 0;
}

/// The ReplayGain section's status line; none when there is nothing to say.
std::optional<std::string> replaygain_status_line(
    const services::ReplayGainCoverage& coverage,
    const std::optional<services::passes::PassReading>& pass, std::uint64_t workers, float pace);

}  // namespace zyv::settings_window
