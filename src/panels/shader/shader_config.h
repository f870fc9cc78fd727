#pragma once
// The saved configuration of the shader panel (kind "shader"): the panel's
// own WGSL source or the name of a workspace pool shader, the file the
// source is bookmarked to, the routes and hand-set values of its sixteen
// signal slots, and whether it runs and keeps drawing while idle. The
// chrome keys sit beside these; the own keys are those of the shader
// record every panel's chrome can carry, in the same order, with the
// built-in example Plasma as the default source. Pure; any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "panel_api/shaders/builtin_presets.h"

namespace zyv::panels::shader {

struct ShaderConfig {
    core::PanelChrome chrome;
    bool enabled = true;
    std::string source = std::string(panel_api::BUILTIN_SHADERS[0].source);
    std::optional<std::string> name;
    std::optional<std::filesystem::path> path;
    std::vector<core::Route> routes;
    std::vector<core::SlotValue> manual;
    bool run_when_idle = false;
    ZYV_RECORD(ShaderConfig)
};

/// Plasma's source, on, nothing else set.
ShaderConfig shader_config_default();

/// The record's own keys as the shader setting of a panel's chrome, and
/// back (the chrome stays).
core::PanelShader body_shader_of(const ShaderConfig& config);
void set_body_shader(ShaderConfig& config, const core::PanelShader& shader);

}  // namespace zyv::panels::shader
