// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include "app/workspace/underlay.h"

#include "app/workspace/window_shader.h"
#include "base/log.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::workspace {

UnderlayLayers underlay_layers(bool backdrop_available, bool backdrop_all_windows,
                               bool workspace_window,
                               const std::optional<core::PostShaderConfig>& shader) {
    UnderlayLayers layers;
    layers.backdrop = backdrop_available && (backdrop_all_windows || workspace_window);
    layers.shader = shader && shader->enabled && (shader->all_windows || workspace_window);
    return layers;
}

bool prepare_backdrop_shader_layer(panel_api::WindowId window) {
    const auto config = core::shader_pass_config();
    if (!config || !config->enabled) return false;
    const ShaderResolution resolved = resolve_window_shader(*config);
    if (const auto* error = std::get_if<ShaderError>(&resolved)) {
        set_backdrop_shader_error(error->text);
        return false;
    }
    const auto* source = std::get_if<ShaderSource>(&resolved);
    if (!source) {
        set_backdrop_shader_error(std::nullopt);
        return false;
    }
    auto built =
        panel_api::build_shader_program(window, source->text, source->origin, std::nullopt);
    if (!built) {
        base::log_warn("zyv::workspace", "backdrop shader: {}", built.error().message);
        set_backdrop_shader_error(built.error().message);
        return false;
    }
    // The build only reports: no layer draws the program, so it is let go.
    panel_api::release_shader_program(window, *built);
    // A corrected shader clears the error of an earlier failing one.
    set_backdrop_shader_error(std::nullopt);
    return true;
}

}  // namespace zyv::workspace
