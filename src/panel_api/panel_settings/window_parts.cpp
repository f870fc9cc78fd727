/*
 * Assembles the Shader page and the presets block for one render. The page first takes over the
 * text of a watched file, then gathers the facts, has the sections built from them and fills
 * certain rows by id with menus, buttons and the save form. The row callbacks outlive the build,
 * so they capture copies, plain pointers to the window record and host, and a weak pointer to the
 * panel. The record and host must therefore outlive the rows, while the panel may go at any time.
 */
#include "panel_api/panel_settings/window_parts.h"

#include <string>
#include <utility>

#include "core/json/json.h"
#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/openers/shader_edit_target.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/presets_block.h"
#include "panel_api/panel_settings/shader_actions.h"
#include "panel_api/panel_settings/shader_sections.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_files.h"
#include "panel_api/shaders/shader_pick.h"
#include "panel_api/windows/file_dialogs.h"

namespace zyv::panel_api {

namespace {

// The text a watched file holds now replaces the stored one, so a saved
// layout carries what the panel draws.
void mirror_watched_file(PanelView& panel) {
    const auto live = panel_shader_live_source(panel.panel_id());
    if (!live) return;
    const auto chrome = panel.chrome();
    // An unchanged text stops here. This runs at each build of the page, and without the
    // comparison each one would store the same setting again.
    if (!chrome || !chrome->shader || chrome->shader->source == *live) return;
    panel.update_chrome([&](core::PanelChrome& c) {
        // The shader is tested again because the callback works on the chrome it is handed, not on
        // the copy read above.
        if (c.shader) c.shader->source = *live;
    });
}

// The shader editor on the panel's shader: the pool entry it names, else
// its own text and file.
void edit_shader_here(const std::weak_ptr<PanelView>& weak,
                      const std::shared_ptr<const PanelContext>& context) {
    auto target = panel_shader_edit_target(weak.lock());
    if (!target) return;
    // A page without a context opens the editor with a default PanelContext.
    open_shader_editor(context ? *context : PanelContext{}, std::move(*target));
}

// The id is also the message key for the label, so a new button needs a message under the same id.
SectionButton button(const std::string& id, const std::string& icon, bool enabled,
                     std::function<void()> press) {
    return {id, i18n::tr(id), icon, enabled, std::move(press)};
}

void fill_source_row(SettingRow& row, const ShaderPageFacts& facts, PageEnv& env,
                     bool overlays_only) {
    // Pointers are taken out of env because the lambdas run later, when a reference to env itself
    // may no longer be valid.
    PanelSettingsWindow* w = &env.window;
    PanelSettingsHost* host = &env.host;
    const QPointer<QObject> owner = env.owner;
    const ShaderSourceSection& source = facts.source;
    row.menu_label = source.picker_label;
    row.muted = source.picker_muted;
    const ShaderChoice current = source.choice;
    // The pool is read when the menu opens, so entries added since the last render are listed. The
    // current choice is the one from the render, copied because the facts end with the page build.
    row.menu = [w, host, owner, current, overlays_only] {
        ShaderPickMenu input;
        input.pool = core::shader_pool();
        input.current = current;
        input.target = owner;
        input.overlays_only = overlays_only;
        input.on_none = [w, host] { pick_no_shader(*w, *host); };
        input.on_file = [w, host, owner] { pick_shader_file(*w, *host, owner); };
        input.on_example = [w, host](std::size_t i) { pick_example(*w, i, *host); };
        input.on_pool = [w, host](const std::string& name) { pick_pool(*w, name, *host); };
        return shader_pick_menu(input);
    };
    const std::weak_ptr<PanelView> panel = env.panel;
    const auto context = env.context;
    for (const auto& action : source.actions) {
        std::function<void()> press;
        // The ids come from the source section and must match these words. An id that matches none
        // still gets a button, but with an empty press.
        if (action.id == "shader-edit-here")
            press = [panel, context] { edit_shader_here(panel, context); };
        else if (action.id == "shader-reload")
            press = [w, host] { reload_shader_file(*w, *host); };
        else if (action.id == "shader-edit-as-file")
            press = [w, host] {
                // Redraws by itself, unlike the reload and copy buttons, whose handlers ask for it
                // along the way.
                edit_shader_as_file(w->panel);
                host->redraw();
            };
        else if (action.id == "shader-make-private-copy")
            press = [w, host] { copy_pool_shader(*w, *host); };
        row.buttons.push_back(button(action.id, action.icon, action.enabled, std::move(press)));
    }
    // Without a save form the row is complete, and neither the form nor its text handler is set.
    if (!source.save) return;
    // The name as the page showed it is the one saved.
    const std::string name = source.save->name;
    // The field shows the typed text held in the window record, while the button carries the name
    // from the facts.
    row.form = RowForm{w->save_name_text, source.save->hint,
                       button(source.save->button_id, "icons/plus.svg", true,
                              [w, host, name] { save_shader_in_pool(*w, name, *host); })};
    // The save button holds a copy of the name, so storing the typed text is not enough: the
    // redraw has the page built again, with a button that carries the new name.
    row.set_text = [w, host](const std::string& text) {
        w->save_name_text = text;
        host->redraw();
    };
}

void fill_notice_row(SettingRow& row, const PendingShaderNotice& notice, std::string source,
                     PageEnv& env) {
    PanelSettingsWindow* w = &env.window;
    PanelSettingsHost* host = &env.host;
    row.notes = {notice.explanation, notice.origin, notice.hash};
    row.code = notice.lines;
    row.code_more = notice.more;
    // The text is captured by value, so the approval goes to the text this notice was built from,
    // even if the panel's source changes while the notice is on show.
    row.buttons.push_back(button("panel-approve", "icons/check.svg", true,
                                 [w, host, source] { approve_notice(*w, source, *host); }));
    row.buttons.push_back(button("panel-turn-off", "icons/close.svg", true,
                                 [w, host] { turn_off_notice(*w, *host); }));
}

}  // namespace

void pick_shader_file(PanelSettingsWindow& w, PanelSettingsHost& host, QPointer<QObject> window) {
    // The dialog's answer may come after this function has returned, so the callback holds
    // pointers and not the local reference parameters.
    PanelSettingsWindow* record = &w;
    PanelSettingsHost* to = &host;
    pick_file_to_open([record, to, window](std::optional<std::filesystem::path> path) {
        // The QPointer turns null when its window object is destroyed. It is tested before record
        // and to are used, because those two cannot tell whether their targets still exist. No
        // path means that no file was picked.
        if (!path || !window) return;
        read_shader_file(*record, *path, *to);
    });
}

std::vector<SettingSection> panel_shader_page(PageEnv& env, bool overlays_only) {
    // Must come before the chrome is read: the copy taken next is what the facts, the default name
    // and any approval notice are built from, and it would otherwise hold the old text.
    mirror_watched_file(*env.panel);
    const core::PanelChrome chrome = env.panel->chrome().value_or(core::PanelChrome{});
    const std::string source = chrome.shader ? chrome.shader->source : std::string();
    const std::string default_name = shader_display_name(env.panel->shader_title(), source);
    // The record's save name is brought in line with the default before the facts are built, since
    // they take the result as the typed name.
    const std::string typed = sync_save_name(env.window, default_name);
    const ShaderPageFacts facts =
        shader_page_facts(chrome, env.panel->panel_id(), default_name, typed);
    PanelSettingsWindow* w = &env.window;
    PanelSettingsHost* host = &env.host;
    auto sections = shader_page_sections(
        env.search, facts, [w, host](bool shown) { toggle_surface_shader(*w, shown, *host); },
        [w, host](bool shown) { toggle_run_when_idle(*w, shown, *host); });
    // Rows are found by id, so one that the search left out is simply not filled, and a section
    // that is missing needs no special case.
    for (auto& section : sections)
        for (auto& row : section.rows) {
            if (row.id == "shader-source") fill_source_row(row, facts, env, overlays_only);
            if (row.id == "panel-awaiting-approval" && facts.pending && facts.pending_source)
                fill_notice_row(row, *facts.pending, *facts.pending_source, env);
        }
    return sections;
}

std::optional<SettingSection> panel_presets_block(PageEnv& env) {
    // Past this point the context is not null, and the lambdas below rely on that when they
    // dereference their copies.
    if (!env.context) return std::nullopt;
    // Holds the preset and origin recorded in the window under its opening fields; the reset
    // button carries its own copy to hand to reset_panel_changes.
    const PresetsSnapshot snapshot{env.window.opening_preset, env.window.opening_origin};
    const auto block = presets_block(*env.panel, *env.context, snapshot);
    if (!block) return std::nullopt;
    const std::weak_ptr<PanelView> panel = env.panel;
    const auto context = env.context;
    const auto adopt = env.adopt;
    SettingRow row;
    row.kind = SettingRow::Kind::MenuButton;
    row.id = "panel-presets";
    row.menu_label = block->label;
    row.icon = "icons/copy.svg";
    // Capturing the shared context keeps it alive as long as the row, while the panel is only held
    // weakly.
    row.menu = [panel, context, adopt] { return presets_menu(panel, *context, adopt); };
    row.buttons.push_back(button("preset-save", "icons/download.svg", true, [panel] {
        // The panel is locked at the press, so a button left over from a closed panel does
        // nothing.
        if (auto live = panel.lock()) live->open_save_preset();
    }));
    // Whether reset is available is decided at the build, so the button changes state only when
    // the block is built again.
    row.buttons.push_back(button("preset-reset", "icons/rotate-ccw.svg", !block->reset_disabled,
                                 [panel, context, snapshot, adopt] {
                                     reset_panel_changes(panel, *context, snapshot, adopt);
                                 }));
    // Put together by hand and not with SectionBuilder, so env.search has no effect on this row.
    SettingSection section;
    section.rows.push_back(std::move(row));
    return section;
}

}  // namespace zyv::panel_api
