// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/palette_editor.h"

#include <QPointer>
#include <QVariantList>

#include <charconv>

#include "app/settings_window/appearance_page.h"
#include "app/settings_window/page_dispatch.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/store/look_apply.h"
#include "core/store/settings_store.h"
#include "design/oklch.h"
#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

constexpr std::string_view kTarget = "zyv::settings::window::palette";
// What a search must name for the Colors section to keep its rows.
const std::vector<std::string> kColorWords = {"palette", "accent", "swatch",
                                              "role",    "import", "export"};

using panel_kit::qt_text;

// Makes the working palette live and stores it whole as the targeted theme's.
void store_working(SettingsWindow& w) {
    const auto& r = w.record();
    design::set_theme_palette(r.palette, design::Clock::now());
    // The callback below borrows `light` and `map` by reference, so it has to run before this
    // function returns.
    const bool light = r.editing_light;
    design::OverrideMap map = design::palette_to_map(r.palette);
    core::update_settings([&](core::Settings& s) {
        (light ? s.look.bundle.palette_light : s.look.bundle.palette_dark) = map;
    });
}

// Under song theming the cover's colours, else the working palette.
design::Palette shown_palette(const SettingsWindow& w) {
    return design::art_theming() ? design::current_palette({}) : w.record().palette;
}

bool write_palette(const design::Palette& palette, const fs::path& path) {
    const std::string text = palette_file_text(design::palette_to_map(palette));
    // The temporary file is the target's name with a suffix, "palette.json.tmp" for
    // "palette.json". It therefore sits in the same folder, where a rename over the target stays
    // within one file system.
    fs::path temp = path;
    temp += ".tmp";
    if (auto done = base::write_file_atomic(path, temp, text); !done) {
        base::log_warn(kTarget, "palette: exporting to {}: {}", path.string(),
                       done.error().message);
        return false;
    }
    return true;
}

}  // namespace

design::Palette builtin_palette(bool light) {
    return light ? design::light_palette() : design::dark_palette();
}

// Sets `editing_light` along with the palette. The two belong together: the flag decides which
// theme's stored map later edits go to and which built-in colours a reset role takes.
void load_working_palette(SettingsWindow& w) {
    auto& r = w.record();
    const core::Settings settings = core::load_settings();
    r.editing_light = design::palette_is_light();
    r.palette =
        r.editing_light ? core::look_light_palette(settings) : core::look_dark_palette(settings);
}

void follow_theme(SettingsWindow& w) {
    auto& r = w.record();
    const bool light = design::palette_is_light();
    // Without a flip the working palette is left alone, so calling this repeatedly is harmless to
    // edits in progress.
    if (light == r.editing_light) return;
    r.editing_light = light;
    // Taken from the live palettes, not from the settings: set_palette_token makes an edit live
    // before its delayed save, so the stored map can lag behind.
    r.palette = design::theme_palette(light);
}

// Keys and values are written without escaping, so neither may contain a quote, a backslash or a
// control character. An empty map gives "{}" on a single line.
std::string palette_file_text(const design::OverrideMap& map) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        // The comma goes before every entry but the first, which avoids a trailing comma that JSON
        // would reject.
        text += first ? "\n  \"" : ",\n  \"";
        first = false;
        text += key;
        text += "\": \"";
        text += value;
        text += '"';
    }
    text += first ? "}" : "\n}";
    return text;
}

// All or nothing: one member that is not a string, such as a number or a nested object, refuses
// the whole file. Keys and colour texts are not checked here; they go on to apply_color_overrides
// as read.
std::optional<design::OverrideMap> parse_palette_file(std::string_view text) {
    auto value = core::parse_json(text);
    if (!value || !value->is_object()) return std::nullopt;
    design::OverrideMap map;
    for (auto it = value->begin(); it != value->end(); ++it) {
        if (!it.value().is_string()) return std::nullopt;
        map[it.key()] = it.value().get<std::string>();
    }
    return map;
}

void set_palette_token(SettingsWindow& w, std::size_t role, std::optional<design::Color> color) {
    // The role number can come from text parsed in the colors_section action, so an index past the
    // token table is ignored here before it is used.
    if (role >= design::kTokenCount) return;
    auto& r = w.record();
    const auto& token = design::color_tokens()[role];
    token.set(r.palette, color ? *color : token.get(builtin_palette(r.editing_light)));
    // The edit is shown immediately, while the write to the settings is only scheduled, so a
    // picker sending many colours in a row does not have to store each one.
    design::set_theme_palette(r.palette, design::Clock::now());
    r.palette_edited = true;
    schedule_appearance_save(&w);
}

bool write_palette_file(SettingsWindow& w, const fs::path& path) {
    return write_palette(shown_palette(w), path);
}

// Reading and parsing both finish before the window's record is touched, which is how a failed
// import leaves the palette as it was.
bool import_palette_file(SettingsWindow& w, const fs::path& path) {
    auto text = base::read_file(path);
    if (!text) return false;
    auto map = parse_palette_file(*text);
    if (!map) return false;
    auto& r = w.record();
    // Starts from the built-in colours, not the working palette, so a role absent from the file
    // returns to its default instead of keeping an earlier edit.
    r.palette = design::apply_color_overrides(builtin_palette(r.editing_light), *map);
    // Stored at once; the edited flag stays as it was.
    store_working(w);
    return true;
}

void export_palette(SettingsWindow& w) {
    if (!w.seams().pick_save) return;
    // The palette shown at the click, whatever the window does meanwhile; a
    // closed window's export still writes.
    w.seams().pick_save("palette.json", [shown = shown_palette(w)](std::optional<fs::path> path) {
        // The result is dropped here; a failed write is reported only by the warning that
        // write_palette logs. No path means the dialog was cancelled.
        if (path) write_palette(shown, *path);
    });
}

void import_palette(SettingsWindow& w) {
    if (!w.seams().pick_open) return;
    // The dialog may answer after the window is gone. QPointer turns null when the window is
    // destroyed, which a plain reference captured by the callback could not reveal.
    QPointer<SettingsWindow> self(&w);
    w.seams().pick_open([self](std::optional<fs::path> path) {
        if (!self || !path || path->empty()) return;
        // Rebuilt only after a successful import, so the cells pick up the new colours.
        if (import_palette_file(*self, *path)) self->rebuild();
    });
}

// Does not go through store_working, which would write every built-in colour into the settings as
// if the user had chosen it. Clearing the map leaves no stored colour for this theme; the other
// theme's map is untouched.
void reset_palette(SettingsWindow& w) {
    auto& r = w.record();
    r.palette = builtin_palette(r.editing_light);
    design::set_theme_palette(r.palette, design::Clock::now());
    r.palette_edited = false;
    const bool light = r.editing_light;
    core::update_settings([light](core::Settings& s) {
        (light ? s.look.bundle.palette_light : s.look.bundle.palette_dark).clear();
    });
}

void inverse_palette(SettingsWindow& w) {
    auto& r = w.record();
    // While the light theme is edited, this reads the dark palette, derives from it and stores the
    // result as the light one. The source palette is not changed.
    r.palette = design::derive_palette(design::theme_palette(!r.editing_light));
    store_working(w);
}

void apply_song_theme(SettingsWindow& w) {
    // Must be read before song theming is switched off, because current_palette gives the cover's
    // colours only while it is on. The local copy then survives the switch and becomes the working
    // palette that store_working makes live and saves.
    const design::Palette taken = design::current_palette({});
    design::set_art_theming(false, design::Clock::now());
    core::update_settings([](core::Settings& s) { s.look.bundle.appearance.art_theming = false; });
    w.record().palette = taken;
    store_working(w);
}

void colors_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    // Read once for this build of the rows, so buttons, note and cells agree with each other.
    const bool locked = design::art_theming();
    panel_api::SectionBuilder b(search, "settings-appearance-section-colors", "icons/palette.svg");
    // While the cover drives the colours, only taking them over (and export)
    // makes sense; the edits of the palette wait until song theming is off.
    b.button({"inverse",
              i18n::tr(r.editing_light ? "settings-appearance-inverse-from-dark"
                                       : "settings-appearance-inverse-from-light"),
              "icons/contrast.svg", !locked, [&w] { inverse_palette(w); }});
    b.button({"song-theme", i18n::tr("panel-apply-song-theme"), "icons/disc-3.svg", locked,
              [&w] { apply_song_theme(w); }});
    b.button({"import", i18n::tr("settings-appearance-palette-import"), "icons/download.svg",
              !locked, [&w] { import_palette(w); }});
    b.button({"export", i18n::tr("settings-appearance-palette-export"), "icons/upload.svg", true,
              [&w] { export_palette(w); }});
    b.button({"reset", i18n::tr("panel-reset"), "icons/refresh-cw.svg", !locked,
              [&w] { reset_palette(w); }});
    if (locked)
        note(out, b.add(Kind::Custom, "settings-appearance-colors-locked-note", kColorWords),
             "muted");
    if (auto* row = b.add(Kind::Custom, "settings-appearance-section-colors", kColorWords)) {
        // Locked cells show what renders now: the cover's tint.
        const design::Palette shown = shown_palette(w);
        // Cells follow the order of color_tokens(), the same order in which set_palette_token
        // looks up a role number.
        QVariantList cells;
        for (const auto& token : design::color_tokens())
            cells.push_back(QVariantMap{
                {QStringLiteral("token"), qt_text(token.name)},
                {QStringLiteral("label"), qt_text(token.label)},
                {QStringLiteral("group"), qt_text(token.group)},
                {QStringLiteral("color"), qt_text(design::color_hex(token.get(shown)))}});
        element(out, row, "palette",
                {{QStringLiteral("cells"), cells}, {QStringLiteral("locked"), locked}});
        // The action keeps a reference to the window, so it must not be run after the window is
        // destroyed.
        out.actions[row->id] = [&w](const std::string& id) {
            // Checked again at the press, since song theming may have come on after these rows
            // were built.
            if (design::art_theming()) return;
            // "set:<role>:<#rrggbb>" from a picker, "clear:<role>" when emptied.
            const bool set = id.starts_with("set:");
            if (!set && !id.starts_with("clear:")) return;
            // Skips the prefix: 4 characters for "set:", 6 for "clear:". For "set:3:#ff8800" this
            // leaves "3:#ff8800", from which from_chars reads role 3 and stops with `end` at the
            // colon.
            const std::string_view rest = std::string_view(id).substr(set ? 4 : 6);
            std::size_t role = 0;
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), role);
            // Covers a missing number, a leading sign and a number too large for size_t.
            if (ec != std::errc()) return;
            if (!set) {
                set_palette_token(w, role, std::nullopt);
                return;
            }
            // The end test comes first, because `end` may not be dereferenced when the digits run
            // to the end of the text, as in "set:3".
            if (end == rest.data() + rest.size() || *end != ':') return;
            auto color =
                design::parse_hex_color(std::string_view(end + 1, rest.data() + rest.size()));
            // Text that does not parse as a colour is dropped. Passing the empty optional on would
            // instead reset the role to its built-in colour.
            if (color) set_palette_token(w, role, color);
        };
    }
    b.into(out.sections);
}

}  // namespace zyv::settings_window
