// The spectrum panel's own page: Analysis (bounds, FFT sizes, split zones),
// Bands (style, orientation, fold, geometry), Color (gradient source,
// custom pair, curve), Peaks (caps) and Scale (axis labels); and the
// Playback section of its Behavior page (hold on pause). Rows are read
// live from the panel and written back through a weak handle. UI thread.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/gradient_rows.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"
#include "panels/spectrum/spectrum_panel.h"

namespace zyv::panels::spectrum {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<SpectrumPanel>;

// A frequency on the 20 Hz … 20 kHz log slider; `store` applies the
// field's own rule to the dragged value.
panel_api::SettingRow* hz(Builder& b, const Weak& weak, const char* id,
                          std::vector<std::string> words, float value,
                          void (*store)(SpectrumConfig&, float),
                          std::optional<std::string> description = std::nullopt) {
    // The builder may give no row. The null is passed on, so a caller that wants to add to the
    // row, as the split slider does, has to test the result first.
    auto* row = b.add(Kind::Slider, id, std::move(words), std::move(description));
    if (!row) return nullptr;
    row->min = 20;
    row->max = 20000;
    row->log = true;
    row->frequency = true;
    // Only the shown value is clamped. A stored frequency outside 20 … 20000 stays in the
    // configuration until the slider writes a new one.
    row->value = std::clamp(value, 20.0f, 20000.0f);
    row->unit = "Hz";
    row->set = [weak, store](float v) {
        // A NaN would slip through the min, max and clamp calls in the store functions, because
        // its comparisons are false, and end up in the configuration. It is dropped before the
        // edit starts.
        if (std::isfinite(v)) edit_through(weak, [&](SpectrumConfig& r) { store(r, v); });
    };
    return row;
}

// A member pointer says which size field is written, so the main zone and the high zone share this
// code. The selected entry comes from fft_size_in_use, not from the raw stored number.
void fft_choice(Builder& b, const Weak& weak, const char* id, std::vector<std::string> words,
                std::uint64_t stored, std::uint64_t SpectrumConfig::*field) {
    std::vector<panel_api::SettingChoice> sizes;
    const char* names[] = {"512", "1k", "2k", "4k", "8k", "16k"};
    // The value of a choice is the size itself, not its index: i = 0 gives 512, i = 3 gives 4096
    // ("4k") and i = 5 gives 16384 ("16k"). The loop count has to match the number of names.
    for (int i = 0; i < 6; ++i) sizes.push_back({"", names[i], 512 << i});
    panel_api::choice_of(b.add(Kind::Choice, id, std::move(words)), std::move(sizes),
                         int(fft_size_in_use(stored)), [weak, field](int v) {
                             edit_through(weak,
                                          [&](SpectrumConfig& r) { r.*field = std::uint64_t(v); });
                         });
}

// The opposite bound is taken from the configuration being edited, not from the values the page
// was built with, so moving one slider and then the other keeps to the latest pair.
void set_low_bound(SpectrumConfig& c, float f) {
    c.freq_lo = low_bound_from_slider(c, f);
}
void set_high_bound(SpectrumConfig& c, float f) {
    c.freq_hi = high_bound_from_slider(c, f);
}
// The split is held to the slider's full range only; the low and high bounds play no part here.
void set_split_at(SpectrumConfig& c, float f) {
    c.split_hz = std::clamp(f, 20.0f, 20000.0f);
}

}  // namespace

// The cap is one octave under the high bound: with freq_hi at 1000, a drag to 800 stores 500 and a
// drag to 5 stores 20. A high bound under 40 would push the cap below 20, so the cap itself never
// goes lower than 20.
float low_bound_from_slider(const SpectrumConfig& c, float f) {
    const float h = std::clamp(c.freq_hi, 20.0f, 20000.0f);
    return std::min(std::max(f, 20.0f), std::max(h / 2, 20.0f));
}

// The floor is one octave above the low bound: with freq_lo at 100, a drag to 150 stores 200 and
// one to 30000 stores 20000. From a low bound of 10000 upwards the doubled value reaches the end
// of the axis, and 20000 is the one result left.
float high_bound_from_slider(const SpectrumConfig& c, float f) {
    const float l = std::clamp(c.freq_lo, 20.0f, 20000.0f);
    return std::min(std::max(f, std::min(2 * l, 20000.0f)), 20000.0f);
}

std::vector<panel_api::SettingSection> SpectrumPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    // The callback holds the panel weakly, so a settings page that outlives the panel does not
    // keep it alive.
    const Weak weak = weak_panel(*this);
    return panel_api::present_sections({viz_playback_section(
        search, "spectrum-hold-on-pause", config().freeze,
        [weak](bool on) { edit_through(weak, [on](SpectrumConfig& r) { r.freeze = on; }); },
        "icons/play.svg", {"freeze", "pause"})});
}

// Which rows exist depends on the configuration at the time of the call: split, style, outline and
// gradient each add or leave out rows, so a change to one of them shows after the page is built
// again. Callbacks capture the weak handle and never the reference c, which belongs to this call.
std::vector<panel_api::SettingSection> SpectrumPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(*this);
    const SpectrumConfig& c = config();

    Builder range(search, "viz-section-analysis", "icons/activity.svg");
    hz(range, weak, "signal-low-bound", {}, c.freq_lo, set_low_bound,
       "spectrum-low-bound-description");
    hz(range, weak, "signal-high-bound", {}, c.freq_hi, set_high_bound,
       "spectrum-high-bound-description");
    fft_choice(range, weak, "spectrum-fft-size", {"resolution", "window"}, c.fft_size,
               &SpectrumConfig::fft_size);
    flag_row(range, weak, c, "spectrum-split-zones", {"dual", "fft"}, &SpectrumConfig::split);
    if (c.split) {
        // While it is held the panel marks where the zones meet.
        if (auto* row = hz(range, weak, "spectrum-split-at", {"crossover", "frequency"}, c.split_hz,
                           set_split_at))
            row->drag = [weak](bool on) {
                // The drag state goes straight to the panel and not through edit_through, because
                // it is a passing state of the overlay and no part of the saved configuration.
                if (auto p = weak.lock()) p->set_split_dragging(on);
            };
        fft_choice(range, weak, "spectrum-high-fft-size", {"resolution", "window"}, c.fft_size_hi,
                   &SpectrumConfig::fft_size_hi);
    }
    range.into(out);

    Builder bars(search, "spectrum-section-bands", "icons/audio-lines.svg");
    panel_api::choice_of(bars.add(Kind::Choice, "spectrum-style", {"bars", "blocks", "line"}),
                         style_choices(), int(c.style), [weak](int v) {
                             // The number is clamped before the cast so that an unexpected choice
                             // value cannot become a style with no enumerator. The choices below
                             // do the same with their own upper ends.
                             edit_through(weak, [v](SpectrumConfig& r) {
                                 r.style = SpectrumStyle(std::clamp(v, 0, 2));
                             });
                         });
    panel_api::choice_of(
        bars.add(Kind::Choice, "spectrum-orientation", {"up", "down", "left", "right"}),
        orientation_choices(), int(c.orientation), [weak](int v) {
            // The values follow the edge the bands grow from: 0 bottom, 1 top, 2 left, 3 right.
            edit_through(
                weak, [v](SpectrumConfig& r) { r.orientation = Orientation(std::clamp(v, 0, 3)); });
        });
    panel_api::choice_of(bars.add(Kind::Choice, "spectrum-symmetry", {"mirror", "center"}),
                         symmetry_choices(), int(c.symmetry), [weak](int v) {
                             edit_through(weak, [v](SpectrumConfig& r) {
                                 r.symmetry = Symmetry(std::clamp(v, 0, 2));
                             });
                         });
    // The clamp on the stored width reaches past the 1 to 12 offered for dragging: a stored 30 is
    // handed over as 30, not cut to 12. The other pixel rows here follow the same pattern, except
    // that some ranges start at 0 or 2.
    px_row(bars, weak, "spectrum-bar-width", {"thickness"}, 1, 12,
           std::clamp(c.bar_width, 1.0f, 45.0f), &SpectrumConfig::bar_width);
    px_row(bars, weak, "spectrum-bar-gap", {"spacing"}, 0, 8, std::clamp(c.bar_gap, 0.0f, 32.0f),
           &SpectrumConfig::bar_gap);
    if (c.style == SpectrumStyle::blocks) {
        px_row(bars, weak, "spectrum-block-height", {"size"}, 2, 12,
               std::clamp(c.block_height, 2.0f, 42.0f), &SpectrumConfig::block_height);
        px_row(bars, weak, "spectrum-block-gap", {"spacing"}, 0, 4,
               std::clamp(c.block_gap, 0.0f, 16.0f), &SpectrumConfig::block_gap);
    }
    if (c.style == SpectrumStyle::bars) {
        flag_row(bars, weak, c, "spectrum-outline-bars", {"stroke", "border"},
                 &SpectrumConfig::outline);
        // The width has a use only while outlines are drawn, so its row hangs on the flag above as
        // well as on the bars style.
        if (c.outline)
            px_row(bars, weak, "spectrum-outline-width", {"stroke", "thickness"}, 1, 4,
                   std::clamp(c.outline_width, 1.0f, 13.0f), &SpectrumConfig::outline_width);
    }
    bars.into(out);

    Builder colours(search, "viz-section-color", "icons/palette.svg");
    gradient_rows(colours, weak, c, palette(), "spectrum-gradient-mode", "low", "high");
    // The curve row needs both a gradient and a style other than the line; otherwise the setting
    // is kept but not offered.
    if (c.gradient != GradientMode::off && c.style != SpectrumStyle::line)
        if (auto* row = colours.add(Kind::Slider, "spectrum-gradient-curve",
                                    {"gradient", "curve", "bend"})) {
            panel_api::slider(
                row, 0.25f, 4, std::clamp(c.gradient_curve, 0.25f, 4.0f),
                [weak](float v) {
                    edit_through(weak, [v](SpectrumConfig& r) {
                        set_float(r, &SpectrumConfig::gradient_curve, v);
                    });
                },
                2);
            row->unit = "";
        }
    colours.into(out);

    Builder caps(search, "viz-section-peaks", "icons/gauge.svg");
    flag_row(caps, weak, c, "spectrum-peak-caps", {"hold", "marker"}, &SpectrumConfig::caps);
    if (auto* row = caps.add(Kind::Slider, "spectrum-cap-gravity", {"fall", "speed"})) {
        panel_api::slider(
            row, 0.01f, 1, std::clamp(c.cap_gravity, 0.01f, 1.0f),
            [weak](float v) {
                edit_through(weak, [v](SpectrumConfig& r) {
                    set_float(r, &SpectrumConfig::cap_gravity, std::clamp(v, 0.01f, 1.0f));
                });
            },
            2);
        // On a logarithmic slider 0.1 sits in the middle of 0.01 … 1, while a linear one would
        // squeeze everything up to 0.1 into its first tenth. This is set after the helper has
        // filled the row, so it has the last word.
        row->log = true;
        row->unit = "";
    }
    caps.into(out);

    Builder scale(search, "viz-section-scale", "icons/hash.svg");
    panel_api::choice_of(
        scale.add(Kind::Choice, "spectrum-axis-labels", {"hz", "frequency", "numbers"}),
        label_choices(), int(c.labels), [weak](int v) {
            edit_through(weak,
                         [v](SpectrumConfig& r) { r.labels = AxisLabels(std::clamp(v, 0, 2)); });
        });
    scale.into(out);
    return out;
}

}  // namespace zyv::panels::spectrum
