#pragma once
// Look-ups and edits on the pools of named layouts and panel presets: the
// workspace's layouts and presets (in the live bundle) and the global presets
// (presets.json). Names compare as exact bytes; the first match wins.

#include <optional>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"

namespace zyv::core {

/// A copy of the first named layout of the live workspace called `name`.
std::optional<NamedLayout> find_layout(const Settings& settings, std::string_view name);
/// A copy of the first preset called `name` of the global pool (`global`) or
/// of the workspace pool.
std::optional<PanelPreset> find_panel_preset(const Settings& settings, bool global,
                                             std::string_view name);
std::vector<PanelPreset> workspace_panel_presets(const Settings& settings);
std::vector<PanelPreset> global_panel_presets(const Settings& settings);

/// Replaces the panel of the first preset called `name` in place, or appends
/// a new preset at the end.
void upsert_panel_preset(std::vector<PanelPreset>& presets, std::string_view name, Json panel);

/// Replaces, anywhere in a dump, every reference to a pool shader by the
/// shader's source: each panel's `shader` object and each shader panel's own
/// configuration lose "name" and "path" and get "source" (empty when the pool
/// has no such shader). A rewritten value is left alone by a second walk.
void inline_shader_refs(Json& value, const std::vector<NamedShader>& shaders);
/// The same for one shader object.
void inline_shader_source(Json& object, const std::vector<NamedShader>& shaders);
/// A copy of `preset` whose panel went through inline_shader_refs.
PanelPreset preset_with_inlined_shaders(const PanelPreset& preset,
                                        const std::vector<NamedShader>& shaders);

}  // namespace zyv::core
