/*
 * Builds the lyrics panel's setting rows and carries each change back into its config. A row takes
 * its starting value from the config as it stands while the section is built. Its callback holds
 * only a weak handle, so it neither keeps the panel alive nor touches it once it is gone. Changes
 * go through edit_config, except the followed track, which goes through set_source. Each section
 * function fills a builder row by row and empties it into the result last.
 */
#include "panels/lyrics/lyrics_settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "i18n/messages.h"
#include "panels/common/page_builder.h"

namespace zyv::panels::lyrics {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<LyricsPanel>;

// Turns an edit of config and value into a callback taking the float. The callback outlives this
// call, so it owns a copy of `edit`; the inner lambda only borrows `edit` and `v`, so edit_config
// has to run it before returning.
template <class Edit>
std::function<void(float)> writes(const Weak& weak, Edit edit) {
    return [weak, edit](float v) {
        if (auto p = weak.lock()) p->edit_config([&](LyricsConfig& c) { edit(c, v); });
    };
}

// The member pointer picks the bool, so one function serves every plain switch. The callback
// captures that pointer and not `c`, which is borrowed for the build only.
void flag(Builder& b, const Weak& weak, const LyricsConfig& c, const char* id,
          std::vector<std::string> words, bool LyricsConfig::*field) {
    // The callback compares with the config at the time of the change, not at build time, so a
    // report of the value already held makes no edit.
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)), c.*field, [weak, field](bool on) {
        if (auto p = weak.lock())
            if (p->config().*field != on) p->edit_config([&](LyricsConfig& r) { r.*field = on; });
    });
}

/// A percent slider over a 0..1 field.
void percent(Builder& b, const Weak& weak, const char* id, std::vector<std::string> words,
             float value, void (*set)(LyricsConfig&, float)) {
    // The field is a fraction, the row shows whole percents: 0.333 appears as 33, and a move to 35
    // hands 0.35 to `set`. Rounding for display leaves the config alone until the slider reports a
    // value.
    auto* row = b.add(Kind::Slider, id, std::move(words));
    panel_api::slider(row, 0, 100, std::round(value * 100.0f),
                      writes(weak, [set](LyricsConfig& c, float v) { set(c, v / 100.0f); }));
    // The row pointer can be null, as when the search leaves the row out, so it is tested before
    // the unit is written.
    if (row) row->unit = "%";
}

}  // namespace

std::optional<float> line_spacing_of(float typed) {
    // Tested before the clamp, which would let NaN through and turn infinity into 3.0.
    if (!std::isfinite(typed)) return std::nullopt;
    // Clamped first, then rounded: 1.26 becomes 12.6, 13 and so 1.3, while 0.5 is raised to 1.2.
    return std::round(std::clamp(typed, 1.2f, 3.0f) * 10.0f) / 10.0f;
}

std::vector<panel_api::SettingSection> lyrics_text_section(
    LyricsPanel& panel, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(panel);
    // A reference for reading start values during the build; no callback may capture it, they
    // reach the config through `weak`.
    const LyricsConfig& c = panel.config();

    Builder type(search, "lyrics-title", "icons/a-large-small.svg");
    // Back to the default type only; every other lyrics setting stays.
    auto reset = [weak] {
        // The four fields change inside one edit_config call, so the reset is a single edit.
        auto p = weak.lock();
        if (!p) return;
        p->edit_config([](LyricsConfig& r) {
            const LyricsConfig d = default_lyrics_config();
            r.font = d.font;
            r.bold = d.bold;
            r.font_size = d.font_size;
            r.line_spacing = d.line_spacing;
        });
    };
    type.button({"panel-reset", i18n::tr("panel-reset"), "icons/refresh-cw.svg", true, reset});
    // The kit's font picker; empty stands for the application's font.
    if (auto* row = type.add(Kind::Font, "lyrics-font", {"typeface", "family"})) {
        row->text = c.font.value_or("");
        row->set_text = [weak](const std::string& family) {
            auto p = weak.lock();
            if (!p) return;
            std::optional<std::string> font;
            if (!family.empty()) font = family;
            p->edit_config([&](LyricsConfig& r) { r.font = font; });
        };
    }
    flag(type, weak, c, "lyrics-bold", {"weight", "thick"}, &LyricsConfig::bold);
    if (auto* row = type.add(Kind::Slider, "lyrics-text-size", {"font size", "scale"})) {
        panel_api::slider(row, 8, 34, c.font_size,
                          writes(weak, [](LyricsConfig& r, float v) { set_font_size(r, v); }));
        row->unit = "px";
    }
    // A slider in tenths: one decimal, so each step is a tenth of the factor.
    if (auto* row = type.add(Kind::Slider, "lyrics-line-spacing", {"leading", "gap"})) {
        // The start value is put on a tenth to match the steps: a stored 1.25 shows as 1.3 and
        // stays 1.25 until the slider moves.
        panel_api::slider(row, 1.2f, 3.0f, std::round(c.line_spacing * 10.0f) / 10.0f,
                          writes(weak,
                                 [](LyricsConfig& r, float v) {
                                     // A value that is not finite gives no spacing, and the field
                                     // keeps what it had.
                                     if (auto s = line_spacing_of(v)) set_line_spacing(r, *s);
                                 }),
                          1);
        row->unit = "x";
    }
    // `out` stays empty up to here, so a row added to the builder has to come before this line.
    type.into(out);
    return out;
}

std::vector<panel_api::SettingSection> lyrics_behaviour_section(
    LyricsPanel& panel, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(panel);
    const LyricsConfig& c = panel.config();

    Builder behave(search, "", "");
    // Row value 1 is the selected track; any other value reported back means the playing one.
    panel_api::followed_track_row(behave, c.source == TrackSource::selected ? 1 : 0, [weak](int v) {
        if (auto p = weak.lock())
            p->set_source(v == 1 ? TrackSource::selected : TrackSource::playing);
    });
    behave.add(Kind::Align, "align-row", kAlignWords, float(int(c.align)),
               writes(weak, [](LyricsConfig& r, float v) {
                   // The value arrives as a float: the cast drops the fraction and the clamp holds
                   // it to 0..2 before it becomes an enum, so 5 ends as 2.
                   r.align = core::Align(std::clamp(int(v), 0, 2));
               }));
    flag(behave, weak, c, "lyrics-follow-playback", {"track", "sync", "playback"},
         &LyricsConfig::follow);
    flag(behave, weak, c, "lyrics-always-centered", {"scroll", "pad", "middle"},
         &LyricsConfig::pre_scroll);
    flag(behave, weak, c, "lyrics-fade-lines-in", {"fade", "opacity"}, &LyricsConfig::fade_lines);
    flag(behave, weak, c, "lyrics-build-word-by-word", {"karaoke", "read head"},
         &LyricsConfig::word_by_word);
    // Both directions are spelled out here, so the option numbers need not match the values of
    // WordStyle. Any number but 1 gives the fill.
    panel_api::choice(
        behave.add(Kind::Choice, "lyrics-read-head-style", {"fill", "build", "karaoke"}),
        {{"lyrics-head-fill", 0}, {"lyrics-head-build", 1}},
        c.word_style == WordStyle::build ? 1 : 0, [weak](int v) {
            if (auto p = weak.lock())
                p->edit_config([v](LyricsConfig& r) {
                    r.word_style = v == 1 ? WordStyle::build : WordStyle::fill;
                });
        });
    percent(behave, weak, "lyrics-unsung-dim", {"dim", "brightness"}, c.word_dim, set_word_dim);
    flag(behave, weak, c, "lyrics-hide-upcoming", {"reveal", "spoiler"},
         &LyricsConfig::hide_upcoming);
    flag(behave, weak, c, "lyrics-wrap-lines", {"wrap", "line breaks"}, &LyricsConfig::wrap_lines);
    flag(behave, weak, c, "lyrics-lead-in-rest", {"intro", "rest", "pause"},
         &LyricsConfig::intro_rest);
    flag(behave, weak, c, "lyrics-rest-in-gaps", {"instrumental", "gap", "pause"},
         &LyricsConfig::gap_rest);
    // Decided from the config at build time: turning on the first rest switch, or turning off the
    // last, changes this row only when the section is built again.
    if (c.intro_rest || c.gap_rest)
        if (auto* row = behave.add(Kind::Slider, "lyrics-gap-threshold", {"seconds", "duration"})) {
            panel_api::slider(row, 1, 20, c.gap_secs,
                              writes(weak, [](LyricsConfig& r, float v) { set_gap_secs(r, v); }));
            row->unit = "s";
        }
    percent(behave, weak, "lyrics-line-falloff", {"dim", "fade"}, c.dim, set_dim);
    // Option numbers double as the enum's values: the stored edge is passed as an int and the pick
    // is cast back. Reordering DimEdge means renumbering the options.
    panel_api::choice(behave.add(Kind::Choice, "lyrics-falloff-edge", {"top", "bottom", "both"}),
                      {{"lyrics-edge-top", 0}, {"lyrics-edge-bottom", 1}, {"choice-both", 2}},
                      int(c.dim_edge), [weak](int v) {
                          if (auto p = weak.lock())
                              p->edit_config([v](LyricsConfig& r) {
                                  // Clamped so that the cast cannot give a value beyond the three
                                  // options.
                                  r.dim_edge = core::DimEdge(std::clamp(v, 0, 2));
                              });
                      });
    flag(behave, weak, c, "lyrics-search-button", {"lookup", "online"},
         &LyricsConfig::search_button);
    flag(behave, weak, c, "lyrics-auto-search", {"automatic", "lookup"},
         &LyricsConfig::auto_search);
    flag(behave, weak, c, "lyrics-show-song-name", {"title", "artist", "name"},
         &LyricsConfig::show_name);
    flag(behave, weak, c, "lyrics-title-unsynced", {"title", "plain"}, &LyricsConfig::show_title);
    // Tied to the values of RestMark in the same way, so the numbers and the enum have to change
    // together.
    panel_api::choice(behave.add(Kind::Choice, "lyrics-rest-marker", {"note", "dots", "none"}),
                      {{"lyrics-mark-note", 0}, {"lyrics-mark-dots", 1}, {"shader-pick-none", 2}},
                      int(c.rest_mark), [weak](int v) {
                          if (auto p = weak.lock())
                              p->edit_config([v](LyricsConfig& r) {
                                  r.rest_mark = core::RestMark(std::clamp(v, 0, 2));
                              });
                      });
    behave.into(out);
    return out;
}

std::vector<panel_api::SettingSection> lyrics_settings_sections(
    LyricsPanel& panel, const panel_kit::SettingsSearch& search) {
    auto out = lyrics_text_section(panel, search);
    // The loop keeps the returned vector alive until it ends, so its sections can be moved out
    // instead of copied.
    for (auto& s : lyrics_behaviour_section(panel, search)) out.push_back(std::move(s));
    return out;
}

std::vector<panel_api::SettingSection> LyricsPanel::appearance_sections(
    const panel_kit::SettingsSearch& search) {
    return lyrics_text_section(*this, search);
}

// The page name is ignored: whichever name is asked for, the behaviour section comes back.
std::vector<panel_api::SettingSection> LyricsPanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    return lyrics_behaviour_section(*this, search);
}

}  // namespace zyv::panels::lyrics
