// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/shader_page.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <variant>

#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/shader_confirm.h"
#include "app/settings_window/shader_edit.h"
#include "app/settings_window/shader_mirror.h"
#include "app/workspace/window_shader.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/text_util.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/routes/slot_editor.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_files.h"
#include "panel_api/shaders/shader_pick.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_api/shaders/shader_source_section.h"
#include "panel_api/signals/signals_host.h"
#include "panel_kit/rows/tone.h"
#include "panel_kit/text/qt_text.h"
#include "viz/signals/shader_slots.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

// How long a burst of slot or route changes waits before it is saved.
constexpr int kSaveDelayMs = 200;

// Search words for the blocks of the two shader sections. The same lists go to block_shown, which
// decides whether a block is built, and to the rows inside it, so the two decisions rest on the
// same words.
constexpr std::array<std::string_view, 8> kPickerWords{
    "shader", "wgsl", "file", "reload", "source", "example", "preset", "workspace"};
constexpr std::array<std::string_view, 5> kSceneWords{"shader", "scene", "covers", "hides",
                                                      "overlay"};
constexpr std::array<std::string_view, 3> kErrorWords{"shader", "error", "compile"};
constexpr std::array<std::string_view, 8> kRoutingWords{
    "shader", "signal", "route", "slot", "bind", "modulation", "knob", "manual"};

using panel_kit::qt_text;

std::vector<std::string> strings(std::span<const std::string_view> words) {
    return {words.begin(), words.end()};
}

core::PostShaderConfig live_backdrop() {
    // The result is a copy: changing it does nothing until it is passed to apply_window_shader or
    // backdrop_changed.
    return core::shader_pass_config().value_or(default_backdrop_shader());
}

// The text a setting runs, for the picker: the pool's or its own, else its
// file's.
std::optional<std::string> effective_text(const core::PostShaderConfig& config) {
    // Text from the pool or the record comes first, so the file is read only when neither gives
    // one.
    if (auto text = panel_api::resolve_panel_shader(config.name, config.source)) return text;
    // A record that names a pool shader never falls back to its file, so a name the pool lacks
    // gives no text even when a path is set.
    if (config.name || !config.path) return std::nullopt;
    auto read = workspace::read_shader_text(*config.path);
    // A read failure is dropped here, because callers only need to know that there is no text.
    if (read.index() == 1) return std::nullopt;
    return std::move(std::get<0>(read));
}

void refresh_screen_later() {
    // Posted to the event loop, so the windows refresh after the current handler has returned and
    // the settings written in it are complete.
    QTimer::singleShot(0, qApp, [] { workspace::refresh_workspace_windows(); });
}

// The window's copy of the screen shader, first brought up to date: an edit
// goes over the setting in effect now, not over one the windows left behind.
core::PostShaderConfig& screen_copy(SettingsWindow& w) {
    refresh_screen_shader_mirror(w);
    return w.record().screen_shader;
}

// The windows re-read the screen shader, then the page draws what they took.
void refresh_screen_and_page(SettingsWindow& w) {
    refresh_screen_later();
    QPointer<SettingsWindow> self(&w);
    // Posted after the refresh above, so that it runs second. The weak pointer covers a window
    // destroyed before the call is delivered.
    QTimer::singleShot(0, &w, [self] {
        if (self) self->rebuild();
    });
}

// Runs `save` 200 ms from now unless the counter moved meanwhile; nothing
// when the window went first.
void save_later(SettingsWindow& w, std::uint64_t ShaderPageState::*counter,
                std::function<void()> save) {
    // Callers must raise the counter before they call, because the value read here is the one the
    // timer compares with. Changes at 0, 50 and 100 ms set it to 1, 2 and 3; the timers at 200 and
    // 250 ms find 3 and skip, and the one at 300 ms saves.
    const std::uint64_t at = shader_page_state(w).*counter;
    QPointer<SettingsWindow> self(&w);
    QTimer::singleShot(kSaveDelayMs, &w, [self, counter, at, save = std::move(save)] {
        // Raising the counter without starting a new timer cancels a waiting save, which
        // confirm_screen_shader relies on.
        if (self && shader_page_state(*self).*counter == at) save();
    });
}

bool is_finite(float value) {
    return std::isfinite(value);
}

// ---- the sections

struct SectionInputs {
    // Chooses between the two shaders throughout the shared row builders: ids, editors and the
    // functions that store a change.
    bool screen = true;
    bool on = false, all_windows = false, run_when_idle = false;
    // Set for the screen shader alone; the backdrop section leaves it false and shows no such
    // note.
    bool is_scene = false;
    std::optional<std::string> error;
    // Filled for both sections, but only the screen section acts on it, by adding a note to its
    // route block.
    bool no_route = true;
    core::PostShaderConfig config;
};

// Edit as File: a pool shader is written out as a numbered file and opened,
// its setting kept; an inline one is written under "Screen" or "Backdrop",
// then follows that file, and the file opens. A failure is the shader's
// error line.
void eject_window_shader(SettingsWindow& w, bool screen) {
    // As stored now: the window's copy may not have caught up yet.
    const core::PostShaderConfig config =
        screen ? core::shared_settings()->post_shader : live_backdrop();
    // A record with neither a pool name nor text of its own has nothing to write out. This also
    // stops a screen shader that already follows a file.
    if (!config.name && i18n::text::trim(config.source).empty()) return;
    // The display name is worked out from the source with "Screen" or "Backdrop" as the fallback,
    // and is needed only for an inline shader, as a pool entry has its own name.
    const auto written = [&] {
        if (config.name) return panel_api::eject_shader(*config.name);
        return panel_api::eject_shader_named(
            panel_api::shader_display_name(screen ? "Screen" : "Backdrop", config.source),
            config.source);
    }();
    if (!written) {
        std::string message =
            i18n::tr("shader-eject-failed", {{"error", i18n::reason_text(written.error().text)}});
        if (screen)
            workspace::set_screen_shader_error(std::move(message));
        else
            workspace::set_backdrop_shader_error(std::move(message));
        // The error is held by the workspace and read while the page is built, so the page has to
        // be rebuilt to show it.
        w.rebuild();
        return;
    }
    if (!config.name) {
        // The screen record drops its text and reads the file from now on, while the backdrop
        // record keeps the text beside the path. No confirmation is asked, since the file was
        // written from the text already in use.
        if (screen)
            set_screen_shader(w, std::nullopt, "", *written, false);
        else
            set_backdrop_shader(w, std::nullopt, config.source, *written);
    }
    panel_api::desktop_ops().open_file(*written);
}

// Save to Workspace: the shader's text goes into the workspace's pool under
// `name`, and the shader then names that pool entry. The overlay shader of
// a file saves the file's text; a read failure is its error line.
void save_window_shader(SettingsWindow& w, bool screen, const std::string& name) {
    // The name is trimmed before it is stored: "  glow " is saved as "glow", and a name of spaces
    // saves nothing.
    const std::string trimmed(i18n::text::trim(name));
    const core::PostShaderConfig config =
        screen ? core::shared_settings()->post_shader : live_backdrop();
    // A shader that already names a pool entry is left alone, as there is no text of its own to
    // add.
    if (trimmed.empty() || config.name) return;
    std::string source = config.source;
    if (i18n::text::trim(source).empty()) {
        // Only the screen shader may be a bare path. Loading a file into the backdrop stores its
        // text in the record, so a backdrop without text has nothing to save.
        if (!screen || !config.path) return;
        auto read = workspace::read_shader_text(*config.path);
        if (read.index() == 1) {
            workspace::set_screen_shader_error("reading " + config.path->string() + ": " +
                                               std::get<1>(read));
            w.rebuild();
            return;
        }
        source = std::move(std::get<0>(read));
    }
    // The pool entry is written before the setting names it, because a name the pool lacks
    // resolves to no text.
    panel_api::save_shader_to_pool(trimmed, source, config.path);
    // The key must be the one save_row uses for its field; clearing it empties the field at the
    // rebuild that follows.
    w.record().fields[std::string(screen ? "screen-shader-save" : "backdrop-shader-save")].clear();
    if (screen)
        set_screen_shader(w, trimmed, "", std::nullopt, false);
    else
        set_backdrop_shader(w, trimmed, "", std::nullopt);
}

// The name field of Save to Workspace under the picker, with its button and
// the line saying whether it adds or replaces a pool shader.
void save_row(SettingsWindow& w, PageOut& out, panel_api::SectionBuilder& b, bool screen,
              const panel_api::ShaderSaveForm& form) {
    auto* row = b.add(Kind::Custom, "shader-save-to-workspace", strings(kPickerWords));
    // The builder may return no row, so each caller checks the pointer before it fills the row in.
    if (!row) return;
    const std::string field = screen ? "screen-shader-save" : "backdrop-shader-save";
    row->id = field;
    row->description.reset();
    // The typed text lives in the window's record under this key, so it survives rebuilds of the
    // page, which create the row anew.
    row->text = w.record().fields[field];
    row->set_text = [&w, field](const std::string& text) { w.record().fields[field] = text; };
    element(out, row, "field",
            {{QStringLiteral("placeholder"), qt_text(form.name)},
             {QStringLiteral("button"),
              element_button(form.button_id, form.button_id, "icons/plus.svg")}});
    QPointer<SettingsWindow> self(&w);
    out.actions[row->id] = [self, screen, name = form.name](const std::string&) {
        if (self) save_window_shader(*self, screen, name);
    };
    // The hint is added under the same title and words as the field, so a search treats the two
    // alike; the id gets a suffix to keep them apart.
    if (auto* hint = b.add(Kind::Custom, "shader-save-to-workspace", strings(kPickerWords))) {
        hint->id = field + "-hint";
        hint->label = form.hint;
        hint->description.reset();
        note(out, hint, "faint");
    }
}

void picker_row(SettingsWindow& w, PageOut& out, panel_api::SectionBuilder& b,
                const SectionInputs& in) {
    auto* row = b.add(Kind::Custom, "shader-source", strings(kPickerWords));
    if (!row) return;
    // This prefix serves as the row id and the select id, and with "-save" appended it is the key
    // of the name field. save_window_shader spells out the same keys, so they must change
    // together.
    const char* prefix = in.screen ? "screen-shader" : "backdrop-shader";
    row->id = prefix;
    const auto pool = core::shader_pool();
    // For a screen shader that is a bare path this reads the file at each drawing of the page, so
    // an edit made outside shows up in the label at the next one.
    const std::optional<std::string> effective = effective_text(in.config);
    const std::string fallback = i18n::tr(in.screen ? "settings-shader-screen-fallback-name"
                                                    : "settings-shader-backdrop-fallback-name");
    const panel_api::ShaderSourceSection source = panel_api::shader_source_section(
        {prefix, in.config.name, in.config.path, effective,
         panel_api::shader_display_name(fallback, effective.value_or("")),
         w.record().fields[std::string(prefix) + "-save"]},
        pool);
    row->description = source.note;
    QPointer<SettingsWindow> self(&w);
    const bool screen = in.screen;
    // The menu is built when it is asked for, with the pool and the current choice as they were
    // when the row was drawn. Its handlers hold a weak pointer because the window may be gone by
    // the time one runs.
    row->menu = [self, screen, pool, current = source.choice] {
        panel_api::ShaderPickMenu m;
        m.pool = pool;
        m.current = current;
        m.target = self.data();
        m.overlays_only = screen;
        m.on_none = [self, screen] {
            if (!self) return;
            if (screen)
                screen_shader_off(*self);
            else
                set_backdrop_shader(*self, std::nullopt, "", std::nullopt);
        };
        m.on_example = [self, screen](std::size_t i) {
            if (!self) return;
            // The two sides differ in where the index is checked: screen_shader_from_preset tests
            // the range itself, whereas the backdrop is tested here before the array is read.
            if (screen) {
                screen_shader_from_preset(*self, i);
            } else if (i < panel_api::kBuiltinShaderCount) {
                set_backdrop_shader(*self, std::nullopt,
                                    std::string(panel_api::BUILTIN_SHADERS[i].source),
                                    std::nullopt);
            }
        };
        m.on_pool = [self, screen](const std::string& name) {
            if (!self) return;
            if (screen)
                screen_shader_from_pool(*self, name);
            else
                set_backdrop_shader(*self, name, "", std::nullopt);
        };
        m.on_file = [self, screen] {
            // The picker is an optional callback of the window; without one, choosing a file does
            // nothing.
            if (!self || !self->seams().pick_file) return;
            self->seams().pick_file([self, screen](std::optional<fs::path> path) {
                // Tested again because the window may close while the picker is up. An empty path,
                // as from a cancelled pick, changes nothing.
                if (!self || !path) return;
                // The screen shader stores just the path, with empty text, and asks for
                // confirmation. The backdrop reads the file at once and reports a failure as its
                // error.
                if (screen)
                    set_screen_shader(*self, std::nullopt, "", *path, true);
                else
                    load_backdrop_shader_file(*self, *path);
            });
        };
        return panel_api::shader_pick_menu(m);
    };
    // The plain "select" entry comes first, then those of the section's actions that the handler
    // below knows. An action with another id gets no button, so a new one has to be added in both
    // places.
    QVariantList buttons{QVariantMap{{QStringLiteral("id"), QStringLiteral("select")}}};
    for (const auto& a : source.actions)
        if (a.id == "shader-edit-here" || a.id == "shader-reload" ||
            a.id == "shader-edit-as-file" || a.id == "shader-make-private-copy")
            buttons.push_back(element_button(a.id, a.id, a.icon.c_str(), a.enabled));
    element(out, row, "select",
            {{QStringLiteral("selectId"), qt_text(prefix)},
             {QStringLiteral("current"), qt_text(source.picker_label)},
             {QStringLiteral("enabled"), true},
             {QStringLiteral("buttons"), buttons}});
    out.actions[row->id] = [self, screen](const std::string& id) {
        if (!self) return;
        // Read at the click, not taken from the drawing, so an action applies to the record as it
        // is by then.
        const core::PostShaderConfig config =
            screen ? self->record().screen_shader : live_backdrop();
        if (id == "shader-edit-here") {
            if (screen)
                edit_screen_shader(*self);
            else
                edit_backdrop_shader();
        } else if (id == "shader-edit-as-file") {
            eject_window_shader(*self, screen);
        } else if (id == "shader-make-private-copy" && config.name) {
            // The pool entry may have been removed since the page was drawn; then the copy is not
            // made and the setting keeps its name.
            const auto pooled = core::shader_by_name(*config.name);
            if (!pooled) return;
            // The text and path are copied in and the name is dropped, so later edits no longer
            // touch the pool entry. What runs is the same text, so no confirmation is asked.
            if (screen)
                set_screen_shader(*self, std::nullopt, pooled->source, pooled->path, false);
            else
                set_backdrop_shader(*self, std::nullopt, pooled->source, pooled->path);
        } else if (id == "shader-reload") {
            // The screen shader's windows take the setting again on a refresh. The backdrop holds
            // its text in the record, so its file has to be read and applied anew.
            if (screen)
                refresh_screen_later();
            else
                reload_backdrop_shader_file(*self);
        }
    };
    // The form is present only when the section offers saving; otherwise the picker stands without
    // a name field.
    if (source.save) save_row(w, out, b, screen, *source.save);
}

void error_row(PageOut& out, panel_api::SectionBuilder& b, const SectionInputs& in) {
    if (!in.error) return;
    auto* row = b.add(Kind::Custom, "settings-shader-compile-error-title", strings(kErrorWords));
    if (!row) return;
    row->id = in.screen ? "screen-shader-compile-error" : "backdrop-shader-compile-error";
    // Fixed English texts: the note names no message of the catalogue.
    const bool unsupported = panel_api::is_unsupported_shader_error(*in.error);
    const QString title = unsupported ? QStringLiteral("Shaders don't run on this build")
                                      : qt_text(i18n::tr("settings-shader-compile-error-title"));
    const QStringList lines =
        unsupported
            ? QStringList{QStringLiteral(
                  "This build renders through a graphics backend that has no shader pipeline. "
                  "Shaders run on the GPU renderer's render pipelines, so every shader source is "
                  "turned down here, whatever it says.")}
            : QStringList{qt_text(*in.error)};
    element(out, row, "notice",
            {{QStringLiteral("tone"), int(unsupported ? panel_kit::Tone::Warn : panel_kit::Tone::Error)},
             {QStringLiteral("title"), title},
             {QStringLiteral("lines"), lines}});
}

void routing_rows(PageOut& out, panel_api::SectionBuilder& b, const SectionInputs& in,
                  const ShaderPageState& s, const char* title_id,
                  const panel_kit::SettingsSearch& search) {
    // Tested once for the whole block, so the signal routes and the slots are left out together
    // when the search does not match.
    if (!block_shown(search, kRoutingWords, title_id)) return;
    const char* prefix = in.screen ? "screen" : "backdrop";
    if (auto* row = b.add(Kind::Custom, "settings-shader-signals-block", strings(kRoutingWords))) {
        row->id = std::string(prefix) + "-shader-signals";
        // The row carries a pointer to a long-lived editor object, not a copy of its lists.
        // shader_page_state must have created the editors before a page is drawn.
        QVariantMap fields{
            {QStringLiteral("editor"),
             QVariant::fromValue<QObject*>(in.screen ? s.screen_route_editor
                                                     : s.backdrop_route_editor)}};
        if (in.screen && in.no_route)
            fields.insert(QStringLiteral("legacy"),
                          qt_text(i18n::tr("settings-shader-legacy-note")));
        element(out, row, "shader-routes", std::move(fields));
    }
    if (auto* row = b.add(Kind::Custom, "settings-shader-slots-block", strings(kRoutingWords))) {
        row->id = std::string(prefix) + "-shader-slots";
        element(out, row, "shader-slots",
                {{QStringLiteral("editor"),
                  QVariant::fromValue<QObject*>(in.screen ? s.screen_slot_editor
                                                          : s.backdrop_slot_editor)}});
    }
}

void screen_shader_section(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                           PageOut& out, const SectionInputs& in) {
    panel_api::SectionBuilder b(search, "settings-shader-section-overlay", "icons/blend.svg");
    QPointer<SettingsWindow> self(&w);
    panel_api::toggle(b.add(Kind::Toggle, "settings-shader-overlay-enabled",
                            {"shader", "wgsl", "post process", "effect", "crt", "overlay", "screen"}),
                      in.on, [self](bool on) {
                          if (self) set_screen_shader_enabled(*self, on);
                      });
    // With the switch off only the switch itself is shown, so the picker, the flags, the error and
    // the routes need the shader on.
    if (in.on) {
        if (block_shown(search, kPickerWords, "settings-shader-section-overlay"))
            picker_row(w, out, b, in);
        if (in.is_scene && block_shown(search, kSceneWords, "settings-shader-section-overlay"))
            note(out, b.add(Kind::Custom, "settings-shader-scene-covers-window",
                            strings(kSceneWords)),
                 "muted");
        panel_api::toggle(b.add(Kind::Toggle, "settings-shader-screen-all-windows",
                                {"shader", "child windows", "settings", "everywhere"}),
                          in.all_windows, [self](bool on) {
                              if (!self) return;
                              // The window's copy and the stored record are both changed. Writing
                              // only the setting would leave the copy behind until the revision
                              // moves and the mirror is taken again.
                              screen_copy(*self).all_windows = on;
                              // Only this flag is written, so routes and slot values that still
                              // wait for their delayed save are not overwritten with older ones.
                              core::update_settings(
                                  [on](core::Settings& s) { s.post_shader.all_windows = on; });
                              refresh_screen_later();
                          });
        panel_api::toggle(b.add(Kind::Toggle, "settings-shader-screen-run-idle",
                                {"shader", "idle", "pause", "freeze", "mouse"}),
                          in.run_when_idle, [self](bool on) {
                              if (!self) return;
                              screen_copy(*self).run_when_idle = on;
                              core::update_settings(
                                  [on](core::Settings& s) { s.post_shader.run_when_idle = on; });
                              refresh_screen_later();
                          });
        if (block_shown(search, kErrorWords, "settings-shader-section-overlay"))
            error_row(out, b, in);
        routing_rows(out, b, in, shader_page_state(w), "settings-shader-section-overlay", search);
    }
    b.into(out.sections);
}

// The backdrop record with one flag changed, made live and stored.
void flip_backdrop(bool core::PostShaderConfig::*flag, bool on) {
    // Starts from the record in effect, so the other flags, the text and the routes keep their
    // values. With no live record the default one is used.
    core::PostShaderConfig config = live_backdrop();
    config.*flag = on;
    workspace::apply_window_shader(std::move(config));
}

void backdrop_shader_section(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                             PageOut& out, const SectionInputs& in) {
    panel_api::SectionBuilder b(search, "settings-shader-section-backdrop", "icons/layers-2.svg");
    // The toggle captures no window: flip_backdrop works on the live record and needs nothing from
    // the page.
    panel_api::toggle(b.add(Kind::Toggle, "settings-shader-backdrop-enabled",
                            {"shader", "wgsl", "backdrop", "wash", "art", "bokeh"}),
                      in.on, [](bool on) { flip_backdrop(&core::PostShaderConfig::enabled, on); });
    // As in the screen section, the rows below appear only while the shader is on; there is no
    // scene note here.
    if (in.on) {
        if (block_shown(search, kPickerWords, "settings-shader-section-backdrop"))
            picker_row(w, out, b, in);
        panel_api::toggle(b.add(Kind::Toggle, "settings-shader-backdrop-all-windows",
                                {"shader", "child windows", "settings", "everywhere", "backdrop"}),
                          in.all_windows,
                          [](bool on) { flip_backdrop(&core::PostShaderConfig::all_windows, on); });
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-shader-backdrop-run-idle",
                  {"shader", "idle", "pause", "freeze"}),
            in.run_when_idle,
            [](bool on) { flip_backdrop(&core::PostShaderConfig::run_when_idle, on); });
        if (block_shown(search, kErrorWords, "settings-shader-section-backdrop"))
            error_row(out, b, in);
        routing_rows(out, b, in, shader_page_state(w), "settings-shader-section-backdrop", search);
    }
    b.into(out.sections);
}

viz::SlotLabels labels_of(const core::PostShaderConfig& config) {
    // When the shader's text cannot be had, an empty text is parsed, so the editors get the labels
    // of an empty source and not an error.
    return viz::parse_slot_labels(effective_text(config).value_or(""));
}

}  // namespace

core::PostShaderConfig default_backdrop_shader() {
    core::PostShaderConfig config;
    // Every other field keeps the default of the record type. Callers use this in place of a
    // missing live record, both for display and as the base of an edit.
    config.all_windows = true;
    return config;
}

// Creates the page's state on first use and returns the same object afterwards. It stays in the
// window's record, so the editors and the save counters outlast rebuilds of the page. A second
// state would restart the counters and let an outdated timer match.
ShaderPageState& shader_page_state(SettingsWindow& w) {
    auto& held = w.record().shader_page;
    if (held) return *held;
    held = std::make_shared<ShaderPageState>();
    ShaderPageState& s = *held;
    const auto& context = w.context();
    // Must come before the editors, which are all given this host. It is created only when the
    // context has signals.
    if (context.signals)
        s.signals = new panel_api::SignalsHost(context.signals, context.player, &w);
    QPointer<SettingsWindow> self(&w);

    // The editors are given callables, not lists, so each read sees the current routes. The
    // callables test the weak pointer and give an empty list once the window is gone.
    panel_api::SlotRoutesSource screen_routes;
    screen_routes.routes = [self] {
        return self ? self->record().screen_shader.routes : std::vector<core::Route>{};
    };
    // Screen labels come from the shader the workspace published. The backdrop editors parse
    // theirs from the live record's text instead.
    screen_routes.labels = [] { return workspace::published_screen_shader().labels; };
    screen_routes.apply = [self](const panel_api::SlotRouteEdit& edit) {
        // Once the window is gone the edit is not run and no index is returned.
        return self ? edit_screen_routes(*self, edit) : std::nullopt;
    };
    s.screen_route_editor = new panel_api::RouteEditor(QStringLiteral("screen-shader-route"),
                                                       s.signals, std::move(screen_routes), &w);
    panel_api::ShaderSlotsSource screen_slots;
    screen_slots.routes = [self] {
        return self ? self->record().screen_shader.routes : std::vector<core::Route>{};
    };
    screen_slots.manual = [self] {
        return self ? self->record().screen_shader.manual : std::vector<core::SlotValue>{};
    };
    screen_slots.labels = [] { return workspace::published_screen_shader().labels; };
    screen_slots.set_manual = [self](std::size_t slot, float value) {
        if (self) set_screen_slot_value(*self, slot, value);
    };
    s.screen_slot_editor = new panel_api::SlotEditor(s.signals, std::move(screen_slots), &w);

    panel_api::SlotRoutesSource backdrop_routes;
    // The backdrop has no copy in the window, so its lists are read straight from the live record;
    // only changes need the window, for its counter and rebuild.
    backdrop_routes.routes = [] { return live_backdrop().routes; };
    backdrop_routes.labels = [] { return labels_of(live_backdrop()); };
    backdrop_routes.apply = [self](const panel_api::SlotRouteEdit& edit) {
        return self ? edit_backdrop_routes(*self, edit) : std::nullopt;
    };
    s.backdrop_route_editor = new panel_api::RouteEditor(
        QStringLiteral("backdrop-shader-route"), s.signals, std::move(backdrop_routes), &w);
    panel_api::ShaderSlotsSource backdrop_slots;
    backdrop_slots.routes = [] { return live_backdrop().routes; };
    backdrop_slots.manual = [] { return live_backdrop().manual; };
    backdrop_slots.labels = [] { return labels_of(live_backdrop()); };
    backdrop_slots.set_manual = [self](std::size_t slot, float value) {
        if (self) set_backdrop_slot_value(*self, slot, value);
    };
    s.backdrop_slot_editor = new panel_api::SlotEditor(s.signals, std::move(backdrop_slots), &w);
    return s;
}

// Builds both sections from the same row builders: it gathers each shader's values into a
// SectionInputs, draws the section, and refreshes the editors last. The state has to be fetched
// first, since the routing rows hand out its editors.
void shader_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    ShaderPageState& s = shader_page_state(w);
    // The switch as stored; the rest as the window's copy has it.
    const core::PostShaderConfig& screen = w.record().screen_shader;
    const bool screen_on = core::shared_settings()->post_shader.enabled;

    SectionInputs overlay;
    overlay.screen = true;
    overlay.on = screen_on;
    overlay.all_windows = screen.all_windows;
    overlay.run_when_idle = screen.run_when_idle;
    // A text without "// @overlay" covers the window: it came from a bundle
    // or an older setting, as the picker offers overlays only.
    const auto text = effective_text(screen);
    // A missing or blank text is not a scene, so no note about covering the window appears while
    // no shader is chosen.
    overlay.is_scene = text && !i18n::text::trim(*text).empty() &&
                       !panel_api::shader_declares_overlay(*text);
    overlay.error = workspace::screen_shader_error();
    overlay.no_route = screen.routes.empty();
    overlay.config = screen;
    screen_shader_section(w, search, out, overlay);

    SectionInputs backdrop;
    backdrop.screen = false;
    // Taken once and then used for all the flags below, so the section shows one consistent record
    // even though each live_backdrop call makes a new copy.
    backdrop.config = live_backdrop();
    backdrop.on = backdrop.config.enabled;
    backdrop.all_windows = backdrop.config.all_windows;
    backdrop.run_when_idle = backdrop.config.run_when_idle;
    backdrop.error = workspace::backdrop_shader_error();
    backdrop.no_route = backdrop.config.routes.empty();
    backdrop_shader_section(w, search, out, backdrop);

    // The editors read their lists at each drawing of the page.
    for (auto* editor : {s.screen_route_editor, s.backdrop_route_editor}) editor->refresh();
    for (auto* editor : {s.screen_slot_editor, s.backdrop_slot_editor}) editor->refresh();
}

// ---- storing

void set_screen_shader(SettingsWindow& w, std::optional<std::string> name, std::string source,
                       std::optional<fs::path> path, bool ask) {
    // Taken before anything is written, because the confirmation needs the setting from before the
    // change to put back.
    const core::PostShaderConfig previous = core::shared_settings()->post_shader;
    // Brings the copy up to date before three of its fields are replaced, so its flags, routes and
    // slot values are those in effect.
    core::PostShaderConfig& copy = screen_copy(w);
    copy.name = std::move(name);
    copy.source = std::move(source);
    copy.path = std::move(path);
    // Writes name, text and path together and leaves the rest of the stored record alone. Callers
    // fill one of the three or clear them all, except for a private copy, which may carry both
    // text and path.
    core::update_settings([&](core::Settings& s) {
        s.post_shader.name = copy.name;
        s.post_shader.source = copy.source;
        s.post_shader.path = copy.path;
    });
    refresh_screen_and_page(w);
    // While the switch is off a new shader changes nothing on screen, so no confirmation is opened
    // even if the caller asks for one.
    if (ask && previous.enabled) confirm_screen_shader(w, previous);
    w.rebuild();
}

void set_screen_shader_enabled(SettingsWindow& w, bool on) {
    // Read before the switch is stored, so it still holds the old flag. A revert restores that
    // flag as well, and so turns the shader off again if it was off.
    const core::PostShaderConfig previous = core::shared_settings()->post_shader;
    core::update_settings([on](core::Settings& s) { s.post_shader.enabled = on; });
    core::set_window_shader_on(on);
    refresh_screen_and_page(w);
    // Asks only when switching on and only when the setting resolves to a shader source; with no
    // shader to run there is nothing to judge.
    if (on && std::holds_alternative<workspace::ShaderSource>(
                  workspace::resolve_window_shader(previous)))
        confirm_screen_shader(w, previous);
    w.rebuild();
}

void confirm_screen_shader(SettingsWindow& w, core::PostShaderConfig previous) {
    QPointer<SettingsWindow> self(&w);
    // The callback runs from the confirmation's destructor, possibly after the settings window has
    // closed, hence the weak pointer.
    open_shader_confirm(std::move(previous), w.context().now_playing_art, [self] {
        if (!self) return;
        // Whatever waited to be saved is dropped; the page shows the
        // restored shader once the windows took it, which the revert asked
        // for before this runs.
        ShaderPageState& s = shader_page_state(*self);
        // Waiting timers compare the value they started with. If a route save began at 4, this
        // makes the counter 5 and the save is skipped.
        ++s.screen_routes_changes;
        ++s.screen_manual_changes;
        QTimer::singleShot(0, self.data(), [self] {
            if (self) self->rebuild();
        });
    });
}

void set_backdrop_shader(SettingsWindow& w, std::optional<std::string> name, std::string source,
                         std::optional<fs::path> path) {
    // The flags, routes and slot values of the live record are carried over; only the shader
    // itself is replaced. Unlike the screen shader, no confirmation is opened.
    core::PostShaderConfig config = live_backdrop();
    config.name = std::move(name);
    config.source = std::move(source);
    config.path = std::move(path);
    workspace::apply_window_shader(std::move(config));
    w.rebuild();
}

// ---- picks

void screen_shader_off(SettingsWindow& w) {
    // Clears the chosen shader but not the enabled switch, so the section stays open for another
    // pick. Nothing is left to confirm.
    set_screen_shader(w, std::nullopt, "", std::nullopt, false);
}

void screen_shader_from_preset(SettingsWindow& w, std::size_t index) {
    // An index past the built-in examples is ignored; with N of them the last valid one is N - 1.
    if (index >= panel_api::kBuiltinShaderCount) return;
    set_screen_shader(w, std::nullopt, std::string(panel_api::BUILTIN_SHADERS[index].source),
                      std::nullopt, true);
}

void screen_shader_from_pool(SettingsWindow& w, const std::string& name) {
    // Stores the name with empty text, so the pool's text is looked up when the shader is used and
    // later changes to the entry are followed.
    set_screen_shader(w, name, "", std::nullopt, true);
}

// ---- slots and routes

void set_screen_slot_value(SettingsWindow& w, std::size_t slot, float value) {
    // A NaN would be written as null, which no reader takes back.
    if (!is_finite(value) || slot >= viz::kSlotCount) return;
    ShaderPageState& s = shader_page_state(w);
    std::vector<core::SlotValue>& manual = screen_copy(w).manual;
    const auto at = std::uint8_t(slot);
    bool found = false;
    // A slot already listed is changed in place, so it keeps a single entry: with (2, 0.5) in the
    // list, setting slot 2 to 0.8 gives (2, 0.8), while setting slot 5 appends a new pair.
    for (auto& pair : manual)
        if (pair.first == at) {
            pair.second = value;
            found = true;
        }
    if (!found) manual.emplace_back(at, value);
    // The running shader takes the value at once, so a drag is visible while it lasts; only the
    // write to the settings waits.
    workspace::set_screen_shader_manual(manual);
    ++s.screen_manual_changes;
    // The list is copied into the callback, so the save writes the values of this change even if
    // the window's copy is replaced before the timer fires.
    save_later(w, &ShaderPageState::screen_manual_changes, [list = manual] {
        core::update_settings([&](core::Settings& st) { st.post_shader.manual = list; });
    });
    w.rebuild();
}

std::optional<std::size_t> edit_screen_routes(SettingsWindow& w,
                                              const panel_api::SlotRouteEdit& edit) {
    ShaderPageState& s = shader_page_state(w);
    std::vector<core::Route>& routes = screen_copy(w).routes;
    // The edit changes the window's list in place through the reference. Its result is handed back
    // to the route editor unchanged.
    const std::optional<std::size_t> result = edit(routes);
    workspace::set_screen_shader_routes(routes);
    // Routes and slot values have separate counters because each save writes only its own list.
    // With a shared one, moving a slot within 200 ms of a route edit would cancel the save of the
    // route.
    ++s.screen_routes_changes;
    save_later(w, &ShaderPageState::screen_routes_changes, [list = routes] {
        core::update_settings([&](core::Settings& st) { st.post_shader.routes = list; });
    });
    w.rebuild();
    return result;
}

namespace {

// The backdrop record made live now and stored once the burst is over.
void backdrop_changed(SettingsWindow& w, core::PostShaderConfig config) {
    // The new record is set before the layers and windows are refreshed, as the layers are rebuilt
    // from it and would otherwise take the old values.
    core::set_shader_pass_config(config);
    // The backdrop layers take their values from the setting they were built from.
    workspace::refresh_backdrop_shader_layers();
    workspace::refresh_all_windows();
    ShaderPageState& s = shader_page_state(w);
    // One counter covers slot values and routes here, since the delayed save stores the whole
    // record and the latest one contains both kinds of change.
    ++s.backdrop_changes;
    save_later(w, &ShaderPageState::backdrop_changes, [config] {
        core::update_settings([&](core::Settings& st) { st.look.bundle.backdrop_shader = config; });
    });
    w.rebuild();
}

}  // namespace

void set_backdrop_slot_value(SettingsWindow& w, std::size_t slot, float value) {
    // The same limits as for the screen slots: a value that is not finite or a slot out of range
    // changes nothing and starts no save.
    if (!is_finite(value) || slot >= viz::kSlotCount) return;
    core::PostShaderConfig config = live_backdrop();
    viz::set_manual_slot(config.manual, std::uint8_t(slot), value);
    backdrop_changed(w, std::move(config));
}

std::optional<std::size_t> edit_backdrop_routes(SettingsWindow& w,
                                                const panel_api::SlotRouteEdit& edit) {
    core::PostShaderConfig config = live_backdrop();
    // The edit works on a local copy, which becomes live only through backdrop_changed on the next
    // line. Its result is kept aside because the record is moved away.
    const std::optional<std::size_t> result = edit(config.routes);
    backdrop_changed(w, std::move(config));
    return result;
}

// ---- the shader editor

void save_edited_screen_shader(std::optional<fs::path> path, std::string source) {
    // Takes no settings window, as the editor may apply after that window has closed. The callback
    // moves the text and path into the record, so both are used up after it has run.
    core::update_settings([&](core::Settings& s) {
        s.post_shader.source = std::move(source);
        s.post_shader.path = std::move(path);
        // The pool name has to go, or the pool's text would win over the text just edited.
        s.post_shader.name.reset();
    });
    refresh_screen_later();
    workspace::refresh_all_windows();
}

void save_edited_backdrop_shader(std::optional<fs::path> path, std::string source) {
    // Only text, path and name are replaced, so an apply from the editor keeps the switches,
    // routes and slot values that are live at that moment.
    core::PostShaderConfig config = live_backdrop();
    config.source = std::move(source);
    config.path = std::move(path);
    config.name.reset();
    workspace::apply_window_shader(std::move(config));
}

}  // namespace zyv::settings_window
