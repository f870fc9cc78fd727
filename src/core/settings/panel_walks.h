#pragma once
// Walks over raw panel JSON (a layout's dump, a preset's panel): the shader
// references and plugin owners that matter to a workspace bundle. Every walk
// visits objects and arrays at any depth, an object's own members before its
// values, arrays in element order; members of the wrong type are passed over.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"

namespace zyv::core {

/// The member exists, is a text, and is not empty after trimming white space.
bool has_text(const Json& object, std::string_view key);

/// Removes `path` from every `shader` object and every shader panel's
/// configuration.
void strip_panel_shader_paths(Json& value);

/// Whether any panel uses a shader: an enabled `shader` object naming a pool
/// entry or holding a source, or a shader panel that is not empty.
bool panels_use_shaders(const Json& value);

/// Sets `enabled` false in every `shader` object and shader panel configuration.
void disable_panel_shaders(Json& value);

/// Every shader source text, in visiting order.
std::vector<std::string> panel_shader_sources(const Json& value);

/// Makes every `shader` object and shader panel configuration that names a
/// pool entry inline: `source` becomes `source_of(name)` (empty text for a
/// name the pool lacks), `name` and `path` go.
void inline_pool_shaders(Json& value,
                         const std::function<std::string(std::string_view name)>& source_of);

/// Adds the id after "plugin:" of every `owner` that names a plugin.
void plugin_owner_ids(const Json& value, std::set<std::string>& ids);

}  // namespace zyv::core
