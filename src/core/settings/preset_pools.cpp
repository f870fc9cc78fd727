/*
 * Answers look-ups on the pools inside Settings, edits a preset list, and makes panels
 * self-contained by putting shader source in place of shader names. The finders return copies, so
 * changing a result never changes the pool. The inlining path runs from
 * preset_with_inlined_shaders, which copies, through the recursive inline_shader_refs to
 * inline_shader_source, which rewrites one object.
 */
#include "core/settings/preset_pools.h"

namespace zyv::core {

namespace {

std::optional<PanelPreset> first_named(const std::vector<PanelPreset>& pool,
                                       std::string_view name) {
    for (const auto& p : pool) {
        if (p.name == name) return p;
    }
    return std::nullopt;
}

}  // namespace

std::optional<NamedLayout> find_layout(const Settings& settings, std::string_view name) {
    for (const auto& l : settings.look.bundle.layouts) {
        if (l.name == name) return l;
    }
    return std::nullopt;
}

std::optional<PanelPreset> find_panel_preset(const Settings& settings, bool global,
                                             std::string_view name) {
    return first_named(global ? settings.presets.panel_presets : settings.look.bundle.panel_presets,
                       name);
}

std::vector<PanelPreset> workspace_panel_presets(const Settings& settings) {
    return settings.look.bundle.panel_presets;
}

std::vector<PanelPreset> global_panel_presets(const Settings& settings) {
    return settings.presets.panel_presets;
}

// Touches only the first match, the same entry first_named returns, so a look-up in this list sees
// the new panel. A later duplicate stays as it was, and a replaced preset keeps its position.
void upsert_panel_preset(std::vector<PanelPreset>& presets, std::string_view name, Json panel) {
    for (auto& p : presets) {
        if (p.name == name) {
            p.panel = std::move(panel);
            return;
        }
    }
    presets.push_back(PanelPreset{std::string(name), std::move(panel)});
}

void inline_shader_source(Json& object, const std::vector<NamedShader>& shaders) {
    if (!object.is_object()) return;
    auto it = object.find("name");
    // An object without a string "name" is left untouched. This also makes repeated walks
    // harmless, because a rewritten object no longer has that key.
    if (it == object.end() || !it->is_string()) return;
    std::string source;
    // Refers to the string inside `object`, so the search must finish before "name" is erased
    // below; after that both `name` and `it` dangle.
    const std::string& name = it->get_ref<const std::string&>();
    for (const auto& s : shaders) {
        if (s.name == name) {
            source = s.source;
            break;
        }
    }
    object.erase("name");
    object.erase("path");
    object["source"] = std::move(source);
}

void inline_shader_refs(Json& value, const std::vector<NamedShader>& shaders) {
    if (value.is_array()) {
        for (auto& element : value) inline_shader_refs(element, shaders);
        return;
    }
    if (!value.is_object()) return;
    if (auto it = value.find("shader"); it != value.end() && it->is_object())
        inline_shader_source(*it, shaders);
    auto kind = value.find("panel_name");
    auto info = value.find("info");
    // A shader panel keeps its configuration one level deeper:
    // {"panel_name":"shader","info":{"panel":{"name":"glow","path":"p"}}} ends with info.panel
    // holding just "source".
    if (kind != value.end() && *kind == "shader" && info != value.end() && info->is_object()) {
        if (auto panel = info->find("panel"); panel != info->end() && panel->is_object()) {
            inline_shader_source(*panel, shaders);
        }
    }
    // Descends into the objects rewritten above as well; they have lost "name", so nothing is
    // replaced twice.
    for (auto& [key, child] : value.items()) inline_shader_refs(child, shaders);
}

PanelPreset preset_with_inlined_shaders(const PanelPreset& preset,
                                        const std::vector<NamedShader>& shaders) {
    PanelPreset copy = preset;
    inline_shader_refs(copy.panel, shaders);
    return copy;
}

}  // namespace zyv::core
