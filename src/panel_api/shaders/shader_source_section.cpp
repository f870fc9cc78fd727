/*
 * Resolves the inputs to one ShaderChoice, then derives the label, note, actions and save form
 * from that single value, so they all describe the same pick. The helpers branch on the variant's
 * alternative and keep no state. The save form is filled last, because its hint and button depend
 * on the final name and on whether the pool holds it.
 */
#include "panel_api/shaders/shader_source_section.h"

#include <algorithm>
#include <variant>

#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::panel_api {

namespace {

std::string note_of(const ShaderChoice& choice) {
    if (const auto* pool = std::get_if<ShaderChoice::Pool>(&choice.value))
        return pool->missing ? i18n::tr("shader-note-missing", {{"name", pool->name}})
                             : i18n::tr("shader-note-shared");
    if (const auto* file = std::get_if<ShaderChoice::File>(&choice.value))
        return i18n::tr("shader-note-file", {{"path", file->path.string()}});
    if (const auto* example = std::get_if<ShaderChoice::Example>(&choice.value))
        return example_note(example->index);
    if (std::holds_alternative<ShaderChoice::Custom>(choice.value))
        return i18n::tr("shader-note-custom");
    return i18n::tr("shader-note-empty");
}

std::vector<ShaderSourceAction> actions_of(const ShaderChoice& choice) {
    if (std::holds_alternative<ShaderChoice::None>(choice.value)) return {};
    const auto* pool = std::get_if<ShaderChoice::Pool>(&choice.value);
    // Only a pool choice can be missing; its actions stay listed but disabled, while the other
    // kinds get theirs enabled.
    const bool missing = pool && pool->missing;
    std::vector<ShaderSourceAction> out{{"shader-edit-here", "icons/pencil.svg", !missing}};
    // A file choice offers a reload in place of writing the text out, so it returns before the
    // actions below.
    if (std::holds_alternative<ShaderChoice::File>(choice.value)) {
        out.push_back({"shader-reload", "icons/refresh-cw.svg", true});
        return out;
    }
    out.push_back({"shader-edit-as-file", "icons/external-link.svg", !missing});
    if (pool) out.push_back({"shader-make-private-copy", "icons/copy.svg", !missing});
    return out;
}

}  // namespace

ShaderSourceSection shader_source_section(const ShaderSourceInputs& inputs,
                                          const std::vector<core::NamedShader>& pool) {
    ShaderSourceSection out;
    out.choice = shader_choice(inputs.name, inputs.path, inputs.effective_source);
    out.picker_id = inputs.prefix + "-source";
    out.picker_label = shader_choice_label(out.choice);
    out.picker_muted = std::holds_alternative<ShaderChoice::None>(out.choice.value);
    out.note = note_of(out.choice);
    out.actions = actions_of(out.choice);
    const bool in_pool = std::holds_alternative<ShaderChoice::Pool>(out.choice.value);
    // picker_muted doubles as the "no shader" test here, so changing when it is set also changes
    // when the save form appears.
    if (out.picker_muted || in_pool) return out;
    ShaderSaveForm save;
    const std::string_view typed = i18n::text::trim(inputs.typed_name);
    save.name = typed.empty() ? inputs.default_save_name : std::string(typed);
    // With "glow" in the pool, typing " glow " gives the name "glow" and taken = true, so the hint
    // and button speak of replacing.
    save.taken = std::any_of(pool.begin(), pool.end(),
                             [&](const core::NamedShader& s) { return s.name == save.name; });
    save.hint =
        i18n::tr(save.taken ? "shader-save-replaces" : "shader-save-adds", {{"name", save.name}});
    save.button_id = save.taken ? "shader-save-replace" : "shader-save-to-workspace";
    out.save = std::move(save);
    return out;
}

}  // namespace zyv::panel_api
