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
    // An available backdrop with the all-windows flag off shows in a workspace window and not in a
    // settings window; without an element neither flag matters.
    layers.backdrop = backdrop_available && (backdrop_all_windows || workspace_window);
    layers.shader = shader && shader->enabled && (shader->all_windows || workspace_window);
    return layers;
}

std::optional<ShaderSource> prepare_backdrop_shader_layer(panel_api::WindowId) {
    const auto config = core::shader_pass_config();
    // Returns before publishing anything. The caller that refreshes the backdrop surface reads the
    // published error just when the layer is shown, which needs an enabled setting.
    if (!config || !config->enabled) return std::nullopt;
    ShaderResolution resolved = resolve_window_shader(*config);
    if (const auto* error = std::get_if<ShaderError>(&resolved)) {
        set_backdrop_shader_error(error->text);
        return std::nullopt;
    }
    auto* source = std::get_if<ShaderSource>(&resolved);
    // Neither an error nor a text means the setting names nothing to draw, which is a valid state,
    // so an earlier error is cleared too.
    if (!source) {
        set_backdrop_shader_error(std::nullopt);
        return std::nullopt;
    }
    // Resolving merely yields text; this is where a text that does not build is turned away, so a
    // returned source has passed the check.
    if (auto error = panel_api::check_shader_chain(source->text, source->origin)) {
        base::log_warn("zyv::workspace", "backdrop shader: {}", *error);
        set_backdrop_shader_error(*error);
        return std::nullopt;
    }
    // A corrected shader clears the error of an earlier failing one.
    set_backdrop_shader_error(std::nullopt);
    return std::move(*source);
}

}  // namespace zyv::workspace
