/*
 * Finds and edits shader references and plugin owners in raw panel JSON. Two recursive walks carry
 * the work: `walk` reads and can stop early, `walk_mut` edits and runs to the end. Each public
 * walk passes in a visitor, and the shader visitors use shader_object and shader_panel_config to
 * pick the one or two holders an object may have.
 */
#include "core/settings/panel_walks.h"

#include <functional>

#include "base/white_space.h"

namespace zyv::core {

namespace {

// The configuration of a shader panel (`info` → `panel`), or null.
const Json* shader_panel_config(const Json& object) {
    // A `panel_name` of another type compares unequal to the text, so it needs no type test of its
    // own.
    auto name = object.find("panel_name");
    if (name == object.end() || *name != "shader") return nullptr;
    auto info = object.find("info");
    if (info == object.end() || !info->is_object()) return nullptr;
    auto panel = info->find("panel");
    if (panel == info->end() || !panel->is_object()) return nullptr;
    return &*panel;
}

// Casting const away is allowed because the object came in as mutable; this way the lookup rule
// exists once.
Json* shader_panel_config(Json& object) {
    return const_cast<Json*>(shader_panel_config(static_cast<const Json&>(object)));
}

Json* shader_object(Json& object) {
    auto it = object.find("shader");
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

const Json* shader_object(const Json& object) {
    auto it = object.find("shader");
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

// Pre-order walk over every object; `visit` returning true stops the walk.
bool walk(const Json& value, const std::function<bool(const Json&)>& visit) {
    if (value.is_array()) {
        for (const auto& e : value) {
            if (walk(e, visit)) return true;
        }
        return false;
    }
    if (!value.is_object()) return false;
    // A true result passes up through every level of the recursion, so no sibling or parent is
    // visited after it.
    if (visit(value)) return true;
    for (const auto& [key, child] : value.items()) {
        if (walk(child, visit)) return true;
    }
    return false;
}

void walk_mut(Json& value, const std::function<void(Json&)>& visit) {
    if (value.is_array()) {
        for (auto& e : value) walk_mut(e, visit);
        return;
    }
    if (!value.is_object()) return;
    // The visitor runs before the iteration over the members begins, so it may add or erase
    // members of this object without invalidating iterators. Members it adds are walked too.
    visit(value);
    for (auto& [key, child] : value.items()) walk_mut(child, visit);
}

// Just an explicit boolean false is off; a missing `enabled`, a null or a 0 counts as on.
bool is_off(const Json& object) {
    auto it = object.find("enabled");
    return it != object.end() && it->is_boolean() && !it->get<bool>();
}

}  // namespace

bool has_text(const Json& object, std::string_view key) {
    if (!object.is_object()) return false;
    auto it = object.find(std::string(key));
    if (it == object.end() || !it->is_string()) return false;
    return !base::is_blank(it->get_ref<const std::string&>());
}

void strip_panel_shader_paths(Json& value) {
    walk_mut(value, [](Json& object) {
        if (Json* shader = shader_object(object)) shader->erase("path");
        if (Json* config = shader_panel_config(object)) config->erase("path");
    });
}

bool panels_use_shaders(const Json& value) {
    return walk(value, [](const Json& object) {
        if (const Json* shader = shader_object(object)) {
            if (!is_off(*shader) && (has_text(*shader, "name") || has_text(*shader, "source")))
                return true;
        }
        auto name = object.find("panel_name");
        if (name != object.end() && *name == "shader") {
            const Json* config = shader_panel_config(object);
            // A shader panel with no configuration object counts as using a shader.
            if (!config) return true;
            // Empty takes a `source` key without text and no name: {"source": ""} is empty, while
            // {} is not and counts as use.
            bool empty = !has_text(*config, "name") && config->contains("source") &&
                         !has_text(*config, "source");
            if (!empty && !is_off(*config)) return true;
        }
        return false;
    });
}

void disable_panel_shaders(Json& value) {
    walk_mut(value, [](Json& object) {
        // operator[] adds `enabled` where it is missing, which matters because a holder without it
        // counts as on.
        if (Json* shader = shader_object(object)) (*shader)["enabled"] = false;
        if (Json* config = shader_panel_config(object)) (*config)["enabled"] = false;
    });
}

std::vector<std::string> panel_shader_sources(const Json& value) {
    std::vector<std::string> out;
    walk(value, [&](const Json& object) {
        for (const Json* holder : {shader_object(object), shader_panel_config(object)}) {
            if (!holder) continue;
            auto source = holder->find("source");
            // The type is the sole test, so blank sources are listed as well.
            if (source != holder->end() && source->is_string())
                out.push_back(source->get<std::string>());
        }
        return false;
    });
    return out;
}

void inline_pool_shaders(Json& value,
                         const std::function<std::string(std::string_view name)>& source_of) {
    walk_mut(value, [&](Json& object) {
        for (Json* holder : {shader_object(object), shader_panel_config(object)}) {
            // has_text also proves that `name` is a string, so the get below cannot throw.
            if (!holder || !has_text(*holder, "name")) continue;
            (*holder)["source"] = source_of((*holder)["name"].get<std::string>());
            holder->erase("name");
            holder->erase("path");
        }
    });
}

void plugin_owner_ids(const Json& value, std::set<std::string>& ids) {
    constexpr std::string_view kPrefix = "plugin:";
    walk(value, [&](const Json& object) {
        auto owner = object.find("owner");
        if (owner != object.end() && owner->is_string()) {
            const std::string& text = owner->get_ref<const std::string&>();
            // Strictly longer, so a bare "plugin:" adds no empty id; "plugin:abc" adds "abc".
            if (text.size() > kPrefix.size() && text.starts_with(kPrefix))
                ids.insert(text.substr(kPrefix.size()));
        }
        return false;
    });
}

}  // namespace zyv::core
