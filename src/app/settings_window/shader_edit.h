#pragma once
// The shader editor's two targets of the settings window's Shader page: the
// screen shader (the settings' post shader) and the backdrop shader (the
// workspace's shader pass). Each edits the pool shader its record names, or
// its own text (else its file's) bound to its file; an apply stores the
// text and file with no pool name and keeps every switch, route and value.
// The editor opens with the panel context of the main window in front;
// with no main window open, nothing opens. UI thread.

#include <optional>

#include "app/settings_window/settings_window.h"
#include "core/settings/shaders.h"
#include "panel_api/openers/shader_edit_target.h"

namespace zyv::settings_window {

/// The target of a screen (`screen` true) or backdrop shader record; none
/// when it names a pool shader the pool lacks.
std::optional<panel_api::ShaderEditTarget> window_shader_edit_target(
    const core::PostShaderConfig& config, bool screen);

/// The section's Edit for the screen shader, its copy brought up to date.
void edit_screen_shader(SettingsWindow& w);
void edit_backdrop_shader();

}  // namespace zyv::settings_window
