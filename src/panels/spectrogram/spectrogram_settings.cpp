// The spectrogram's own page (Analysis, Picture, Scale) and the Playback
// section of its Behavior page. Rows are read live from the panel and write
// back through a weak handle; shown values are the effective ones. UI
// thread.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "i18n/messages.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"
#include "panels/spectrogram/spectrogram_panel.h"

namespace zyv::panels::spectrogram {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<SpectrogramPanel>;
using Config = SpectrogramConfig;

// A whole-number slider in `unit`; `store` writes the rounded value.
void whole(Builder& b, const Weak& weak, const char* id, std::vector<std::string> words, float lo,
           float hi, float shown, const char* unit, void (*store)(Config&, float)) {
    auto* row = b.add(Kind::Slider, id, std::move(words));
    panel_api::slider(row, lo, hi, shown, [weak, store](float v) {
        // A value that is not finite is dropped before it reaches the configuration. Rounding
        // happens here, so the store functions get whole numbers.
        if (std::isfinite(v)) edit_through(weak, [&](Config& r) { store(r, std::round(v)); });
    });
    // The builder can yield no row, so the pointer is tested before it is used.
    if (row) row->unit = unit;
}

// A bound on the 10 Hz … 24 kHz log slider, read as a frequency; the
// dragged value goes through the bound's rule, so the range stays at least
// an octave.
void bound(Builder& b, const Weak& weak, const char* id, float stored,
           void (*set)(Config&, float)) {
    auto* row = b.add(Kind::Slider, id, {"frequency", "hz", "range"});
    if (!row) return;
    row->min = 10;
    row->max = 24000;
    row->log = true;
    row->frequency = true;
    // Only the shown value is limited; the stored bound stays as it is until the slider moves. A
    // stored NaN shows as 10 Hz.
    row->value = std::clamp(std::isfinite(stored) ? stored : 10.0f, 10.0f, 24000.0f);
    row->unit = "Hz";
    row->set = [weak, set](float hz) {
        // The row hands over hertz while the setters expect a 0..1 position, so the value is
        // converted first. About 490 Hz, the geometric middle of 10 and 24000, becomes 0.5.
        if (std::isfinite(hz)) edit_through(weak, [&](Config& r) { set(r, bound_position(hz)); });
    };
}

}  // namespace

std::vector<panel_api::SettingSection> SpectrogramPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    const Weak weak = weak_panel(*this);
    // The switch shows the stored flag, and its callback holds the weak handle rather than `this`,
    // so the section does not keep the panel alive.
    return panel_api::present_sections({viz_playback_section(
        search, "spectrogram-hold-on-pause", config().freeze,
        [weak](bool on) { edit_through(weak, [on](Config& r) { r.freeze = on; }); })});
}

// Builds the three sections in display order, each appended to `out` once its rows are in. The
// configuration reference is read only while building; later edits reach the panel through the
// weak handle.
std::vector<panel_api::SettingSection> SpectrogramPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(*this);
    const Config& c = config();
    const SpectrogramSettings e = effective_settings(c);

    Builder analysis(search, "viz-section-analysis", "icons/activity.svg");
    {
        std::vector<panel_api::SettingChoice> sizes;
        const char* names[] = {"1k", "2k", "4k", "8k"};
        // The values run 1024, 2048, 4096, 8192, the very sizes the effective setting can take, so
        // one choice matches even for an odd stored size: 3000 shows as 4k.
        for (int i = 0; i < 4; ++i) sizes.push_back({"", names[i], 1024 << i});
        panel_api::choice_of(
            analysis.add(Kind::Choice, "spectrogram-fft-size", {"resolution", "window"}),
            std::move(sizes), int(e.fft_size), [weak](int v) {
                // Stops a negative choice from wrapping to a huge unsigned size.
                edit_through(weak, [v](Config& r) { r.fft_size = std::uint64_t(std::max(v, 0)); });
            });
    }
    // Both bounds pass the stored value, as `bound` does its own limiting for display.
    bound(analysis, weak, "spectrogram-low-bound", c.lo_hz, set_low_bound_from_slider);
    bound(analysis, weak, "spectrogram-high-bound", c.hi_hz, set_high_bound_from_slider);
    flag_row(analysis, weak, c, "spectrogram-log-scale", {"octave", "logarithmic"},
             &Config::log_scale);
    // This slider ends at -40 dB, where the ceiling's begins, so the two can meet but not cross.
    whole(analysis, weak, "spectrogram-floor", {"db", "level", "quiet"}, -120, -40, e.floor, "dB",
          [](Config& r, float v) { r.floor_db = v; });
    whole(analysis, weak, "spectrogram-ceiling", {"db", "level", "loud"}, -40, 0, e.ceiling, "dB",
          [](Config& r, float v) { r.ceil_db = v; });
    analysis.into(out);

    Builder picture(search, "spectrogram-section-picture", "icons/image.svg");
    whole(picture, weak, "spectrogram-speed", {"scroll", "columns"}, 5, 120, e.speed, "col/s",
          [](Config& r, float v) { r.speed = v; });
    // The max comes before the cast because converting a negative float to an unsigned type is
    // undefined.
    whole(picture, weak, "spectrogram-history", {"columns", "length"}, 128, 2048, float(e.history),
          "col", [](Config& r, float v) { r.history = std::uint64_t(std::max(v, 0.0f)); });
    panel_api::choice_of(
        picture.add(Kind::Choice, "spectrogram-colormap", {"colors", "palette", "map"}),
        spectrogram_colormap_choices(), int(c.colormap), [weak](int v) {
            // Clamped before the cast so that the enum holds one of the six maps.
            edit_through(weak,
                         [v](Config& r) { r.colormap = SpectrogramColormap(std::clamp(v, 0, 5)); });
        });
    panel_api::choice_of(
        picture.add(Kind::Choice, "spectrogram-direction", {"up", "down", "left", "right"}),
        orientation_choices(), int(c.direction), [weak](int v) {
            // The same guard for the four directions.
            edit_through(weak, [v](Config& r) { r.direction = Orientation(std::clamp(v, 0, 3)); });
        });
    picture.into(out);

    Builder scale(search, "viz-section-scale", "icons/layout-grid.svg");
    flag_row(scale, weak, c, "spectrogram-grid", {"lines", "dividers"}, &Config::grid);
    flag_row(scale, weak, c, "spectrogram-labels", {"numbers", "ruler"}, &Config::labels);
    scale.into(out);
    return out;
}

}  // namespace zyv::panels::spectrogram
