#pragma once
// What the apply dialog and the settings page show of a package before it
// replaces the whole look: byline, blurb, the window-shader line, the
// plugins it needs that are not running and the shaders this machine has not
// approved; the package as "Without Shaders" applies it; the step that
// re-attaches ejected shader copies after an apply; and the import command's
// continuation. UI thread; nothing here logs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/workspace.h"

namespace zyv::workspaces {

struct WorkspaceDescription {
    std::optional<std::string> byline;
    std::optional<std::string> blurb;
    std::optional<std::string> screen_shader;
    std::optional<std::string> missing_plugins;
    std::string name;
    /// (label, source) of each distinct shader source not approved here, in
    /// the order found.
    std::vector<std::pair<std::string, std::string>> unapproved;
    /// Applying the package would run a shader.
    bool uses_shaders = false;
    bool operator==(const WorkspaceDescription&) const = default;
};

/// Whether a plugin of that id is loaded.
using PluginLoaded = std::function<bool(std::string_view plugin_id)>;

/// The built-in blurb of the name's slug when the locale has one, else the
/// trimmed description when not blank. A stored package named like a
/// built-in one (`builtin` false) shows its own description: it is the one
/// applied, not the built-in package it shadows.
std::optional<std::string> workspace_blurb(std::string_view name, std::string_view description,
                                           bool builtin = true);
/// The line about the window shader, when it is on and resolves.
std::optional<std::string> screen_shader_line(const core::WorkspaceBundle& bundle);
/// "Includes n shaders: a, b", none for an empty pool.
std::optional<std::string> shader_apply_summary(const core::WorkspaceBundle& bundle);

/// The description of `bundle`; `plugin_loaded` defaults to the plugin
/// service's answer.
WorkspaceDescription describe_workspace_package(const core::WorkspaceBundle& bundle,
                                                const PluginLoaded& plugin_loaded = {},
                                                bool builtin = true);
/// The description of the package of that name, or a bare one naming it when
/// none loads.
WorkspaceDescription describe_workspace_by_name(std::string_view name);

/// The package with its window, backdrop and panel shaders switched off; the
/// pools stay, so they can be switched on later.
core::WorkspaceBundle bundle_without_shaders(core::WorkspaceBundle bundle);

/// Gives back the working-copy path of every pool shader without one whose
/// ejected copy (in the shaders folder, under the package's name) holds the
/// same trimmed text. Returns whether a path was set.
bool reattach_ejected_shaders(std::string_view package_name, std::vector<core::NamedShader>& pool,
                              const std::filesystem::path& shaders_folder);
bool reattach_ejected_shaders(std::string_view package_name, std::vector<core::NamedShader>& pool);

/// The import command's continuation with the file picker's answer: the last
/// picked file imported, saved into the packages folder and described for
/// the "Imported" apply dialog. None for a cancelled or failed pick and for a
/// file that is not a package.
std::optional<WorkspaceDescription> continue_import(
    const std::vector<std::filesystem::path>& picked);

}  // namespace zyv::workspaces
