// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/shader_mirror.h"

#include <string>
#include <variant>

#include "app/workspace/window_shader.h"
#include "base/utf8.h"
#include "core/store/live_settings.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::settings_window {

// Keeps the settings window's copy of the screen shader in step with the one in effect, and puts a
// file's text into the backdrop shader. The copy follows a revision number, while the backdrop is
// changed by building a full record and applying it.
void refresh_screen_shader_mirror(SettingsWindow& w) {
    auto& r = w.record();
    const std::uint64_t revision = workspace::screen_shader_revision();
    if (revision == r.screen_shader_seen) return;
    // Noted before the check below, so a revision with no shader in effect is not looked at again
    // until the number moves.
    r.screen_shader_seen = revision;
    const auto live = workspace::screen_shader_in_effect();
    if (!live) return;
    core::PostShaderConfig& copy = r.screen_shader;
    // The enabled flag is left out of the copy; the page reads that switch from the stored
    // settings.
    copy.path = live->path;
    copy.source = live->source;
    copy.name = live->name;
    copy.all_windows = live->all_windows;
    copy.run_when_idle = live->run_when_idle;
    copy.routes = live->routes;
    copy.manual = live->manual;
}

void load_backdrop_shader_file(SettingsWindow& w, const std::filesystem::path& path) {
    auto text = workspace::read_shader_text(path);
    // Bad encoding is turned into the same error alternative as a failed read, so one branch
    // reports both.
    if (text.index() == 0 && !base::utf8::is_valid(std::get<0>(text)))
        text = std::variant<std::string, std::string>(std::in_place_index<1>,
                                                      "the file is not UTF-8 text");
    if (text.index() == 1) {
        workspace::set_backdrop_shader_error("reading " + path.string() + ": " + std::get<1>(text));
        w.rebuild();
        return;
    }
    std::string source = std::move(std::get<0>(text));
    panel_api::approve_shader_source(source);
    core::PostShaderConfig config;
    if (auto live = core::shader_pass_config()) {
        config = core::clone_post_shader_config(*live);
    } else {
        // With no live record to clone, loading a file leaves the backdrop switched off.
        config.enabled = false;
        config.all_windows = true;
        config.run_when_idle = false;
    }
    config.source = std::move(source);
    config.path = path;
    // A pool name left here would take precedence over the text just read.
    config.name.reset();
    workspace::apply_window_shader(std::move(config));
    w.rebuild();
}

void reload_backdrop_shader_file(SettingsWindow& w) {
    const auto live = core::shader_pass_config();
    if (!live || !live->path) return;
    load_backdrop_shader_file(w, *live->path);
}

}  // namespace zyv::settings_window
