#pragma once
// What a window draws beneath its content: the backdrop visual and the
// backdrop shader's layer, each only where it applies. The backdrop shader's
// text is checked as its layer appears and drawn by the layer's surface;
// what went wrong is published for the settings' shader page. UI thread.

#include <optional>

#include "app/workspace/window_shader.h"
#include "core/settings/shaders.h"
#include "panel_api/windows/window_id.h"

namespace zyv::workspace {

/// The layers of one window's underlay; neither means no underlay at all.
struct UnderlayLayers {
    bool backdrop = false;
    bool shader = false;
    bool any() const { return backdrop || shader; }
};

/// `backdrop_available`: the backdrop visual has an element for the window
/// (shown in every window with `backdrop_all_windows`, else only in
/// workspace windows). The shader layer needs an enabled setting that
/// applies to all windows or a workspace window.
UnderlayLayers underlay_layers(bool backdrop_available, bool backdrop_all_windows,
                               bool workspace_window,
                               const std::optional<core::PostShaderConfig>& shader);

/// Resolves the live backdrop setting and checks that its text builds,
/// publishing the outcome: the resolution's or the build's error, or none.
/// The text to paint, when there is one.
std::optional<ShaderSource> prepare_backdrop_shader_layer(panel_api::WindowId window);

}  // namespace zyv::workspace
