// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/shader_edit.h"

#include <string>
#include <utility>
#include <variant>

#include "app/settings_window/shader_mirror.h"
#include "app/settings_window/shader_page.h"
#include "app/shader_editor/shader_editor.h"
#include "app/startup/main_window.h"
#include "app/workspace/window_shader.h"
#include "app/workspace/workspace.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::settings_window {

// Turns a shader record into a target for the shader editor and opens that editor with the main
// window's context. A pool name wins, then the record's own text, then the text of its file. The
// target carries an apply callback, and that callback leads to the save functions of the Shader
// page.
std::optional<panel_api::ShaderEditTarget> window_shader_edit_target(
    const core::PostShaderConfig& config, bool screen) {
    if (config.name) return panel_api::pool_shader_copy(*config.name);
    panel_api::ShaderEditTarget t;
    t.title = i18n::tr(screen ? "shader-editor-target-screen" : "shader-editor-target-backdrop");
    // Text of nothing but whitespace counts as none, so such a record still falls through to its
    // file.
    if (!i18n::text::trim(config.source).empty()) {
        t.source = config.source;
    } else if (config.path) {
        // An unreadable file starts the editor empty; the page shows why.
        auto read = workspace::read_shader_text(*config.path);
        if (read.index() == 0) t.source = std::move(std::get<0>(read));
    }
    t.origin = panel_api::panel_shader_from_parts(std::nullopt, config.path);
    t.file = config.path;
    t.key.kind =
        screen ? panel_api::ShaderEditKey::Kind::Screen : panel_api::ShaderEditKey::Kind::Backdrop;
    const auto path = config.path;
    // The path is copied into the callback, so an apply stores the file the editor was opened on
    // even if the setting names another by then.
    t.apply = [path, screen](const std::string& text) {
        if (screen)
            save_edited_screen_shader(path, text);
        else
            save_edited_backdrop_shader(path, text);
    };
    return t;
}

namespace {

void open_for_main_window(std::optional<panel_api::ShaderEditTarget> target) {
    if (!target) return;
    QQuickWindow* main = startup::find_open_window();
    const workspace::Workspace* ws = main ? workspace::workspace_of(main) : nullptr;
    if (!ws) return;
    shader_editor::open_shader_editor(ws->context(), std::move(*target));
}

}  // namespace

void edit_screen_shader(SettingsWindow& w) {
    refresh_screen_shader_mirror(w);
    // The target is built from the window's copy, so the refresh has to come first or the editor
    // could start with outdated text.
    open_for_main_window(window_shader_edit_target(w.record().screen_shader, true));
}

void edit_backdrop_shader() {
    open_for_main_window(window_shader_edit_target(
        core::shader_pass_config().value_or(default_backdrop_shader()), false));
}

}  // namespace zyv::settings_window
