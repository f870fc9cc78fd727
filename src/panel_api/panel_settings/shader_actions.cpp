/*
 * Turns each click on the Shader page into one edit of the panel's PanelShader. The handlers check
 * their input, then pass a lambda to change_shader_setting, which locks the panel, applies the
 * edit and asks for the redraws. Between them they keep one rule: a setting either names a pool
 * entry or carries its own source, so a handler that sets one clears the other. Text read from a
 * file is approved before it is stored.
 */
#include "panel_api/panel_settings/shader_actions.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/result.h"
#include "base/utf8.h"
#include "core/store/live_settings.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_files.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {

namespace {

constexpr std::chrono::milliseconds kShaderRedrawDelay{150};

// Returns a copy, so what a caller read from it stays valid after the setting changes or the panel
// is released.
std::optional<core::PanelShader> shader_of(const EditedPanel& panel) {
    return panel.chrome().shader;
}

base::Result<std::string> read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec(errno, std::generic_category());
        return base::fail(ec.message());
    }
    std::ostringstream out;
    // An empty file inserts nothing here and comes back as an empty string, not as an error.
    out << in.rdbuf();
    if (in.bad()) return base::fail("read failed");
    std::string text = out.str();
    if (!base::utf8::is_valid(text)) return base::fail("not UTF-8 text");
    return text;
}

}  // namespace

void change_shader_setting(PanelSettingsWindow& w, PanelSettingsHost& host,
                           const std::function<void(core::PanelShader&)>& change) {
    // The locked pointer keeps the panel alive until the last redraw request below.
    auto panel = w.panel.lock();
    if (!panel) return;
    panel->clear_shader_error();
    panel->update_chrome([&](core::PanelChrome& chrome) {
        // The default is put in place before the callback runs, so the callback can take a real
        // PanelShader for granted. Even picking no shader on a panel without a setting therefore
        // leaves one stored.
        if (!chrome.shader) chrome.shader = default_panel_shader();
        change(*chrome.shader);
    });
    panel->redraw();
    host.redraw();
    host.redraw_after(kShaderRedrawDelay);
}

// The enabled flag and the other fields stay as they were; only what identifies a shader goes.
void pick_no_shader(PanelSettingsWindow& w, PanelSettingsHost& host) {
    change_shader_setting(w, host, [](core::PanelShader& s) {
        s.name.reset();
        s.source.clear();
        s.path.reset();
    });
}

void pick_example(PanelSettingsWindow& w, std::size_t index, PanelSettingsHost& host) {
    if (index >= EXAMPLE_SHADERS.size()) return;
    const std::string source(EXAMPLE_SHADERS[index].source);
    change_shader_setting(w, host, [&](core::PanelShader& s) {
        s.source = source;
        s.name.reset();
        s.path.reset();
        s.enabled = true;
    });
}

void pick_pool(PanelSettingsWindow& w, const std::string& name, PanelSettingsHost& host) {
    change_shader_setting(w, host, [&](core::PanelShader& s) {
        s.name = name;
        s.source.clear();
        s.path.reset();
        s.enabled = true;
    });
}

void copy_pool_shader(PanelSettingsWindow& w, PanelSettingsHost& host) {
    auto panel = w.panel.lock();
    if (!panel) return;
    const auto shader = shader_of(*panel);
    if (!shader || !shader->name) return;
    const auto entry = core::shader_by_name(*shader->name);
    if (!entry) return;
    // A shader panel takes the copy as it takes any text of its own: read,
    // running, and still following the file the pool entry came from.
    const bool body = panel->shader_is_body();
    // Approval comes before the change, since the change asks for a redraw and the page would show
    // the text as pending if it were still unapproved.
    if (body) approve_shader_source(entry->source);
    change_shader_setting(w, host, [&](core::PanelShader& s) {
        s.source = entry->source;
        s.name.reset();
        // A copy outside a shader panel has no path, so a later reload finds nothing to read and
        // returns.
        s.path = body ? entry->path : std::nullopt;
        if (body) s.enabled = true;
    });
}

void read_shader_file(PanelSettingsWindow& w, const std::filesystem::path& path,
                      PanelSettingsHost& host) {
    auto text = read_text(path);
    if (!text) {
        if (auto panel = w.panel.lock())
            panel->set_shader_error("reading " + path.string() + ": " + text.error().message);
        host.redraw();
        return;
    }
    // Tested before the approval, so a panel closed in the meantime does not leave behind an
    // approved text that it never took.
    if (w.panel.expired()) return;
    approve_shader_source(*text);
    change_shader_setting(w, host, [&](core::PanelShader& s) {
        s.source = *text;
        s.name.reset();
        s.path = path;
        s.enabled = true;
    });
}

void reload_shader_file(PanelSettingsWindow& w, PanelSettingsHost& host) {
    auto panel = w.panel.lock();
    if (!panel) return;
    const auto shader = shader_of(*panel);
    if (!shader || !shader->path) return;
    const std::filesystem::path path = *shader->path;
    // read_shader_file locks the panel itself; dropping this reference first means the file read
    // does not hold the panel open.
    panel.reset();
    read_shader_file(w, path, host);
}

void save_shader_in_pool(PanelSettingsWindow& w, const std::string& name, PanelSettingsHost& host) {
    auto panel = w.panel.lock();
    if (!panel) return;
    const auto shader = shader_of(*panel);
    if (!shader) return;
    const std::string trimmed(i18n::text::trim(name));
    // Trimming only tests the source, which is saved with its blanks, while the name is saved
    // trimmed: "  glow " becomes "glow".
    if (trimmed.empty() || i18n::text::trim(shader->source).empty()) return;
    // The entry is written before the panel names it, so the redraw that follows can already look
    // the name up.
    save_shader_to_pool(trimmed, shader->source, shader->path);
    change_shader_setting(w, host, [&](core::PanelShader& s) {
        s.name = trimmed;
        s.source.clear();
        s.path.reset();
    });
}

}  // namespace zyv::panel_api
