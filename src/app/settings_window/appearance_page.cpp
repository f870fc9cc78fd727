// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/appearance_page.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "app/settings_window/backdrop_rows.h"
#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/palette_editor.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "core/panel/slider_look.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/choices/language_options.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

namespace {

// Holds the replacement for the Qt timer. While it is empty, after_save_delay uses QTimer.
std::function<void(std::chrono::milliseconds, std::function<void()>)>& save_timer() {
    static std::function<void(std::chrono::milliseconds, std::function<void()>)> after;
    return after;
}

// The writes that came while a slider was held, and how many hold it: a drag
// that pauses on its way is still one edit, written once after the release.
struct HeldSaves {
    // A count rather than a flag, so that overlapping holds release the writes only when the last
    // one ends.
    int holders = 0;
    std::vector<std::function<void()>> writes;
};

HeldSaves& held_saves() {
    static HeldSaves held;
    return held;
}

// Every change moves the generation; only the write of the last one runs.
std::uint64_t& save_generation() {
    // One counter serves all windows, so a change made through one of them also makes the pending
    // writes of another stale.
    static std::uint64_t generation = 0;
    return generation;
}

// What a save writes besides the live font size and slider look.
struct Snapshot {
    // Both are fractions from 0 to 1; the page's sliders show them as 0 to 100.
    float opacity = 1, strength = 1;
    core::Frame frame;
    // Without a value, the write leaves both stored palettes as they are.
    std::optional<PalettePart> palette;
};

// Font size and slider look are read when the write runs, not when it was scheduled, so they are
// stored as they stand at that moment. All the values go into a single update of the settings.
void write_appearance(const Snapshot& snap) {
    const float font = design::app_font_size();
    const core::SliderLook slider = core::slider_look();
    core::update_settings([&](core::Settings& s) {
        auto& a = s.look.bundle.appearance;
        a.surface_opacity = snap.opacity;
        a.backdrop_strength = snap.strength;
        a.frame = snap.frame;
        a.slider = slider;
        s.app_font_size = font;
        // The parenthesised choice yields a reference to one of the two stored palettes, so only
        // the one that was being edited is overwritten.
        if (snap.palette)
            (snap.palette->light ? s.look.bundle.palette_light : s.look.bundle.palette_dark) =
                snap.palette->map;
    });
}

// The order top, right, bottom, left gives the sides their indices 0 to 3; set_side must use the
// same order, or an edit would land on a different side from the one shown.
std::array<float, 4> sides_of(const core::Sides& s) {
    return {s.top, s.right, s.bottom, s.left};
}

// Indices 0 to 3 set one side, 4 and above set all four, and a negative index changes nothing.
void set_side(core::Sides& s, int side, float v) {
    if (side >= 4) {
        s = core::Sides::all(v);
        return;
    }
    float* at[] = {&s.top, &s.right, &s.bottom, &s.left};
    if (side >= 0) *at[side] = v;
}

// One of the frame's four-sided values as a sides row.
void frame_sides(SettingsWindow& w, panel_api::SettingRow* row, float max,
                 core::Sides core::Frame::*member, bool& linked) {
    if (!row) return;
    const core::Frame frame = core::frame_defaults();
    row->kind = Kind::Sides;
    row->min = 0;
    row->max = max;
    // The member pointer picks the margin, padding or border, so one function serves all three
    // rows.
    row->sides = sides_of(frame.*member);
    row->split = !linked;
    // The closure keeps references to the window and, in set_split below, to the linked flag in
    // its record, so neither may go away before the row does. `member` and `max` are copied
    // because they are parameters of this call.
    row->set_side = [&w, member, max](int side, float v) {
        // The frame is read again on each edit instead of reusing the one the row was built from;
        // otherwise this would put back old values of the parts changed since by other rows.
        core::Frame f = core::frame_defaults();
        // Rounding comes before clamping, and with a whole-number max the result is still whole:
        // 24.6 rounds to 25 and is held to 24.
        set_side(f.*member, side, std::clamp(std::round(v), 0.0f, max));
        core::set_frame_defaults(f);
        schedule_appearance_save(&w);
    };
    row->set_split = [&w, member, &linked](bool split) {
        // Splitting only changes the flag, as the four values are already equal or may stay
        // different. Nothing is saved until a side is edited.
        linked = !split;
        if (!linked) return;
        // Linked again: every side takes the largest.
        core::Frame f = core::frame_defaults();
        // Sides of 4, 8, 2 and 6 all become 8.
        core::Sides& s = f.*member;
        f.*member = core::Sides::all(std::max({s.top, s.right, s.bottom, s.left}));
        core::set_frame_defaults(f);
        schedule_appearance_save(&w);
    };
}

using panel_kit::qt_text;

// The language picker: the system entry, then the built-in locales under
// their own names; a press names the chosen tag, or nothing for the system.
void language_row(PageOut& out, panel_api::SettingRow* row) {
    if (!row) return;
    const std::optional<std::string> saved = core::shared_settings()->language;
    const auto options = panel_kit::language_options();
    QVariantList items;
    QString label;
    QVariant current;
    for (const auto& o : *options) {
        QVariantMap item{{QStringLiteral("label"), qt_text(o.label)}};
        QStringList words;
        for (const auto& k : o.keywords) words << qt_text(k);
        item.insert(QStringLiteral("keywords"), words);
        // The system entry gets no value; the action below reads an empty id as the choice of that
        // entry.
        if (o.value) item.insert(QStringLiteral("value"), qt_text(*o.value));
        items.push_back(item);
        // A saved tag that names no built-in locale shows the system entry.
        if (saved && o.value == saved) {
            // `saved` is tested first because an unset option value equals an unset saved tag, and
            // the next line would then dereference an empty optional.
            label = qt_text(o.label);
            current = qt_text(*o.value);
        }
    }
    // With no match the label falls back to the first option, and `current` stays an invalid
    // variant, so no tag is reported as chosen.
    if (label.isEmpty() && !options->empty()) label = qt_text(options->front().label);
    element(out, row, "language",
            {{QStringLiteral("pickerId"), QStringLiteral("app-language")},
             {QStringLiteral("current"), current},
             {QStringLiteral("currentLabel"), label},
             {QStringLiteral("items"), items},
             {QStringLiteral("placeholder"), qt_text(i18n::tr("settings-language-search"))},
             {QStringLiteral("emptyText"), qt_text(i18n::tr("picker-no-matches"))}});
    out.actions[row->id] = [](const std::string& id) {
        // Stays unset for an empty id, and that unset value is what gets stored, clearing an
        // earlier choice.
        std::optional<std::string> chosen;
        if (!id.empty()) {
            // The options are fetched afresh because the action outlives the list this row was
            // built from. An unknown tag returns before the live language or the settings are
            // touched.
            for (const auto& o : *panel_kit::language_options())
                if (o.value && *o.value == id) chosen = id;
            if (!chosen) return;  // no built-in locale of that tag
        }
        // The live language is set first, so the views refreshed at the end can already draw their
        // text in it.
        core::set_language(chosen);
        core::update_settings([chosen](core::Settings& s) { s.language = chosen; });
        // The menubars keep their titles until their window's view changes.
        for (workspace::Workspace* ws : workspace::workspace_windows())
            if (ws) ws->refresh_view();
    };
}

// `store` gets the new state and does both the live change and the save. A toggle is one finished
// edit, so it is written at once and does not pass through the delay that the sliders use.
template <class Setter>
void appearance_toggle(panel_api::SectionBuilder& b, const char* id,
                       std::vector<std::string> keywords, bool value, Setter store) {
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(keywords)), value, std::move(store));
}

}  // namespace

// Replaces the wait before a delayed save: `after` receives the delay and the write to run.
// Passing an empty function brings back the Qt timer.
void set_appearance_save_timer(
    std::function<void(std::chrono::milliseconds, std::function<void()>)> after) {
    save_timer() = std::move(after);
}

// Calls must come in pairs, on when a drag starts and off when it ends. While at least one hold is
// open, after_save_delay collects writes instead of starting their wait.
void hold_appearance_saves(bool on) {
    HeldSaves& held = held_saves();
    if (on) {
        ++held.holders;
        return;
    }
    // A release without a hold is ignored, as the first test stops the count from going below
    // zero. With two holders the first release leaves one and returns; the second goes on to the
    // writes.
    if (held.holders == 0 || --held.holders > 0) return;
    // Each saver's stale writes drop themselves by their generation.
    auto writes = std::move(held.writes);
    // The list is moved out and emptied before the loop, so a new hold that begins while the
    // writes are handed over fills a separate list. The clear is needed because a moved-from
    // vector has no promised content.
    held.writes.clear();
    // The count is zero here, so each write starts its wait instead of being queued again. Forty
    // changes in one drag give forty writes, of which the first thirty-nine find a newer
    // generation and return.
    for (auto& write : writes) after_save_delay(std::move(write));
}

// Shared by savers that each guard their own writes: this function drops nothing and merges
// nothing, so a write that may be overtaken must check for that itself when it runs.
void after_save_delay(std::function<void()> write) {
    if (held_saves().holders > 0) {
        held_saves().writes.push_back(std::move(write));
        return;
    }
    if (save_timer()) {
        save_timer()(std::chrono::milliseconds(200), std::move(write));
        return;
    }
    // On the application, not the window: a drag just before closing is kept.
    QTimer::singleShot(200, QCoreApplication::instance(), std::move(write));
}

// Returns nothing for an unedited palette, so that saving an opacity or a margin does not also
// store the palette on display.
std::optional<PalettePart> palette_part(const SettingsRecord& r) {
    if (!r.palette_edited) return std::nullopt;
    return PalettePart{r.editing_light, design::palette_to_map(r.palette)};
}

// Call this after the live value has been changed, since the snapshot is taken here. A null window
// is allowed and means that no palette is written.
void schedule_appearance_save(SettingsWindow* w) {
    // Each call starts its own wait. If changes 7, 8 and 9 fall within 200 ms, the writes of 7 and
    // 8 later find 9 here and return, and only the write of 9 reaches the settings.
    const std::uint64_t generation = ++save_generation();
    Snapshot snap{design::surface_opacity(), design::backdrop_strength(), core::frame_defaults(),
                  w ? palette_part(w->record()) : std::nullopt};
    // Turns null when the window is destroyed, so a write that outlasts the window uses the
    // palette captured in the snapshot instead of reading a dead record.
    QPointer<SettingsWindow> window(w);
    // Mutable because the body replaces snap.palette in the closure's own copy.
    auto write = [generation, snap = std::move(snap), window]() mutable {
        if (generation != save_generation()) return;
        // The palette as it is now: an import or reset meanwhile is not undone.
        if (window) snap.palette = palette_part(window->record());
        write_appearance(snap);
    };
    after_save_delay(std::move(write));
}

// Builds each row from the live values at the time of the call. The handlers apply a change to the
// live state first and then store it: toggles and choices directly, sliders and sides through
// schedule_appearance_save, because a drag reports many values.
void appearance_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    {
        panel_api::SectionBuilder b(search, "settings-appearance-section-interface",
                                    "icons/menu.svg");
        language_row(out, b.add(Kind::Custom, "settings-language",
                                {"language", "locale", "translation"}));
        appearance_toggle(
            b, "settings-appearance-design-mode", {"edit", "layout", "rearrange", "lock"},
            core::design_mode(), [](bool on) {
                core::set_design_mode(on);
                core::update_settings([on](core::Settings& s) { s.design_mode = on; });
            });
        appearance_toggle(b, "settings-appearance-hide-menubar", {"menu bar", "toolbar", "alt"},
                          core::hide_menubar(), [](bool on) {
                              core::set_hide_menubar(on);
                              core::update_settings([on](core::Settings& s) {
                                  s.look.bundle.appearance.hide_menubar = on;
                              });
                          });
        appearance_toggle(b, "settings-appearance-os-decorations",
                          {"title bar", "chrome", "frameless"}, core::os_decorations(),
                          [](bool on) {
                              core::set_os_decorations(on);
                              core::update_settings([on](core::Settings& s) {
                                  s.look.bundle.appearance.os_decorations = on;
                              });
                          });
        appearance_toggle(b, "settings-appearance-bare-child-windows",
                          {"title bar", "chrome", "frameless", "settings", "popout"},
                          core::bare_child_windows(), [](bool on) {
                              core::set_bare_child_windows(on);
                              core::update_settings([on](core::Settings& s) {
                                  s.look.bundle.appearance.bare_child_windows = on;
                              });
                          });
        // This row depends on the toggle just above and is left out while that one is off; its
        // stored value is not touched by being hidden.
        if (core::bare_child_windows())
            appearance_toggle(b, "settings-appearance-child-titlebar",
                              {"title bar", "chrome", "frameless", "close"}, core::child_titlebar(),
                              [](bool on) {
                                  core::set_child_titlebar(on);
                                  core::update_settings([on](core::Settings& s) {
                                      s.look.bundle.appearance.child_titlebar = on;
                                  });
                              });
        if (auto* row = b.add(Kind::Choice, "settings-appearance-chrome-style",
                              {"title bar", "buttons", "close", "traffic lights"})) {
            panel_api::choice(
                row, {{"window-controls-style-icons", 0}, {"window-controls-traffic-lights", 1}},
                core::chrome_style() ? 1 : 0, [](int v) {
                    // Only 1 selects the traffic lights; other values fall back to the icons.
                    const auto style =
                        v == 1 ? core::ChromeStyle::traffic : core::ChromeStyle::icons;
                    core::set_chrome_style(style);
                    core::update_settings([style](core::Settings& s) {
                        s.look.bundle.appearance.chrome_style = style;
                    });
                });
        }
        if (auto* row = b.add(Kind::Choice, "settings-appearance-chrome-side",
                              {"title bar", "buttons", "align", "left", "right"})) {
            panel_api::choice(row,
                              {{"settings-appearance-chrome-side-left", 0},
                               {"settings-appearance-chrome-side-right", 1}},
                              core::chrome_side() == core::ChromeSide::left ? 0 : 1, [](int v) {
                                  const auto side =
                                      v == 0 ? core::ChromeSide::left : core::ChromeSide::right;
                                  core::set_chrome_side(side);
                                  core::update_settings([side](core::Settings& s) {
                                      s.look.bundle.appearance.chrome_side = side;
                                  });
                              });
        }
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-appearance-section-theming",
                                    "icons/contrast.svg");
        // The numbers must agree in three places: the labels, the current value and the handler. 0
        // is dark, 1 is light, and both conversions treat everything else as system.
        const core::Theme theme = core::theme();
        panel_api::choice(b.add(Kind::Choice, "settings-appearance-theme",
                                {"dark", "light", "mode", "appearance"}),
                          {{"settings-appearance-theme-dark", 0},
                           {"settings-appearance-theme-light", 1},
                           {"settings-appearance-theme-system", 2}},
                          theme == core::Theme::dark    ? 0
                          : theme == core::Theme::light ? 1
                                                        : 2,
                          [](int v) {
                              const core::Theme t = v == 0   ? core::Theme::dark
                                                    : v == 1 ? core::Theme::light
                                                             : core::Theme::system;
                              core::set_theme(t);
                              core::update_settings([t](core::Settings& s) { s.theme = t; });
                          });
        appearance_toggle(b, "settings-appearance-song-theming", {"album art", "tint", "accent"},
                          design::art_theming(), [](bool on) {
                              design::set_art_theming(on, design::Clock::now());
                              core::update_settings([on](core::Settings& s) {
                                  s.look.bundle.appearance.art_theming = on;
                              });
                          });
        appearance_toggle(b, "settings-appearance-keep-theme", {"dark", "light", "lock", "pin"},
                          design::keep_theme(), [](bool on) {
                              design::set_keep_theme(on, design::Clock::now());
                              core::update_settings([on](core::Settings& s) {
                                  s.look.bundle.appearance.keep_theme = on;
                              });
                          });
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-appearance-section-typography",
                                    "icons/align-left.svg");
        if (auto* row =
                b.add(Kind::Font, "settings-appearance-font", {"typeface", "family", "text"})) {
            // An unset font is shown as empty text, and the handler below turns empty text back
            // into an unset font, so clearing the field removes the choice instead of storing an
            // empty family name.
            row->text = core::app_font().value_or("");
            row->set_text = [](const std::string& family) {
                std::optional<std::string> font;
                if (!family.empty()) font = family;
                core::set_app_font(font);
                core::update_settings(
                    [font](core::Settings& s) { s.look.bundle.appearance.app_font = font; });
            };
        }
        if (r.cjk_fonts_missing)
            if (auto* row =
                    b.add(Kind::Custom, "settings-appearance-cjk-fonts-title",
                          {"cjk", "japanese", "chinese", "korean", "noto", "slow", "scroll"})) {
                // The callout carries the explanation in its own lines, so the row's description
                // is dropped.
                row->description.reset();
                element(out, row, "callout",
                        {{QStringLiteral("tone"), 2},
                         {QStringLiteral("title"), QString::fromStdString(row->label)},
                         {QStringLiteral("lines"), QStringList{QString::fromStdString(i18n::tr(
                                                       "settings-appearance-cjk-fonts-note"))}}});
            }
        // The size is rounded to a whole number between 12 and 20. It is not part of the snapshot:
        // write_appearance picks it up from the live state when the delayed write runs.
        panel_api::slider(
            b.add(Kind::Slider, "settings-appearance-font-size", {"text size", "scale", "zoom"}),
            12, 20, design::app_font_size(), [&w](float v) {
                design::set_app_font_size(std::round(v));
                schedule_appearance_save(&w);
            });
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-appearance-section-transparency",
                                    "icons/eye.svg");
        auto percent = [](panel_api::SettingRow* row) {
            if (row) row->unit = "%";
        };
        auto* opacity = b.add(Kind::Slider, "settings-appearance-surface-opacity",
                              {"transparency", "translucent", "blur"});
        // The live fraction is scaled for display and divided again on the way back: 0.85 is shown
        // as 85, and 85 is set as 0.85.
        panel_api::slider(opacity, 0, 100, std::round(design::surface_opacity() * 100),
                          [&w](float v) {
                              // Both levels are set together, so the other one is read live here.
                              // A value kept from building the page would undo a later move of the
                              // strength slider.
                              design::set_opacity_levels(v / 100, design::backdrop_strength());
                              schedule_appearance_save(&w);
                          });
        percent(opacity);
        auto* strength = b.add(Kind::Slider, "settings-appearance-backdrop-strength",
                               {"transparency", "opacity", "blur", "wallpaper"});
        panel_api::slider(strength, 0, 100, std::round(design::backdrop_strength() * 100),
                          [&w](float v) {
                              // The mirror of the handler above: the surface opacity is read live
                              // and only the strength changes.
                              design::set_opacity_levels(design::surface_opacity(), v / 100);
                              schedule_appearance_save(&w);
                          });
        percent(strength);
        appearance_toggle(b, "settings-appearance-backdrop-all-windows",
                          {"transparency", "backdrop", "child windows", "everywhere"},
                          design::backdrop_all_windows(), [](bool on) {
                              design::set_backdrop_all_windows(on);
                              core::update_settings([on](core::Settings& s) {
                                  s.look.bundle.appearance.backdrop_all_windows = on;
                              });
                          });
        b.into(out.sections);
    }
    backdrop_section(w, search, out);
    {
        panel_api::SectionBuilder b(search, "settings-appearance-section-frame",
                                    "icons/square-dashed.svg");
        // The linked flags live in the window's record and not in the row, so a choice to split
        // the sides survives when the page is built again.
        frame_sides(w,
                    b.add(Kind::Sides, "settings-appearance-margin",
                          {"spacing", "gap", "outside", "sides"}),
                    24, &core::Frame::margin, r.margin_linked);
        frame_sides(w,
                    b.add(Kind::Sides, "settings-appearance-padding",
                          {"spacing", "inset", "inside", "sides"}),
                    24, &core::Frame::padding, r.padding_linked);
        panel_api::slider(
            b.add(Kind::Slider, "settings-appearance-rounding", {"corner radius", "rounded"}), 0,
            24, core::frame_defaults().rounding, [&w](float v) {
                // The whole frame is set at once, so it is read afresh to keep margins, padding
                // and borders edited since the page was built.
                core::Frame f = core::frame_defaults();
                f.rounding = std::round(v);
                core::set_frame_defaults(f);
                schedule_appearance_save(&w);
            });
        frame_sides(w,
                    b.add(Kind::Sides, "settings-appearance-border",
                          {"outline", "stroke", "edge", "sides"}),
                    6, &core::Frame::border, r.border_linked);
        appearance_toggle(b, "settings-appearance-panel-seams", {"divider", "gutter", "grid lines"},
                          core::seams(), [](bool on) {
                              core::set_seams(on);
                              core::update_settings(
                                  [on](core::Settings& s) { s.look.bundle.appearance.seams = on; });
                          });
        // This copy supplies only the values shown at first. The two handlers below read the look
        // again, since each changes one half of it and must keep the current other half.
        const core::SliderLook look = core::slider_look();
        panel_api::slider(b.add(Kind::Slider, "settings-appearance-slider-rounding",
                                {"corner radius", "rounded", "volume", "square"}),
                          0, 6, look.rounding, [&w](float v) {
                              core::set_slider_look(core::slider_look().knob, std::round(v));
                              schedule_appearance_save(&w);
                          });
        appearance_toggle(b, "settings-appearance-slider-knob",
                          {"handle", "thumb", "volume", "drag"}, look.knob, [](bool on) {
                              // The rounding is stored along with the knob because the settings
                              // hold them as one value. A rounding just dragged, whose delayed
                              // write is still waiting, is therefore saved here too.
                              const float rounding = core::slider_look().rounding;
                              core::set_slider_look(on, rounding);
                              core::update_settings([on, rounding](core::Settings& s) {
                                  // The stored look takes the rounding first and the knob second,
                                  // the reverse of the arguments of set_slider_look.
                                  s.look.bundle.appearance.slider = {rounding, on};
                              });
                          });
        b.into(out.sections);
    }
    colors_section(w, search, out);
}

}  // namespace zyv::settings_window
