/*
 * Builds the waveform's settings page as two sections, the bars and the live stream, from the
 * panel's config as it stands at the call. Which rows appear depends on that config, so a changed
 * mode shows its own rows only once the page is built again. Control runs back through callbacks:
 * each holds a weak pointer, locks it when the user acts, and edits the config through the panel,
 * so a page that outlives its panel does nothing.
 */
#include "panels/waveform/waveform_settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels::waveform {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<WaveformPanel>;

// Binds a toggle to one bool of the config through a member pointer. The callback compares against
// the config of that moment, not the value the page was built with, and skips the edit when
// nothing would change.
void flag(Builder& b, const Weak& weak, const WaveformConfig& c, const char* id,
          std::vector<std::string> words, bool WaveformConfig::*field) {
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)), c.*field, [weak, field](bool on) {
        if (auto p = weak.lock())
            if (p->config().*field != on) p->edit_config([&](WaveformConfig& r) { r.*field = on; });
    });
}

// `lo` and `hi` bound the slider while `shown` is passed as given, so a caller may show a value
// outside them. `set` does the storing, which leaves any limit on the stored value to that
// function.
void px_slider(Builder& b, const Weak& weak, const char* id, std::vector<std::string> words,
               float lo, float hi, float shown, void (*set)(WaveformConfig&, float)) {
    auto* row = b.add(Kind::Slider, id, std::move(words));
    panel_api::slider(
        row, lo, hi, shown,
        [weak, set](float v) {
            if (auto p = weak.lock()) p->edit_config([&](WaveformConfig& c) { set(c, v); });
        },
        0, typed_limit("px"));
    // The row can be null, so it is tested before its unit is written.
    if (row) row->unit = "px";
}

// A bar colour: the picker shows the colour its text stands for, a pick
// stores "#rrggbb", the link names a palette token to follow; the reset
// shows while it differs from its default token.
void bar_colour(Builder& b, const Weak& weak, const char* id, int index, const std::string& text,
                const char* token, const design::Palette& palette) {
    auto* row = b.add(Kind::Color, id, {"color", "colour", "token"});
    if (!row) return;
    // Shared by the picker and the link: a picked "#rrggbb" and a token name both arrive as text
    // and are stored through the same setter.
    auto set = [weak, index](const std::string& colour) {
        if (auto p = weak.lock()) p->set_bar_colour(index, colour);
    };
    panel_api::colour(row, resolve_waveform_colour(text, token, palette), set);
    panel_api::colour_link(row, text, set);
    // Compares the texts, not the colours: a picked "#rrggbb" that happens to equal the token's
    // colour still gets a reset. The callback keeps the bare `token` pointer, so callers must pass
    // a string that outlives the page, such as a literal.
    if (text != token)
        row->reset = [weak, index, token] {
            if (auto p = weak.lock()) p->set_bar_colour(index, token);
        };
}

// A custom gradient end: stored as "#rrggbb" once a colour is picked.
void gradient_end(Builder& b, const Weak& weak, const char* id, const std::string& text,
                  design::Color fallback, std::string WaveformConfig::*field) {
    auto* row = b.add(Kind::Color, id, {"color", "colour", "gradient"});
    // Text that doesn't parse as a hex colour shows `fallback` without being overwritten; the
    // config changes only on a pick.
    panel_api::colour(row, design::parse_hex_color(text).value_or(fallback),
                      [weak, field](const std::string& hex) {
                          if (auto p = weak.lock())
                              p->edit_config([&](WaveformConfig& c) { c.*field = hex; });
                      });
}

}  // namespace

// `stored` resolves the texts of the two bar colours, while `palette` gives the gradient ends
// their fallback colours. The config reference is read only while building; callbacks capture
// values and the weak pointer, never the reference.
std::vector<panel_api::SettingSection> waveform_settings_sections(
    WaveformPanel& panel, const panel_kit::SettingsSearch& search, const design::Palette& palette,
    const design::Palette& stored) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(panel);
    const WaveformConfig& c = panel.config();

    Builder bars(search, "", "");
    // The slider spans 1 to 12 but the shown value is clamped to 45, so a configured width of 20
    // reads as 20 and not 12. The gap below works the same way, with 8 and 32.
    px_slider(bars, weak, "waveform-bar-width", {"size", "thickness"}, 1, 12,
              std::clamp(c.bar_width, 1.0f, 45.0f), set_bar_width);
    px_slider(bars, weak, "waveform-bar-gap", {"spacing", "space"}, 0, 8,
              std::clamp(c.bar_gap, 0.0f, 32.0f), set_bar_gap);
    flag(bars, weak, c, "waveform-outline", {"stroke", "border"}, &WaveformConfig::outline);
    flag(bars, weak, c, "waveform-loudness", {"rms", "band"}, &WaveformConfig::loudness);
    flag(bars, weak, c, "waveform-shade-played", {"tint", "progress"},
         &WaveformConfig::shade_played);
    flag(bars, weak, c, "waveform-split-bars", {"played", "colors"}, &WaveformConfig::split_bars);
    // Split colours and the gradient exclude each other here: with split bars on, the gradient
    // rows are left out, though their config values stay as they were.
    if (c.split_bars) {
        bar_colour(bars, weak, "waveform-played-bars", 0, c.played_bars, "accent", stored);
        bar_colour(bars, weak, "waveform-unplayed-bars", 1, c.unplayed_bars, "text_faint", stored);
    } else {
        panel_api::choice_of(
            bars.add(Kind::Choice, "waveform-gradient-mode", {"gradient", "theme", "cover"}),
            gradient_choices(), int(c.gradient), [weak](int v) {
                if (auto p = weak.lock())
                    p->edit_config(
                        [v](WaveformConfig& r) { r.gradient = GradientMode(std::clamp(v, 0, 3)); });
            });
        if (c.gradient == GradientMode::custom) {
            // A copy, so the lowered alpha touches only this fallback and not the palette's own
            // colour.
            design::Color faint = palette.text_faint;
            faint.a = 0.4f;
            gradient_end(bars, weak, "spectrum-gradient-base-color", c.gradient_lo, faint,
                         &WaveformConfig::gradient_lo);
            gradient_end(bars, weak, "spectrum-gradient-tip-color", c.gradient_hi, palette.accent,
                         &WaveformConfig::gradient_hi);
        }
    }
    flag(bars, weak, c, "waveform-split-channels", {"stereo", "left", "right"},
         &WaveformConfig::split_channels);
    flag(bars, weak, c, "waveform-scrobble-marker", {"last.fm", "scrobble"},
         &WaveformConfig::scrobble_marker);
    flag(bars, weak, c, "waveform-bookmarks", {"bookmark", "chevron"}, &WaveformConfig::bookmarks);
    bars.into(out);

    Builder live(search, "waveform-section-live", "icons/audio-waveform.svg");
    // The numbers beside the labels are cast straight to LiveMode when chosen, so they must stay
    // in step with that enum.
    panel_api::choice(
        live.add(Kind::Choice, "waveform-live-mode", {"stream", "radio", "live"}),
        {{"panel-size-off", 0}, {"waveform-live-trace", 1}, {"waveform-live-motion", 2}},
        int(c.live), [weak](int v) {
            if (auto p = weak.lock())
                p->edit_config([v](WaveformConfig& r) { r.live = LiveMode(std::clamp(v, 0, 2)); });
        });
    // The two rows below belong to one mode each, so at most one of them is added, and with the
    // live view off neither is.
    if (c.live == LiveMode::trace)
        if (auto* row = live.add(Kind::Slider, "waveform-live-window", {"seconds", "window"})) {
            panel_api::slider(row, 2, 30, live_window(c.live_secs), [weak](float v) {
                if (auto p = weak.lock())
                    p->edit_config([v](WaveformConfig& r) { set_live_secs(r, v); });
            });
            row->unit = "s";
            row->tight_unit = true;  // "30s"
        }
    if (c.live == LiveMode::motion)
        if (auto* row = live.add(Kind::Text, "waveform-live-expression", {"formula", "shape"})) {
            // The panel's own text, so the error line and the drawn shape agree.
            const std::string text = motion_text(c.live_motion);
            // The field shows the config's text as stored, while parsing and the muted test use
            // what motion_text makes of it.
            row->text = c.live_motion;
            const MotionExpression parsed = parse_live_expression(text);
            // The error line goes under the input; the description stays.
            if (parsed.error)
                row->notes = {
                    i18n::tr("waveform-live-expression-error", {{"reason", *parsed.error}})};
            row->set_text = [weak](const std::string& typed) {
                // Stored as typed, without parsing: a faulty expression is kept too, and its error
                // shows when the page is next built from it.
                if (auto p = weak.lock())
                    p->edit_config([&](WaveformConfig& r) { r.live_motion = typed; });
            };
            row->reset = [weak] {
                if (auto p = weak.lock()) p->reset_live_expression();
            };
            // Dimmed while the default shape is drawn: nothing to reset.
            row->muted = text == kDefaultMotion;
        }
    // Sections are appended in the order of these calls, so the live one follows the bars.
    live.into(out);
    return out;
}

// The page name is ignored: every name gets the same sections.
std::vector<panel_api::SettingSection> WaveformPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return waveform_settings_sections(*this, search, palette(), stored_palette());
}

}  // namespace zyv::panels::waveform
