// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/backdrop_rows.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "app/actions/action_targets.h"
#include "app/settings_window/appearance_page.h"
#include "app/settings_window/page_dispatch.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_kit/rows/tone.h"
#include "panel_kit/text/qt_text.h"
#include "panels/milkdrop/milkdrop_empty.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

namespace {

// The function-local static is built on first use and shared by the functions below. They test a
// hook before calling it, so the section can still be built before any hooks are installed.
BackdropHooks& hooks() {
    static BackdropHooks h;
    return h;
}

// Every tuning change moves it; only the last one's save writes.
std::uint64_t& backdrop_generation() {
    // apply_backdrop_config keeps a copy of the number it moved this to and compares it again when
    // the delay ends. Both apply functions must therefore move it, or an outdated save would pass
    // that test.
    static std::uint64_t generation = 0;
    return generation;
}

// The record is replaced before the hook runs, so a listener that reads
// core::backdrop_visual_config() gets the new values. Nothing is written to the settings here;
// that is left to store.
void make_live(const core::BackdropVisualConfig& config) {
    core::set_backdrop_visual_config(config);
    if (hooks().config_changed) hooks().config_changed();
}

// Writes the whole record, not just the field that changed. A late call with an older copy would
// therefore undo other edits too, which is what the generation count prevents.
void store(const core::BackdropVisualConfig& config) {
    core::update_settings([&](core::Settings& s) { core::store_backdrop_visual(s, config); });
}

using panel_kit::qt_text;

}  // namespace

// Replaces the full set at once: a hook left empty in `h` clears the one installed before.
void set_backdrop_hooks(BackdropHooks h) {
    hooks() = std::move(h);
}

const BackdropHooks& backdrop_hooks() {
    return hooks();
}

// The order is fixed: all presets, favorites, then the folders as given, so folder j sits at index
// j + 2. Two folders make four entries. The list is never empty, and favorites is offered even
// with a count of 0. backdrop_rotation_row uses these positions as menu ids.
std::vector<RotationOption> rotation_options(std::size_t favorites,
                                             const std::vector<RotationFolder>& folders) {
    std::vector<RotationOption> out;
    out.push_back({RotationOption::Kind::All, {}, i18n::tr("milkdrop-rotation-all"), {}});
    out.push_back({RotationOption::Kind::Favorites,
                   {},
                   i18n::tr("milkdrop-rotation-favorites", {{"count", double(favorites)}}),
                   "icons/star.svg"});
    for (const auto& f : folders)
        out.push_back({RotationOption::Kind::Folder, f.path, f.label, f.icon});
    return out;
}

// Gives the index of the entry that matches the record, and nullopt only for an empty list. The
// result is for display alone; the record is not changed to match it.
std::optional<std::size_t> current_rotation(const std::vector<RotationOption>& options,
                                            const core::BackdropVisualConfig& config) {
    if (options.empty()) return std::nullopt;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& o = options[i];
        // Tested first because favorites outranks a stored folder: set_backdrop_rotation leaves
        // rotation_folder in place when favorites is picked, so both can be set. With
        // favorites_only true and a folder stored, the options from rotation_options give index 1.
        if (config.favorites_only) {
            if (o.kind == RotationOption::Kind::Favorites) return i;
        } else if (!config.rotation_folder) {
            if (o.kind == RotationOption::Kind::All) return i;
        } else if (o.kind == RotationOption::Kind::Folder && o.path == *config.rotation_folder) {
            return i;
        }
    }
    // A folder no longer offered: shown as the first entry, kept as stored.
    return 0;
}

// For switches and choices, which change once per press. The new record goes live and is stored in
// the same call, with no delay.
void apply_backdrop_config_now(const core::BackdropVisualConfig& config) {
    ++backdrop_generation();  // a waiting tuning save would write an older copy
    make_live(config);
    store(config);
}

// For sliders, which can send many values in a row. Three moves that take the count to 5, 6 and 7
// leave three delayed calls, and only the one holding 7 still matches and stores. If a switch is
// pressed meanwhile, the count becomes 8 and none of them store; the switch has edited a copy of
// the live record, so its own save already includes the slider's value.
void apply_backdrop_config(const core::BackdropVisualConfig& config) {
    make_live(config);
    const std::uint64_t generation = ++backdrop_generation();
    after_save_delay([generation, config] {
        // `config` was captured by value, so this writes the record as it was when the call was
        // made. An equal generation means neither apply function has run since then.
        if (generation == backdrop_generation()) store(config);
    });
}

// Starts from the live record so that fields unrelated to rotation keep their values. The two
// rotation fields are set together, since current_rotation reads them as a pair.
void set_backdrop_rotation(const RotationOption& option) {
    core::BackdropVisualConfig config = core::backdrop_visual_config();
    switch (option.kind) {
        case RotationOption::Kind::All:
            config.rotation_folder.reset();
            config.favorites_only = false;
            break;
        // The stored folder is kept but has no effect on the shown entry while favorites_only is
        // true. Choosing all presets clears it, and choosing a folder replaces it.
        case RotationOption::Kind::Favorites: config.favorites_only = true; break;
        case RotationOption::Kind::Folder:
            config.rotation_folder = option.path;
            config.favorites_only = false;
            break;
    }
    apply_backdrop_config_now(config);
}

// Flips the mark on the preset showing at the time of the call, and does nothing when there is no
// hook or no preset. Favorites are kept apart from the visual record, so neither apply function is
// involved and config_changed is not called.
void toggle_backdrop_favorite() {
    if (!hooks().current_preset) return;
    const auto preset = hooks().current_preset();
    if (!preset) return;
    core::set_milkdrop_favorite(*preset, !core::is_milkdrop_favorite(*preset));
}

namespace {

constexpr const char* kSectionTitle = "settings-appearance-section-milkdrop";

// A block shown outside a search, under a matching title, or for its words.
bool block_shown(const panel_kit::SettingsSearch& search,
                 std::initializer_list<std::string_view> words) {
    // With no search terms the block is shown at once. A search that matches the section's title
    // also shows it, whatever its own words are.
    if (search.terms.empty() ||
        panel_kit::titled_section(search, i18n::tr(kSectionTitle)).title_matches)
        return true;
    // Each word is tried on its own as a list of one, and the first match is enough to show the
    // block.
    for (std::string_view word : words) {
        const std::string_view one[] = {word};
        if (panel_kit::search_matches(search, one)) return true;
    }
    return false;
}

// A switch of the record: the edited record is live, told and stored at once.
void record_switch(panel_api::SectionBuilder& b, const char* id, std::vector<std::string> words,
                   bool core::BackdropVisualConfig::*field) {
    // The callback reads the live record again when the switch is pressed. Keeping the copy from
    // the render would put back old values for anything changed since the page was built.
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)),
                      core::backdrop_visual_config().*field, [field](bool on) {
                          core::BackdropVisualConfig c = core::backdrop_visual_config();
                          c.*field = on;
                          apply_backdrop_config_now(c);
                      });
}

// The counterpart of record_switch for fields inside `look`. It is separate because a C++ pointer
// to member cannot name a member of a nested record through the outer type.
void look_switch(panel_api::SectionBuilder& b, const char* id, std::vector<std::string> words,
                 bool core::MilkdropLook::*field) {
    panel_api::toggle(b.add(Kind::Toggle, id, std::move(words)),
                      core::backdrop_visual_config().look.*field, [field](bool on) {
                          core::BackdropVisualConfig c = core::backdrop_visual_config();
                          c.look.*field = on;
                          apply_backdrop_config_now(c);
                      });
}

using Edit = std::function<void(core::BackdropVisualConfig&, float)>;

// Goes live at once and is stored 200 ms after the last change.
void apply_tuning(const Edit& set, float v) {
    // The edit is made on a fresh copy of the live record, so moving one slider keeps a change
    // just made with another even if that one is not stored yet. `v` is in the slider's own units,
    // and `set` does any conversion.
    core::BackdropVisualConfig c = core::backdrop_visual_config();
    set(c, v);
    apply_backdrop_config(c);
}

// A slider of `decimals` fraction digits (whole units by default); `unit`
// follows the readout.
void tuning_slider(panel_api::SettingRow* row, float min, float max, const char* unit, float value,
                   Edit set, int decimals = 0) {
    // A NaN or infinite value is shown as the minimum, because it has no place on the track. The
    // stored value stays as it is until the slider is moved.
    panel_api::slider(
        row, min, max, std::isfinite(value) ? value : min,
        [set = std::move(set)](float v) { apply_tuning(set, v); }, decimals);
    // SectionBuilder::add can return no row, so the pointer is tested before the unit is set.
    if (row) row->unit = unit;
}

bool run_backdrop_action(std::string_view action) {
    return app_actions::run_action_target(action, nullptr);
}

// Fixed English texts: the note names no message of the catalogue.
constexpr const char* kUnsupportedTitle = "Shaders don't run on this build";
// The adjacent literals join into one string, which the notice shows as a single entry in its
// lines. Keep the text ASCII, since it is read with QString::fromLatin1.
constexpr const char* kUnsupportedBody =
    "This build renders through a backend without a shader pipeline, so every shader "
    "source is turned down and the backdrop cannot be drawn on this machine.";

}  // namespace

// Shows the file name without its last extension: "presets/Glow.v2.milk" gives "Glow.v2". A
// missing preset, or a path with no file name, gives the "no preset" message instead.
std::string now_showing_text(const std::optional<std::filesystem::path>& preset) {
    if (preset && !preset->stem().empty()) return preset->stem().string();
    return i18n::tr("milkdrop-no-preset");
}

// Locking also records the preset showing now, and unlocking clears it, so `locked` and `preset`
// change in one save. With no hook or nothing showing, the lock is stored without a preset.
void set_backdrop_locked(bool on) {
    core::BackdropVisualConfig c = core::backdrop_visual_config();
    c.locked = on;
    if (on)
        c.preset = hooks().current_preset ? hooks().current_preset() : std::nullopt;
    else
        c.preset.reset();
    apply_backdrop_config_now(c);
}

// Builds the section's rows from the top down, in the order of the add calls. `c` is a snapshot
// used only to show values; the callbacks read the live record again. Button presses on custom
// rows come back through out.actions, keyed by row id, with the button's id as the argument.
void backdrop_section(SettingsWindow&, const panel_kit::SettingsSearch& search, PageOut& out) {
    panel_api::SectionBuilder b(search, kSectionTitle, "icons/audio-lines.svg");
    const core::BackdropVisualConfig c = core::backdrop_visual_config();
    look_switch(b, "settings-appearance-milkdrop-enabled",
                {"milkdrop", "visual", "visualizer", "background"}, &core::MilkdropLook::enabled);
    // While the backdrop is off, its switch is the only row. The section must still be handed over
    // before returning, or the switch that turns it back on would be missing from the page.
    if (!c.look.enabled) {
        b.into(out.sections);
        return;
    }
    // Read once, so the shown name, the star and the enabled state of the buttons describe the
    // same preset within one render.
    const auto preset = hooks().current_preset ? hooks().current_preset() : std::nullopt;
    // Without a preset the engine shows only its idle logo, which "nothing
    // loaded yet" beside it contradicted: the row says none was found and
    // where presets go.
    const bool no_presets = hooks().has_presets && !hooks().has_presets();
    if (auto* row = b.add(Kind::Custom, "settings-appearance-milkdrop-preset",
                          {"milkdrop", "preset", "now showing", "pick", "search", "choose"})) {
        std::string shown = now_showing_text(preset);
        // Without a has_presets hook this is false and the row shows the ordinary preset name.
        // When it is true, the note's title takes the place of that name and its detail becomes
        // the row's description.
        if (no_presets) {
            const auto note = panels::milkdrop::empty_library_note(
                core::milkdrop_preset_folders(core::milkdrop_roots()), std::nullopt);
            shown = note.title;
            row->description = note.detail;
        }
        element(out, row, "value",
                {{QStringLiteral("value"), qt_text(shown)},
                 {QStringLiteral("buttons"),
                  QVariantList{element_button(
                      "choose", "milkdrop-choose", "icons/search.svg",
                      app_actions::action_target_installed("zyv::OpenPresetPicker"))}}});
        out.actions[row->id] = [](const std::string& id) {
            if (id == "choose") run_backdrop_action("zyv::OpenPresetPicker");
        };
    }
    if (block_shown(search, {"milkdrop", "preset", "random", "favorite", "reveal"}))
        if (auto* row = b.add(Kind::Custom, "milkdrop-random",
                              {"milkdrop", "preset", "random", "favorite", "reveal"})) {
            // With no preset this is false, so the button shows the empty star and is disabled
            // along with Reveal. Random does not depend on a preset, only on its action being
            // installed.
            const bool favorite = preset && core::is_milkdrop_favorite(*preset);
            element(out, row, "actions",
                    {{QStringLiteral("buttons"),
                      QVariantList{
                          element_button("random", "milkdrop-random", "icons/shuffle.svg",
                                         app_actions::action_target_installed(
                                             "zyv::RandomMilkdropPreset")),
                          element_button("favorite",
                                         favorite ? "milkdrop-favorited" : "milkdrop-favorite-short",
                                         favorite ? "icons/star-filled.svg" : "icons/star.svg",
                                         preset.has_value()),
                          element_button("reveal", "milkdrop-reveal-short",
                                         "icons/external-link.svg", preset.has_value())}}});
            out.actions[row->id] = [](const std::string& id) {
                if (id == "random") {
                    run_backdrop_action("zyv::RandomMilkdropPreset");
                } else if (id == "favorite") {
                    toggle_backdrop_favorite();
                } else if (id == "reveal") {
                    // Asks for the preset again at the press, since rotation may have moved on
                    // since the render. The file revealed is the one showing now.
                    const auto p = hooks().current_preset ? hooks().current_preset() : std::nullopt;
                    const auto& ops = panel_api::desktop_ops();
                    if (p && ops.reveal_path) ops.reveal_path(*p);
                }
            };
        }
    // Goes through set_backdrop_locked and not record_switch, because the preset has to be
    // recorded or cleared together with the flag.
    panel_api::toggle(b.add(Kind::Toggle, "settings-appearance-milkdrop-locked",
                            {"milkdrop", "preset", "lock", "hold", "stay"}),
                      c.locked, [](bool on) { set_backdrop_locked(on); });
    tuning_slider(b.add(Kind::Slider, "settings-appearance-milkdrop-duration",
                        {"milkdrop", "preset", "seconds", "switch", "rotation"}),
                  1, 120, "s", float(c.duration_secs),
                  [](core::BackdropVisualConfig& r, float v) { r.duration_secs = v; });
    backdrop_rotation_row(b, out);
    const std::size_t favourites = core::milkdrop_favorites().size();
    // Explains an empty rotation: the note appears only when rotation is limited to favorites and
    // there are none.
    if (c.favorites_only && favourites == 0 && block_shown(search, {"milkdrop", "favorites"}))
        if (auto* row = b.add(Kind::Custom, "milkdrop-no-favorites", {"milkdrop", "favorites"}))
            note(out, row, "muted");
    // Two fraction digits, because whole steps would leave only six positions between 0 and 5.
    tuning_slider(
        b.add(Kind::Slider, "settings-appearance-milkdrop-beat-sensitivity",
              {"milkdrop", "beat", "sensitivity", "detect"}),
        0, 5, "", c.beat_sensitivity,
        [](core::BackdropVisualConfig& r, float v) { r.beat_sensitivity = v; }, 2);
    record_switch(b, "settings-appearance-milkdrop-hard-cuts", {"milkdrop", "beat", "cut", "switch"},
                  &core::BackdropVisualConfig::hard_cuts);
    // The conversion to an unsigned integer drops any fraction, so 59.9 would become 59. The lower
    // bound of 10 keeps the value positive.
    tuning_slider(b.add(Kind::Slider, "settings-appearance-milkdrop-fps",
                        {"milkdrop", "visual", "frame rate", "performance", "cost"}),
                  10, 240, "fps", float(c.fps),
                  [](core::BackdropVisualConfig& r, float v) { r.fps = std::uint32_t(v); });
    // The record holds a fraction and the slider shows percent: 0.5 is shown as 50, and a move to
    // 75 stores 0.75. Rounding affects only the readout, so a stored 0.333 shows as 33 and stays
    // 0.333 until the slider is moved.
    tuning_slider(b.add(Kind::Slider, "settings-appearance-milkdrop-scale",
                        {"milkdrop", "visual", "resolution", "performance", "cost"}),
                  10, 100, "%", std::round(c.scale * 100),
                  [](core::BackdropVisualConfig& r, float v) { r.scale = v / 100; });
    // The same percent conversion as for the scale, but the range starts at 0.
    tuning_slider(b.add(Kind::Slider, "settings-appearance-milkdrop-strength",
                        {"milkdrop", "visual", "opacity", "blend", "intensity"}),
                  0, 100, "%", std::round(c.look.strength * 100),
                  [](core::BackdropVisualConfig& r, float v) { r.look.strength = v / 100; });
    // The choice works with integers while the record holds a bool: 1 means fade, and any other
    // value means hold.
    panel_api::choice(b.add(Kind::Choice, "settings-appearance-milkdrop-idle",
                            {"milkdrop", "pause", "stop", "hold", "fade", "freeze"}),
                      {{"milkdrop-idle-hold", 0}, {"milkdrop-idle-fade", 1}}, c.fade ? 1 : 0,
                      [](int v) {
                          core::BackdropVisualConfig r = core::backdrop_visual_config();
                          r.fade = v == 1;
                          apply_backdrop_config_now(r);
                      });
    // Shown only while fading is chosen. fade_secs is left alone when the row is hidden, so
    // choosing fade again brings back the earlier duration.
    if (c.fade)
        tuning_slider(
            b.add(Kind::Slider, "settings-appearance-milkdrop-fade-duration",
                  {"milkdrop", "fade", "seconds", "pause", "stop"}),
            0, 5, "s", c.fade_secs,
            [](core::BackdropVisualConfig& r, float v) { r.fade_secs = v; }, 1);
    panel_api::choice(b.add(Kind::Choice, "settings-appearance-milkdrop-color",
                            {"milkdrop", "light", "dark", "theme", "palette", "invert"}),
                      {{"milkdrop-color-preset", int(core::MilkdropColor::preset)},
                       {"milkdrop-color-theme", int(core::MilkdropColor::theme)},
                       {"milkdrop-color-palette", int(core::MilkdropColor::palette)},
                       {"milkdrop-color-cover", int(core::MilkdropColor::cover)}},
                      int(c.look.color), [](int v) {
                          core::BackdropVisualConfig r = core::backdrop_visual_config();
                          // The number is brought into 0 to 3 before the cast, so 7 becomes 3 and
                          // -1 becomes 0. A new color mode needs both an entry in the list above
                          // and a higher upper bound here, or it could be clamped to another mode.
                          r.look.color = core::MilkdropColor(std::clamp(v, 0, 3));
                          apply_backdrop_config_now(r);
                      });
    look_switch(b, "settings-appearance-milkdrop-flip-horizontal",
                {"milkdrop", "flip", "mirror", "horizontal"}, &core::MilkdropLook::flip_horizontal);
    look_switch(b, "settings-appearance-milkdrop-flip-vertical",
                {"milkdrop", "flip", "mirror", "vertical"}, &core::MilkdropLook::flip_vertical);
    // Read at each build of the section, so the notice goes away at the next one once the hook
    // reports no error.
    const auto error = hooks().engine_error ? hooks().engine_error() : std::nullopt;
    if (error && block_shown(search, {"milkdrop", "visual", "error"}))
        if (auto* row = b.add(Kind::Custom, "settings-appearance-milkdrop-error-title",
                              {"milkdrop", "visual", "error"})) {
            // An error that means shaders are not supported gets the warning tone and the fixed
            // texts. Any other error gets the error tone, the row's own label as title and the
            // engine's text unchanged.
            const bool unsupported = panel_api::is_unsupported_shader_error(*error);
            element(out, row, "notice",
                    {{QStringLiteral("tone"),
                      int(unsupported ? panel_kit::Tone::Warn : panel_kit::Tone::Error)},
                     {QStringLiteral("title"),
                      unsupported ? QString::fromLatin1(kUnsupportedTitle) : qt_text(row->label)},
                     {QStringLiteral("lines"),
                      QStringList{unsupported ? QString::fromLatin1(kUnsupportedBody)
                                              : qt_text(*error)}}});
        }
    b.into(out.sections);
}

// Shows the rotation choices as a drop-down. Each menu id is an index into `options` written in
// decimal, and the press handler uses it to look the entry up again.
void backdrop_rotation_row(panel_api::SectionBuilder& b, PageOut& out) {
    if (auto* row = b.add(Kind::Custom, "settings-appearance-milkdrop-rotation",
                          {"milkdrop", "favorites", "starred", "shuffle", "folder", "rotation"})) {
        const auto folders =
            hooks().rotation_folders ? hooks().rotation_folders() : std::vector<RotationFolder>{};
        auto options = rotation_options(core::milkdrop_favorites().size(), folders);
        const auto current = current_rotation(options, core::backdrop_visual_config());
        QVariantList menu;
        // `current == i` compares an optional with a number, which is false when the optional is
        // empty, so no entry would be checked in that case.
        for (std::size_t i = 0; i < options.size(); ++i)
            menu.push_back(QVariantMap{{QStringLiteral("id"), QString::number(i)},
                                       {QStringLiteral("label"), qt_text(options[i].label)},
                                       {QStringLiteral("icon"), qt_text(options[i].icon)},
                                       {QStringLiteral("enabled"), true},
                                       {QStringLiteral("checked"), current == i}});
        // A single button carries the whole menu. Its own label is empty because the text of the
        // chosen entry is passed separately as `current`.
        const QVariantMap select{{QStringLiteral("id"), QStringLiteral("select")},
                                 {QStringLiteral("label"), QString()},
                                 {QStringLiteral("icon"), QString()},
                                 {QStringLiteral("enabled"), true},
                                 {QStringLiteral("menu"), menu}};
        element(
            out, row, "select",
            {{QStringLiteral("selectId"), QStringLiteral("milkdrop-backdrop-rotation")},
             {QStringLiteral("current"), current ? qt_text(options[*current].label) : QString()},
             {QStringLiteral("enabled"), true},
             {QStringLiteral("buttons"), QVariantList{select}}});
        // The handler owns the list the menu was built from, so an index still means the entry
        // that was shown even if the folders change before the press. The move comes last because
        // the menu and the current label read `options` first.
        out.actions[row->id] = [options = std::move(options)](const std::string& id) {
            // Ids that are empty or contain a non-digit, such as "select", are ignored; std::stoul
            // would throw on an empty id or one that starts with a letter.
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return;
            const std::size_t i = std::stoul(id);
            // Indexes run from 0 to size - 1: with four options "3" picks the last one and "4"
            // does nothing.
            if (i < options.size()) set_backdrop_rotation(options[i]);
        };
    }
}

}  // namespace zyv::settings_window
