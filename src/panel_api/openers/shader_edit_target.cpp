/*
 * Builds edit targets by two routes: a panel whose shader has a name is handed on to the pool
 * lookup, and one without gets a target made from its own text. Both fill the same fields, but the
 * pool's apply comes ready-made from its document, while the panel's is written here.
 */
#include "panel_api/openers/shader_edit_target.h"

#include <utility>

#include "panel_api/panel/panel_view.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_files.h"

namespace zyv::panel_api {

std::optional<ShaderEditTarget> pool_shader_copy(const std::string& name) {
    auto doc = pool_shader_edit_target(name);
    if (!doc) return std::nullopt;
    ShaderEditTarget t;
    t.title = doc->title;
    t.source = std::move(doc->text);
    // The path is copied here and again for `file`, so it must not be moved.
    t.origin = panel_shader_from_parts(doc->pool_name, doc->path);
    t.file = doc->path;
    t.key = ShaderEditKey::pool(name);
    t.apply = std::move(doc->apply);
    return t;
}

std::optional<ShaderEditTarget> panel_shader_edit_target(const std::shared_ptr<PanelView>& panel) {
    if (!panel) return std::nullopt;
    // A panel without chrome, or chrome without a shader, starts from the default shader.
    const auto chrome = panel->chrome().value_or(core::PanelChrome{});
    const core::PanelShader shader = chrome.shader.value_or(default_panel_shader());
    if (shader.name) return pool_shader_copy(*shader.name);
    ShaderEditTarget t;
    t.title = panel->panel_title();  // the name its tab shows
    t.source = shader.source;
    t.origin = panel_shader_from_parts(std::nullopt, shader.path);
    t.file = shader.path;
    t.key = ShaderEditKey::of_panel(panel->panel_id());
    const std::weak_ptr<PanelView> weak = panel;
    // Looks the panel up again at each apply.
    t.apply = [weak](const std::string& text) {
        auto live = weak.lock();
        if (!live) return;
        live->update_chrome([&](core::PanelChrome& c) {
            if (!c.shader) c.shader = default_panel_shader();
            c.shader->enabled = true;
            c.shader->source = text;
        });
        // The next frame builds the new text and reports its own result.
        set_panel_shader_error(live->panel_id(), std::nullopt);
    };
    return t;
}

}  // namespace zyv::panel_api
