#pragma once
// The sections of a panel's Shader page on the settings row model: the
// approval notice (while the panel's text waits for approval), the shader
// section (the on switch, the source column, the scene note, the compile
// error, idle running), the signal routes and the slots. What they show is
// read from the panel's shader setting into ShaderPageFacts; what a row
// does is the caller's handler. Built anew at every render. UI thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/panel/chrome.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/shaders/pending_notice.h"
#include "panel_api/shaders/shader_source_section.h"

namespace zyv::panel_api {

struct ShaderPageFacts {
    /// The panel has a shader setting and it is on.
    bool shader_on = false;
    /// On, with text, and not declaring itself an overlay: it fills the panel.
    bool is_scene = false;
    /// The stored compile error, read only while the shader is on and active.
    std::optional<std::string> error;
    bool run_when_idle = false;
    /// The effective text when it is not blank and not approved here.
    std::optional<std::string> pending_source;
    std::optional<PendingShaderNotice> pending;
    ShaderSourceSection source;
};

/// The facts of `chrome`'s shader for the panel `panel` (its stored error),
/// with the save form's default and typed names, over the live pool.
ShaderPageFacts shader_page_facts(const core::PanelChrome& chrome, std::uint64_t panel,
                                  const std::string& default_save_name,
                                  const std::string& typed_name);

/// The shader section: rows "panel-surface-shader", "shader-source" (the
/// source column, a custom row whose description is the note), the scene
/// note, the compile error ("shader-panel-compile-error", the error as its
/// description) and "panel-run-when-idle"; none when the search keeps none.
/// The toggles call their handler with the value they showed.
std::optional<SettingSection> surface_shader_section(const panel_kit::SettingsSearch& search,
                                                     const ShaderPageFacts& facts,
                                                     std::function<void(bool shown)> flip_shader,
                                                     std::function<void(bool shown)> flip_idle);

/// A section around one element the page builds, found by its fixed words.
enum class SingleRow { approval, slots, signals };
std::optional<SettingSection> single_row_section(const panel_kit::SettingsSearch& search,
                                                 SingleRow which);

/// The page: approval (while pending), shader, signals, slots.
std::vector<SettingSection> shader_page_sections(const panel_kit::SettingsSearch& search,
                                                 const ShaderPageFacts& facts,
                                                 std::function<void(bool shown)> flip_shader,
                                                 std::function<void(bool shown)> flip_idle);

}  // namespace zyv::panel_api
