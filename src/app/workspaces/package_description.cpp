// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspaces/package_description.h"

#include <set>

#include "app/workspaces/package_file.h"
#include "app/workspaces/package_store.h"
#include "base/atomic_file.h"
#include "core/settings/panel_walks.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/shader_program.h"
#include "services/plugins/registry.h"

namespace zyv::workspaces {

namespace {

// The glue goes in only once the output holds text, so {"a", "b"} with ", " gives "a, b", a single
// part stands alone, and an empty part at the front leaves no stray glue.
std::string join(const std::vector<std::string>& parts, std::string_view glue) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += glue;
        out += part;
    }
    return out;
}

// Linear search in pool order, so the first of two entries with the same name wins. The pointer
// refers into `bundle.shaders` and is good only while that vector is alive and unchanged; null
// means the pool has no such name.
const core::NamedShader* pool_entry(const core::WorkspaceBundle& bundle, std::string_view name) {
    for (const auto& shader : bundle.shaders)
        if (shader.name == name) return &shader;
    return nullptr;
}

// What a window or backdrop shader runs: its pool entry when it names one
// (nothing for a name the pool lacks), else its inline source.
std::string window_shader_source(const core::WorkspaceBundle& bundle,
                                 const core::PostShaderConfig& shader) {
    // A name takes precedence over the inline source: once it is set, `source` is ignored, even
    // when the pool lacks the name.
    if (!shader.name) return shader.source;
    const core::NamedShader* entry = pool_entry(bundle, *shader.name);
    return entry ? entry->source : std::string();
}

}  // namespace

std::optional<std::string> workspace_blurb(std::string_view name, std::string_view description,
                                           bool builtin) {
    // A built-in name without a message in the locale falls through to the package's own
    // description.
    if (builtin)
        if (auto shipped = i18n::try_tr("workspace-shipped-" + workspace_slug(name) + "-blurb"))
            return shipped;
    if (is_blank(description)) return std::nullopt;
    return std::string(i18n::text::trim(description));
}

std::optional<std::string> screen_shader_line(const core::WorkspaceBundle& bundle) {
    const auto& post = bundle.post_shader;
    if (!post || !post->enabled) return std::nullopt;
    if (!post->name) {
        if (is_blank(post->source)) return std::nullopt;
        return i18n::tr("workspace-apply-screen-shader-plain");
    }
    // A name the pool lacks yields no line, so `describe_workspace_package` does not count it as a
    // running shader either.
    if (!pool_entry(bundle, *post->name)) return std::nullopt;
    return i18n::tr("workspace-apply-screen-shader-named", {{"name", *post->name}});
}

// Counts the whole pool, whether or not a window, backdrop or panel uses the entry.
std::optional<std::string> shader_apply_summary(const core::WorkspaceBundle& bundle) {
    if (bundle.shaders.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& shader : bundle.shaders) names.push_back(shader.name);
    return i18n::tr("workspace-apply-shader-count",
                    {{"count", static_cast<double>(names.size())}, {"names", join(names, ", ")}});
}

WorkspaceDescription describe_workspace_package(const core::WorkspaceBundle& bundle,
                                                const PluginLoaded& plugin_loaded, bool builtin) {
    WorkspaceDescription d;
    std::vector<std::string> byline;
    if (!is_blank(bundle.meta.author))
        byline.push_back(i18n::tr("workspace-byline-author",
                                  {{"author", std::string(i18n::text::trim(bundle.meta.author))}}));
    if (!is_blank(bundle.meta.version))
        byline.push_back(
            i18n::tr("workspace-byline-version",
                     {{"version", std::string(i18n::text::trim(bundle.meta.version))}}));
    // With both parts the byline reads author, then version; with one, the glue is not used; with
    // neither, the field stays unset.
    if (!byline.empty()) d.byline = join(byline, ", ");
    d.name = bundle.name;
    d.blurb = workspace_blurb(bundle.name, bundle.meta.description, builtin);
    d.screen_shader = screen_shader_line(bundle);

    // Every place a shader source can sit, pool first. The order matters because the loop below
    // keeps the first label it meets for a source, so a pool name wins over the blank label of a
    // panel holding the same text.
    std::vector<std::pair<std::string, std::string>> candidates;
    for (const auto& shader : bundle.shaders) candidates.emplace_back(shader.name, shader.source);
    // The `enabled` flags are not consulted here: a window or backdrop shader that is switched off
    // is still a candidate for the unapproved list.
    for (const auto* window : {&bundle.post_shader, &bundle.backdrop_shader})
        if (*window)
            candidates.emplace_back((*window)->name.value_or(""),
                                    window_shader_source(bundle, **window));
    for (const auto& layout : bundle.layouts)
        for (auto& source : core::panel_shader_sources(layout.dump))
            candidates.emplace_back("", std::move(source));
    for (const auto& preset : bundle.panel_presets)
        for (auto& source : core::panel_shader_sources(preset.panel))
            candidates.emplace_back("", std::move(source));
    // Digests already listed. If the pool holds "glow" and the window shader names it, both
    // candidates have the same digest and only the first is listed, under "glow".
    std::set<std::string> listed;
    for (auto& [label, source] : candidates) {
        if (panel_api::shader_source_approved(source)) continue;
        std::string digest = panel_api::shader_source_digest(source);
        if (!listed.insert(digest).second) continue;
        // A source without a name is labelled with the first eight characters of its digest, which
        // gives the user something to tell it by.
        d.unapproved.emplace_back(is_blank(label) ? digest.substr(0, 8) : label, source);
    }

    // The tests run from window to backdrop to panels and stop at the first that would run. Pool
    // entries alone do not count: a package with three pool shaders and nothing switched on leaves
    // `uses_shaders` false, though `unapproved` may still list them.
    if (d.screen_shader) {
        d.uses_shaders = true;
    } else if (const auto& back = bundle.backdrop_shader;
               back && back->enabled &&
               (back->name ? pool_entry(bundle, *back->name) != nullptr
                           : !is_blank(back->source))) {
        d.uses_shaders = true;
    } else {
        // The `||` skips the panel walk once a hit is found, and keeps a later layout without
        // shaders from clearing the flag.
        for (const auto& layout : bundle.layouts)
            d.uses_shaders = d.uses_shaders || core::panels_use_shaders(layout.dump);
        for (const auto& preset : bundle.panel_presets)
            d.uses_shaders = d.uses_shaders || core::panels_use_shaders(preset.panel);
    }

    std::vector<std::string> missing;
    for (const auto& id : bundle.requires_) {
        // An empty `plugin_loaded` has no target and must not be called, so the plugin service
        // answers instead.
        const bool loaded =
            plugin_loaded ? plugin_loaded(id) : services::plugins::plugin_loaded(id);
        if (!loaded) missing.push_back(id);
    }
    if (!missing.empty())
        d.missing_plugins = i18n::tr(
            "workspace-requires-missing",
            {{"count", static_cast<double>(missing.size())}, {"plugins", join(missing, ", ")}});
    return d;
}

WorkspaceDescription describe_workspace_by_name(std::string_view name) {
    // The stored package of that name first, as the apply takes it.
    if (auto stored = read_workspace_package(workspace_by_name(core::workspaces_dir(), name)))
        return describe_workspace_package(*stored, {}, false);
    // Nothing stored was readable, so the package loaded by name is described with `builtin` at
    // its default of true, which lets the shipped blurb apply.
    if (auto bundle = load_workspace_package(name)) return describe_workspace_package(*bundle);
    WorkspaceDescription d;
    d.name = std::string(name);
    return d;
}

// Works on its own copy, so the caller's bundle keeps its flags. Only switches change: names and
// sources stay, and describing the result can still list unapproved pool shaders.
core::WorkspaceBundle bundle_without_shaders(core::WorkspaceBundle bundle) {
    if (bundle.post_shader) bundle.post_shader->enabled = false;
    if (bundle.backdrop_shader) bundle.backdrop_shader->enabled = false;
    for (auto& layout : bundle.layouts) core::disable_panel_shaders(layout.dump);
    for (auto& preset : bundle.panel_presets) core::disable_panel_shaders(preset.panel);
    return bundle;
}

bool reattach_ejected_shaders(std::string_view package_name, std::vector<core::NamedShader>& pool,
                              const std::filesystem::path& shaders_folder) {
    bool changed = false;
    for (auto& shader : pool) {
        // A path already set is kept, without checking its file.
        if (shader.path) continue;
        const auto file = core::shader_file_name(shaders_folder, package_name, shader.name);
        auto text = base::read_file(file);
        if (!text) continue;
        // Only a copy that still matches the pool source is attached. One edited since it was
        // ejected has another digest and stays detached, so the pool entry is not tied to
        // different text.
        if (panel_api::shader_source_digest(*text) != panel_api::shader_source_digest(shader.source)) continue;
        shader.path = file;
        changed = true;
    }
    return changed;
}

// The same step on the program's own shaders folder; the overload above takes the folder as an
// argument.
bool reattach_ejected_shaders(std::string_view package_name, std::vector<core::NamedShader>& pool) {
    return reattach_ejected_shaders(package_name, pool, core::shaders_dir());
}

std::optional<WorkspaceDescription> continue_import(
    const std::vector<std::filesystem::path>& picked) {
    if (picked.empty()) return std::nullopt;
    // With several files picked, only the last is imported.
    auto bundle = import_workspace_package(picked.back());
    if (!bundle) return std::nullopt;
    // The package is stored at import, before its description is returned, so it does not depend
    // on a later apply.
    save_workspace_bundle(core::workspaces_dir(), *bundle);
    return describe_workspace_package(*bundle);
}

}  // namespace zyv::workspaces
