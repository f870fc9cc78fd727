#pragma once
// What a shader chooser shows about where a shader's text lives: the pick
// field's label, the note on the origin, the actions that fit it (edit,
// reload, write out as a file, make a private copy) and, for text not yet
// in the workspace's pool, the form that saves it there. One model for a
// panel's shader page and the settings window's screen and backdrop
// shaders; the caller attaches its own handlers by action id. Pure: the
// pool is handed in. UI thread (looks texts up).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/shaders.h"
#include "panel_api/shaders/shader_pick.h"

namespace zyv::panel_api {

struct ShaderSourceInputs {
    std::string prefix;  // "panel-shader", "screen-shader", "backdrop-shader"
    std::optional<std::string> name;
    std::optional<std::filesystem::path> path;
    std::optional<std::string> effective_source;
    std::string default_save_name;
    /// The save form's field as typed.
    std::string typed_name;
};

struct ShaderSourceAction {
    std::string id;  // its message id
    std::string icon;
    bool enabled = true;
    friend bool operator==(const ShaderSourceAction&, const ShaderSourceAction&) = default;
};

struct ShaderSaveForm {
    std::string name;  // the field trimmed, else the default save name
    bool taken = false;
    std::string hint;
    std::string button_id;
};

struct ShaderSourceSection {
    ShaderChoice choice;
    std::string picker_id;
    std::string picker_label;
    bool picker_muted = false;
    std::string note;
    std::vector<ShaderSourceAction> actions;  // empty for no shader
    std::optional<ShaderSaveForm> save;
};

ShaderSourceSection shader_source_section(const ShaderSourceInputs& inputs,
                                          const std::vector<core::NamedShader>& pool);

}  // namespace zyv::panel_api
