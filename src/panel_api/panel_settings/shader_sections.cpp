/*
 * Builds the Shader page in two stages: shader_page_facts reduces the panel's setting to plain
 * values, and the section functions turn those values into rows, leaving out what the search does
 * not match. Custom rows get little more than an id here; panel_shader_page later finds
 * "shader-source" and "panel-awaiting-approval" by that id and fills them, so the ids must agree
 * in both places. Handlers are stored in the rows and run after the facts they were built from may
 * be gone.
 */
#include "panel_api/panel_settings/shader_sections.h"

#include "core/store/live_settings.h"
#include "i18n/text_util.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_pick.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {

namespace {

// A missing text and one that trims to nothing count alike, so a true result also means the
// optional may be empty. Callers test it before they dereference.
bool blank(const std::optional<std::string>& text) {
    return !text || i18n::text::trim(*text).empty();
}

// The fixed words of one section. In all three cases the title id is also the row id, so changing
// one means deciding about the other.
struct SingleRowSpec {
    const char* title_id;
    const char* icon;
    const char* row_id;
    std::vector<std::string> keywords;
};

SingleRowSpec spec_of(SingleRow which) {
    // There is no default case, so compilers that check enum switches can point out a new
    // enumerator that has no words yet.
    switch (which) {
        case SingleRow::approval:
            return {"panel-awaiting-approval",
                    "icons/triangle-alert.svg",
                    "panel-awaiting-approval",
                    {"shader", "approve", "approval", "pending", "wgsl"}};
        case SingleRow::slots:
            return {"panel-section-slots",
                    "icons/gauge.svg",
                    "panel-section-slots",
                    {"shader", "slot", "knob", "manual"}};
        case SingleRow::signals:
            return {"panel-section-signals",
                    "icons/activity.svg",
                    "panel-section-signals",
                    {"shader", "signal", "route", "bind", "modulation"}};
    }
    return {};
}

}  // namespace

ShaderPageFacts shader_page_facts(const core::PanelChrome& chrome, std::uint64_t panel,
                                  const std::string& default_save_name,
                                  const std::string& typed_name) {
    ShaderPageFacts f;
    const core::PanelShader shader = chrome.shader.value_or(default_panel_shader());
    // This is the text that counts for the panel, which need not be its own source: a panel naming
    // a pool entry has that source cleared. Pending, scene and source facts are all judged on this
    // text.
    const auto effective = resolve_panel_shader(shader.name, shader.source);
    // The page works on the default setting when the panel has none, but its
    // switch shows on only for a real shader that is on: the first click
    // then makes one that is drawn.
    f.shader_on = chrome.shader && chrome.shader->enabled;
    f.run_when_idle = shader.run_when_idle;
    // The switch plays no part here, so a text can be pending while the shader is off. Both
    // pending fields are set together, because the page fills the notice row only when it has
    // both.
    if (!blank(effective) && !shader_source_approved(*effective)) {
        f.pending_source = *effective;
        f.pending = pending_shader_notice(*effective, shader.path);
    }
    if (f.shader_on && shader_is_active(shader)) f.error = panel_shader_error(panel);
    f.is_scene = f.shader_on && !blank(effective) && !shader_declares_overlay(*effective);
    f.source = shader_source_section(
        {"panel-shader", shader.name, shader.path, effective, default_save_name, typed_name},
        core::shader_pool());
    return f;
}

std::optional<SettingSection> surface_shader_section(const panel_kit::SettingsSearch& search,
                                                     const ShaderPageFacts& facts,
                                                     std::function<void(bool shown)> flip_shader,
                                                     std::function<void(bool shown)> flip_idle) {
    SectionBuilder b(search, "panel-section-shader", "icons/blend.svg");
    const bool on = facts.shader_on;
    // The toggle's own argument is ignored. The shown value is captured by copy, so a row drawn as
    // on calls flip_shader(true) when clicked, whatever has happened to the facts since. An empty
    // handler makes the click do nothing.
    toggle(b.add(SettingRow::Kind::Toggle, "panel-surface-shader",
                 {"shader", "wgsl", "effect", "overlay", "surface"}),
           on, [flip_shader, on](bool) {
               if (flip_shader) flip_shader(on);
           });
    // add gives null when the search leaves the row out, so the description is set only on a row
    // that exists; the two notes below follow the same pattern.
    if (auto* row =
            b.add(SettingRow::Kind::Custom, "shader-source",
                  {"shader", "wgsl", "file", "reload", "source", "example", "preset", "workspace"}))
        row->description = facts.source.note;
    // A note: its text alone, not the catalogue's word on when it shows.
    if (facts.is_scene)
        if (auto* row = b.add_note(SettingRow::Kind::Custom, "panel-shader-is-scene",
                                   {"shader", "scene", "covers", "overlay"}))
            row->description.reset();
    if (facts.error)
        if (auto* row = b.add_note(SettingRow::Kind::Custom, "shader-panel-compile-error",
                                   {"shader", "error", "compile"}))
            row->description = *facts.error;
    const bool idle = facts.run_when_idle;
    // Works like the switch above: a row shown as off passes false, the state before the click.
    toggle(b.add(SettingRow::Kind::Toggle, "panel-run-when-idle",
                 {"shader", "idle", "pause", "freeze", "silent"}),
           idle, [flip_idle, idle](bool) {
               if (flip_idle) flip_idle(idle);
           });
    return b.finish();
}

std::optional<SettingSection> single_row_section(const panel_kit::SettingsSearch& search,
                                                 SingleRow which) {
    // Not const, so that the keywords can be moved into the row instead of copied.
    SingleRowSpec spec = spec_of(which);
    SectionBuilder b(search, spec.title_id, spec.icon);
    // The returned row is not needed: its content is added later by id, and if the search dropped
    // it, finish decides whether a section remains.
    b.add(SettingRow::Kind::Custom, spec.row_id, std::move(spec.keywords));
    return b.finish();
}

std::vector<SettingSection> shader_page_sections(const panel_kit::SettingsSearch& search,
                                                 const ShaderPageFacts& facts,
                                                 std::function<void(bool shown)> flip_shader,
                                                 std::function<void(bool shown)> flip_idle) {
    std::vector<SettingSection> out;
    // Depends on the pending notice alone, so the approval section leads the page even for a
    // shader that is switched off.
    if (facts.pending)
        if (auto s = single_row_section(search, SingleRow::approval)) out.push_back(std::move(*s));
    if (auto s =
            surface_shader_section(search, facts, std::move(flip_shader), std::move(flip_idle)))
        out.push_back(std::move(*s));
    // The order of this list is the order on the page; the enum declares slots before signals, so
    // looping over its values would swap them.
    for (SingleRow which : {SingleRow::signals, SingleRow::slots})
        if (auto s = single_row_section(search, which)) out.push_back(std::move(*s));
    return out;
}

}  // namespace zyv::panel_api
