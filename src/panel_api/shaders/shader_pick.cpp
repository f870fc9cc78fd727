// The settings record first: it has a field named like a Qt keyword macro.
#include "core/store/live_settings.h"

#include "panel_api/shaders/shader_pick.h"

#include <array>
#include <cassert>
#include <string_view>
#include <utility>

#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {

namespace {

bool blank(std::string_view text) {
    return i18n::text::trim(text).empty();
}

// A click runs only while the object it acts on is still there.
std::function<void()> guarded(const QPointer<QObject>& target, std::function<void()> run) {
    // Both tests run at the click, not when the menu is built: a QPointer turns null once its
    // object is destroyed, and calling an empty std::function would throw.
    return [target, run = std::move(run)] {
        if (target && run) run();
    };
}

MenuEntry header(std::string id, std::string label) {
    MenuEntry e;
    e.kind = MenuEntry::Kind::Header;
    e.id = std::move(id);
    e.label = std::move(label);
    return e;
}

MenuEntry choice(std::string id, std::string label, bool ticked, std::function<void()> run) {
    MenuEntry e;
    e.id = std::move(id);
    e.label = std::move(label);
    e.action = std::move(run);
    // The tick is the state at the time the menu was built; a menu kept open does not follow a
    // later change of the setting.
    e.checked = [ticked] { return ticked; };
    return e;
}

}  // namespace

std::optional<std::string> resolve_panel_shader(const std::optional<std::string>& name,
                                                const std::string& source) {
    if (name) {
        // A pool entry's source is returned as stored, even when blank; the blank test further
        // down applies only to the setting's own text.
        auto shader = core::shader_by_name(*name);
        if (!shader) return std::nullopt;
        return shader->source;
    }
    if (blank(source)) return std::nullopt;
    return source;
}

ShaderChoice shader_choice(const std::optional<std::string>& name,
                           const std::optional<std::filesystem::path>& path,
                           const std::optional<std::string>& effective_source) {
    // With a name, an absent effective source is read as a missing pool entry, so pass what
    // resolve_panel_shader returned: name "glow" and no source gives Pool{"glow", true}.
    if (name) return {ShaderChoice::Pool{*name, !effective_source}};
    const std::string_view text =
        i18n::text::trim(effective_source ? std::string_view(*effective_source) : "");
    // Tested before the path, so a setting bound to a file whose text is blank shows as None, not
    // as File.
    if (text.empty()) return {ShaderChoice::None{}};
    if (path) return {ShaderChoice::File{*path}};
    // Reached only without a path. Both sides are trimmed, so an extra newline at the end still
    // matches the example, while one changed character inside makes it Custom.
    for (std::size_t i = 0; i < EXAMPLE_SHADERS.size(); ++i)
        if (i18n::text::trim(EXAMPLE_SHADERS[i].source) == text) return {ShaderChoice::Example{i}};
    return {ShaderChoice::Custom{}};
}

std::string shader_choice_label(const ShaderChoice& choice) {
    if (std::holds_alternative<ShaderChoice::None>(choice.value))
        return i18n::tr("shader-pick-none");
    if (const auto* pool = std::get_if<ShaderChoice::Pool>(&choice.value))
        return pool->missing ? i18n::tr("shader-pick-missing", {{"name", pool->name}}) : pool->name;
    if (const auto* file = std::get_if<ShaderChoice::File>(&choice.value)) {
        // "/" and "x/.." have no name of their own: the whole path says more.
        const std::filesystem::path last = file->path.filename();
        if (!last.empty() && last != "." && last != "..") return last.string();
        return file->path.string();
    }
    // An index past the end of the table falls through to the custom label instead of reading out
    // of range.
    if (const auto* example = std::get_if<ShaderChoice::Example>(&choice.value))
        if (example->index < EXAMPLE_SHADERS.size())
            return std::string(EXAMPLE_SHADERS[example->index].name);
    return i18n::tr("shader-pick-custom");
}

bool shader_is_active(const core::PanelShader& shader) {
    // A name is enough even when the pool lacks it; such a setting counts as active although
    // resolve_panel_shader finds no text for it.
    return shader.enabled && (shader.name || !blank(shader.source));
}

std::string example_note(std::size_t index) {
    // The assert is gone in builds with NDEBUG; at() still throws on a bad index there.
    assert(index < EXAMPLE_SHADERS.size());
    return i18n::tr(EXAMPLE_SHADERS.at(index).blurb);
}

std::vector<ShaderPickGroup> shader_pick_groups(bool overlays_only) {
    if (overlays_only)
        return {{i18n::tr("shader-group-examples"), true, i18n::tr("shader-group-this-workspace")}};
    // shader_pick_menu pairs these groups with its header ids by position, so a changed order or a
    // third group has to be matched in kMixedIds.
    return {{i18n::tr("shader-group-scenes"), false, i18n::tr("shader-group-workspace-scenes")},
            {i18n::tr("shader-group-overlays"), true, i18n::tr("shader-group-workspace-overlays")}};
}

Menu shader_pick_menu(const ShaderPickMenu& input) {
    Menu menu;
    const ShaderChoice& current = input.current;
    if (input.on_none)
        menu.add(choice("shader-pick-none", i18n::tr("shader-pick-none"),
                        std::holds_alternative<ShaderChoice::None>(current.value),
                        guarded(input.target, input.on_none)));
    menu.action("shader-from-file", i18n::tr("shader-from-file"), "icons/folder.svg",
                guarded(input.target, input.on_file));
    menu.separator();
    const auto* example = std::get_if<ShaderChoice::Example>(&current.value);
    const auto* pooled = std::get_if<ShaderChoice::Pool>(&current.value);
    // The headers' ids are their message ids, in the groups' order.
    static constexpr std::array<std::array<const char*, 2>, 2> kMixedIds{
        {{"shader-group-scenes", "shader-group-workspace-scenes"},
         {"shader-group-overlays", "shader-group-workspace-overlays"}}};
    static constexpr std::array<const char*, 2> kOverlayIds{"shader-group-examples",
                                                            "shader-group-this-workspace"};
    const auto groups = shader_pick_groups(input.overlays_only);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const ShaderPickGroup& group = groups[g];
        const auto& ids = input.overlays_only ? kOverlayIds : kMixedIds[g];
        menu.add(header(ids[0], group.label));
        for (std::size_t i = 0; i < EXAMPLE_SHADERS.size(); ++i) {
            if (shader_declares_overlay(EXAMPLE_SHADERS[i].source) != group.overlay) continue;
            // Copied, because the click comes after this function has returned and input may be
            // gone by then.
            auto on_example = input.on_example;
            // The id carries the index into EXAMPLE_SHADERS, not the place in the menu: if example
            // 1 is an overlay, the scenes list shader-example-0 followed by shader-example-2.
            menu.add(choice("shader-example-" + std::to_string(i),
                            std::string(EXAMPLE_SHADERS[i].name), example && example->index == i,
                            guarded(input.target, [on_example, i] {
                                if (on_example) on_example(i);
                            })));
        }
        // Set by the first pool shader of this kind, so a group without one gets no empty heading.
        bool headed = false;
        for (const auto& shader : input.pool) {
            if (shader_declares_overlay(shader.source) != group.overlay) continue;
            if (!headed) {
                menu.add(header(ids[1], group.workspace_label));
                headed = true;
            }
            auto on_pool = input.on_pool;
            // The handler gets the shader's name rather than its index, so a pool reordered while
            // the menu is open does not change what is picked.
            menu.add(choice("shader-pool-" + shader.name, shader.name,
                            pooled && pooled->name == shader.name,
                            guarded(input.target, [on_pool, name = shader.name] {
                                if (on_pool) on_pool(name);
                            })));
        }
    }
    return menu;
}

}  // namespace zyv::panel_api
