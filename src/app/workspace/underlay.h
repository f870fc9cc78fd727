#pragma once
// What a window draws beneath its content: the backdrop visual and the
// backdrop shader's layer, each only where it applies. The backdrop shader
// is built once per window as its layer appears; what building it reported
// is published for the settings' shader page. UI thread.

#include <optional>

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

/// Builds the backdrop shader's program for `window` from the live setting
/// and publishes the outcome: the build's error, or none once it built.
/// True when a program is there to paint.
bool prepare_backdrop_shader_layer(panel_api::WindowId window);

}  // namespace zyv::workspace
