// The MilkDrop panel's two own pages: Tuning (beat, cuts, rate, scale,
// colour, idle behaviour, name, controls, flips) and Presets (saved folders,
// the default folder, and the current preset with its lock, duration and
// rotation). Rows read the panel's record and write back through a weak
// handle; values are stored as the sliders map them, and the renderer hears
// of the ones it uses. UI thread.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panels/common/page_builder.h"
#include "panels/milkdrop/milkdrop_panel.h"

namespace zyv::panels::milkdrop {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<MilkdropPanel>;
using Config = MilkdropConfig;

// A key press moves a slider over its whole range in forty steps; the
// frame rate moves by one frame per second (the kit's own step is a
// hundredth of the range, 2.3 fps there).
constexpr float kPositionStep = 0.025f;
// The step is a fraction of the slider's range: 1/230 of the 230 between 10 and 240 is one frame
// per second. These ends must match those of the frame rate slider.
constexpr float kFpsStep = 1.0f / (240 - 10);

// Ties one switch to one bool of the record. The member pointer picks the field, both for the
// value shown now and for the later edit. `then` runs after the edit, so what it calls on the
// panel already reads the new value; a panel that is gone skips both.
void flag(Builder& b, const Weak& weak, const Config& c, const char* id, std::vector<std::string> words,
          bool Config::*field, std::function<void(MilkdropPanel&, bool)> then = {}) {
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)), c.*field, [weak, field, then](bool on) {
        if (auto p = weak.lock()) {
            p->edit_config([&](Config& r) { r.*field = on; });
            if (then) then(*p, on);
        }
    });
}

// The libprojectM project's three preset packs, by their public pages.
const std::pair<const char*, const char*> kPresetPacks[] = {
    {"presets-cream-of-the-crop", "https://github.com/projectM-visualizer/presets-cream-of-the-crop"},
    {"presets-milkdrop-original", "https://github.com/projectM-visualizer/presets-milkdrop-original"},
    {"presets-milkdrop-texture-pack", "https://github.com/projectM-visualizer/presets-milkdrop-texture-pack"},
};

// A choice row that drops its entries down from a field showing the chosen one.
void rotation_menu(panel_api::SettingRow& row) {
    // Call this only after the row's choices, value and setter are filled in, as all three are
    // read here. A choice with a ready label shows it, and one without is translated from its id.
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& c : row.choices) {
        entries.emplace_back(c.value, c.label.empty() ? i18n::tr(c.label_id) : c.label);
        if (c.value == int(row.value)) row.menu_label = entries.back().second;
    }
    // Everything the menu needs is captured by value, so it can be opened after this row object
    // has been moved or dropped. The tick is settled when the page is built, not when the menu
    // opens.
    row.menu = [entries, chosen = int(row.value), set = row.set] {
        panel_api::Menu menu;
        for (const auto& [value, label] : entries) {
            panel_api::MenuEntry e;
            e.id = "milkdrop-rotation:" + std::to_string(value);
            e.label = label;
            e.checked = [on = value == chosen] { return on; };
            // The pick goes back through the row's own setter, so the menu and the row share one
            // way of applying a choice.
            e.action = [set, value = value] { set(float(value)); };
            menu.add(std::move(e));
        }
        return menu;
    };
}

// Clamping does not stop a NaN, because each comparison with it is false, and turning one into a
// whole number is undefined. Infinities take the fallback too, rather than the nearer end of the
// range.
float finite_or(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

// 59.6 becomes 60, 300 becomes 240, and a value that is not finite becomes 60. The result is whole
// and in range, so the cast to an unsigned number is exact.
float fps_for_slider(float v) {
    return std::clamp(std::round(finite_or(v, 60)), 10.0f, 240.0f);
}
// Not rounded, unlike its neighbours: 12.5 stays 12.5, and 0 becomes 1.
double duration_for_slider(float v) {
    return double(std::clamp(finite_or(v, 30), 1.0f, 120.0f));
}
// Takes the fraction, not the percentage the slider shows: 0.333 gives 33.3, then 33, then 0.33,
// while 0.1 is raised to 0.25.
float scale_for_slider(float v) {
    return std::round(std::clamp(finite_or(v, 1), 0.25f, 1.0f) * 100) / 100;
}
// 2.34 gives 23.4, then 23, then 2.3 seconds; 0 is allowed.
float fade_for_slider(float v) {
    return std::round(std::clamp(finite_or(v, 1), 0.0f, 5.0f) * 10) / 10;
}
// With hi at 5, 1.237 gives 123.7, then 124, then 1.24. Anything below 0 or not finite becomes 0.
float hundredths_for_slider(float v, float hi) {
    return std::round(std::clamp(finite_or(v, 0), 0.0f, hi) * 100) / 100;
}

std::vector<panel_api::SettingSection> MilkdropPanel::kind_page(std::string_view name,
                                                                const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    // The callbacks outlive this call and may outlive the panel, so they take the weak handle and
    // never `this`.
    const Weak weak = weak_panel(*this);
    // A copy, so that all rows of one build show the same state. The callbacks edit the live
    // record instead, and what is shown catches up when the page is built again.
    const Config c = config();
    if (name == "Tuning") {
        Builder t(search, "milkdrop-tuning", "icons/sliders-horizontal.svg");
        if (auto* row = t.add(Kind::Slider, "milkdrop-beat-sensitivity", {"beat", "reactivity"})) {
            panel_api::slider(
                row, 0, 5, hundredths_for_slider(c.beat_sensitivity, 5),
                [weak](float v) {
                    if (auto p = weak.lock()) {
                        // Rounded once, so the record and the renderer get exactly the same
                        // number.
                        const float s = hundredths_for_slider(v, 5);
                        p->edit_config([s](Config& r) { r.beat_sensitivity = s; });
                        p->send_command(md::cmd::SetBeatSensitivity{s});
                    }
                },
                2);
            row->unit.clear();
            row->fine_step = kPositionStep;
        }
        flag(t, weak, c, "milkdrop-hard-cuts", {"instant", "snap"}, &Config::hard_cuts,
             [](MilkdropPanel& p, bool on) { p.send_command(md::cmd::SetHardCuts{on}); });
        if (auto* row = t.add(Kind::Slider, "milkdrop-fps", {"frame rate", "speed"})) {
            // The saved rate is clamped for display only; an odd value stays in the record until
            // the slider is moved.
            panel_api::slider(row, 10, 240, float(std::clamp<std::uint32_t>(c.fps, 10, 240)), [weak](float v) {
                if (auto p = weak.lock()) {
                    const auto fps = std::uint32_t(fps_for_slider(v));
                    // Compared after rounding, so a drag from 60.1 to 60.4 neither edits the
                    // record nor sends a command.
                    if (fps == p->config().fps) return;
                    p->edit_config([fps](Config& r) { r.fps = fps; });
                    p->send_command(md::cmd::SetFps{fps});
                }
            });
            row->unit = "fps";
            row->fine_step = kFpsStep;
        }
        if (auto* row = t.add(Kind::Slider, "milkdrop-scale", {"zoom", "size"})) {
            // The slider works in percent and the record in a fraction: 0.75 shows as 75, and a
            // position of 62.4 is stored as 0.62. No command is sent from here.
            panel_api::slider(row, 25, 100, std::round(std::clamp(c.scale, 0.25f, 1.0f) * 100), [weak](float v) {
                edit_through(weak, [v](Config& r) { r.scale = scale_for_slider(v / 100); });
            });
            row->unit = "%";
            row->fine_step = kPositionStep;
        }
        panel_api::choice(t.add(Kind::Choice, "milkdrop-color", {"palette", "tint", "hue"}),
                          {{"milkdrop-color-preset", 0},
                           {"milkdrop-color-theme", 1},
                           {"milkdrop-color-palette", 2},
                           {"milkdrop-color-cover", 3}},
                          int(c.color), [weak](int v) {
                              // Clamped before the cast, so the enum can hold only one of the four
                              // choices offered above. The numbers in that list must therefore
                              // stay equal to the enum's own values.
                              edit_through(weak, [v](Config& r) { r.color = MilkdropColor(std::clamp(v, 0, 3)); });
                          });
        // The strength row is left out for palette and cover, where the tint amount in the frame
        // shader's slots is 0 and the slider would change nothing.
        if (c.color == MilkdropColor::preset || c.color == MilkdropColor::theme) {
            if (auto* row = t.add(Kind::Slider, "milkdrop-tint", {"strength", "blend"})) {
                panel_api::slider(row, 0, 100, std::round(std::clamp(c.tint_strength, 0.0f, 1.0f) * 100),
                                  [weak](float v) {
                                      // Percent again: a position of 35 is stored as 0.35.
                                      edit_through(weak, [v](Config& r) { r.tint_strength = hundredths_for_slider(v / 100, 1); });
                                  });
                row->unit = "%";
                row->fine_step = kPositionStep;
            }
        }
        panel_api::choice(t.add(Kind::Choice, "milkdrop-idle", {"hold", "fade"}),
                          {{"milkdrop-idle-hold", 0}, {"milkdrop-idle-fade", 1}}, c.fade ? 1 : 0,
                          [weak](int v) { edit_through(weak, [v](Config& r) { r.fade = v == 1; }); });
        // The two idle behaviours have a row each. A fade has a length to set, while holding the
        // frame asks whether a focused panel keeps running, so just one of the two rows is
        // offered.
        if (c.fade) {
            if (auto* row = t.add(Kind::Slider, "milkdrop-fade-duration", {"seconds", "transition"})) {
                panel_api::slider(
                    row, 0, 5, fade_for_slider(c.fade_secs),
                    [weak](float v) { edit_through(weak, [v](Config& r) { r.fade_secs = fade_for_slider(v); }); }, 1);
                row->unit = "s";
                row->tight_unit = true;
                row->fine_step = kPositionStep;
            }
        } else {
            flag(t, weak, c, "milkdrop-run-focused", {"focus", "background"}, &Config::run_focused);
        }
        // The overlay is cleared whichever way the switch goes, so a name already on screen does
        // not outlast the change.
        flag(t, weak, c, "milkdrop-show-name", {"title", "banner"}, &Config::show_preset_name,
             [](MilkdropPanel& p, bool) { p.clear_overlay(); });
        // Keeping the name up has a meaning only when names are shown at all, so this row depends
        // on the one above.
        if (c.show_preset_name) flag(t, weak, c, "milkdrop-name-always", {"persist", "sticky"}, &Config::name_always);
        flag(t, weak, c, "milkdrop-show-controls", {"buttons", "overlay"}, &Config::show_controls);
        flag(t, weak, c, "milkdrop-flip-horizontal", {"mirror", "x"}, &Config::flip_horizontal);
        flag(t, weak, c, "milkdrop-flip-vertical", {"mirror", "y"}, &Config::flip_vertical);
        t.into(out);
        return out;
    }

    // Folders added, removed or changed on disk since the last scan.
    folder_check();

    Builder roots(search, "milkdrop-roots", "icons/folder-plus.svg");
    if (auto* row = roots.add(Kind::Custom, "milkdrop-roots", {"folder", "path", "library"})) {
        // Read once, so that the notes and the buttons come from the same list: the note at i and
        // the remove button numbered i belong to one folder. The position goes into the button's
        // id to keep the ids apart.
        const auto saved = core::milkdrop_roots();
        for (std::size_t i = 0; i < saved.size(); ++i) {
            // The round trip through QString replaces bytes that are not valid UTF-8, so the note
            // is always proper text. Removal goes by position and does not depend on it.
            row->notes.push_back(QString::fromStdString(saved[i].string()).toStdString());
            row->buttons.push_back({"milkdrop-remove-root:" + std::to_string(i), i18n::tr("milkdrop-remove-root"),
                                    "icons/close.svg", true, [weak, i] {
                                        if (auto p = weak.lock()) p->remove_root(i);
                                    }});
        }
        // Added after the loop, so it comes last and is there even when no folder is saved.
        row->buttons.push_back({"milkdrop-add-root", i18n::tr("milkdrop-add-root"), "icons/folder-plus.svg", true,
                                [weak] {
                                    if (auto p = weak.lock()) p->add_root_prompt();
                                }});
    }
    roots.into(out);

    Builder folder(search, "milkdrop-folder", "icons/folder.svg");
    if (auto* row = folder.add(Kind::Custom, "milkdrop-folder", {"folder", "default", "location"})) {
        row->notes = {(core::milkdrop_dir() / "presets").string(), i18n::tr("milkdrop-packs-hint")};
        // Opening the folder is a static call, so this button needs no panel handle. It creates
        // the folder when it does not exist yet.
        row->buttons.push_back({"milkdrop-open-folder", i18n::tr("milkdrop-open-folder"), "icons/folder.svg", true,
                                [] { open_presets_folder(); }});
    }
    folder.into(out);

    // The rows below dereference the library without asking, so one must be held from here on,
    // though it may be empty.
    if (!library()) rescan_presets();
    Builder presets(search, "milkdrop-presets", "icons/gallery-horizontal-end.svg");
    presets.button({"milkdrop-rescan", i18n::tr("milkdrop-rescan"), "icons/refresh-cw.svg", true, [weak] {
                        if (auto p = weak.lock()) {
                            // The scan informs the renderer but does not emit changed itself, so
                            // the page is told separately, even when the scan found nothing new.
                            p->rescan_presets();
                            Q_EMIT p->changed();
                        }
                    }});
    // With no presets there is nothing to lock, time or rotate, so those rows give way to links to
    // the preset packs and a button for the folder they go in.
    if (library()->presets.empty()) {
        if (auto* row = presets.add(Kind::Custom, "milkdrop-empty", {"empty", "none"})) {
            for (const auto& [id, url] : kPresetPacks)
                row->buttons.push_back({id, i18n::tr(id), "icons/external-link.svg", true,
                                        [url = url] { panel_api::desktop_ops().open_url(url); }});
            row->buttons.push_back({"milkdrop-open-folder", i18n::tr("milkdrop-open-folder"), "icons/folder.svg",
                                    true, [] { open_presets_folder(); }});
        }
    } else {
        if (auto* row = presets.add(Kind::Custom, "milkdrop-current", {"preset", "now playing", "current"})) {
            // The reference is used only while the page is built. The buttons below ask the panel
            // again when pressed, so they act on the preset that is current then, which may differ
            // from the name shown.
            const auto& now = current_preset();
            row->notes = {now ? preset_display_name(*now) : i18n::tr("milkdrop-no-preset")};
            const bool starred = current_is_favorite();
            // Label and icon show the star as it is now; toggle_current_favorite emits changed,
            // which lets an open page show the new state. Without a current preset the button is
            // there but disabled.
            row->buttons.push_back({"milkdrop-favorite", i18n::tr(starred ? "milkdrop-favorited" : "milkdrop-favorite-short"),
                                    starred ? "icons/star-filled.svg" : "icons/star.svg", now.has_value(), [weak] {
                                        if (auto p = weak.lock()) p->toggle_current_favorite();
                                    }});
            row->buttons.push_back({"milkdrop-reveal-short", i18n::tr("milkdrop-reveal-short"),
                                    "icons/external-link.svg", now.has_value(), [weak] {
                                        if (auto p = weak.lock()) p->reveal_current_preset();
                                    }});
            row->buttons.push_back({"milkdrop-choose", i18n::tr("milkdrop-choose"), "icons/search.svg", true, [weak] {
                                        if (auto p = weak.lock()) p->choose_preset();
                                    }});
        }
        panel_api::toggle(presets.add(Kind::Toggle, "milkdrop-locked", {"pin", "fixed"}), c.preset_locked,
                          [weak](bool on) {
                              // Goes through set_lock, which edits the record and informs the
                              // renderer, so the two cannot part.
                              if (auto p = weak.lock()) p->set_lock(on);
                          });
        if (auto* row = presets.add(Kind::Slider, "milkdrop-duration", {"seconds", "timer"})) {
            panel_api::slider(row, 1, 120, float(std::clamp(c.duration_secs, 1.0, 120.0)), [weak](float v) {
                if (auto p = weak.lock()) {
                    // The mapped value is both stored and sent, so the renderer never runs on a
                    // duration the record lacks.
                    const double d = duration_for_slider(v);
                    p->edit_config([d](Config& r) { r.duration_secs = d; });
                    p->send_command(md::cmd::SetPresetDuration{d});
                }
            });
            row->unit = "s";
            row->tight_unit = true;
            row->fine_step = kPositionStep;
        }
        const auto favs = core::milkdrop_favorites();
        // The set counts a favourite saved twice just once: a, b, a gives 2.
        const std::size_t count = std::set<md::fs::path>(favs.begin(), favs.end()).size();
        const auto choices = rotation_choices();
        // The values are fixed by position: 0 is everything, 1 the favourites, and folder i is i +
        // 2, so the first folder is 2 and the fourth is 5. The loop and the callback below both
        // rely on that offset.
        std::vector<panel_api::SettingChoice> options{
            {"milkdrop-rotation-all", i18n::tr("milkdrop-rotation-all"), 0},
            {"milkdrop-rotation-favorites",
             i18n::tr("milkdrop-rotation-favorites", {{"count", std::int64_t(count)}}), 1}};
        int selected = c.favorites_only ? 1 : 0;
        // The selection follows the filter in force rather than the saved key, so a folder that no
        // longer resolves shows as everything, which is what is then played.
        const auto filter = rotation_filter();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            options.push_back({"", choices[i].second, int(i) + 2});
            if (auto* f = std::get_if<md::RotateFolder>(&filter); f && !c.favorites_only && f->folder == choices[i].first)
                selected = int(i) + 2;
        }
        auto* rotation =
            presets.add(Kind::Choice, "milkdrop-rotation", {"random", "shuffle", "cycle"});
        // The callback keeps its own copy of the choices, so a number still means the folder it
        // was shown with, even if a rescan has changed the library since. A number outside the
        // list does nothing; a negative one turns into a huge index and fails the same test.
        panel_api::choice_of(rotation, std::move(options), selected, [weak, choices](int v) {
            auto p = weak.lock();
            if (!p) return;
            if (v == 0)
                p->set_rotation_all();
            else if (v == 1)
                p->set_favorites_only(true);
            else if (std::size_t(v - 2) < choices.size())
                p->set_rotation_folder(choices[std::size_t(v - 2)].first);
        });
        // One choice per preset folder: a library has dozens, more than a
        // row of segments holds, so the choice drops down from a field.
        if (rotation) rotation_menu(*rotation);
        // The hint appears only when rotation is limited to favourites and none are saved, the
        // case where that choice has nothing to play.
        if (count == 0 && c.favorites_only)
            presets.add(Kind::Custom, "milkdrop-no-favorites", {"favorites", "starred"});
    }
    presets.into(out);
    return out;
}

}  // namespace zyv::panels::milkdrop
