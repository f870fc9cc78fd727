/*
 * Carries out the edits made in a panel's settings window. A handler typically locks the record's
 * weak panel pointer, changes the panel's chrome in one `update_chrome` call, brings the window's
 * own copies (swatches, route rows, search text) in line and asks the host to redraw. The switches
 * and the notice go through `change_shader_setting` instead. The record and the host must outlive
 * the call, and a panel that is gone is skipped while the window still redraws.
 */
#include "panel_api/panel_settings/panel_settings.h"

#include "core/store/live_settings.h"
#include "i18n/text_util.h"
#include "panel_api/panel_settings/shader_actions.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/text/panel_kind_title.h"

namespace zyv::panel_api {

std::string EditedPanel::shader_title() const {
    // A title that is set wins as it stands; the kind's title is used just when the chrome has
    // none.
    const core::PanelChrome c = chrome();
    return c.title ? *c.title : panel_kit::panel_kind_title(kind());
}

namespace {

// The index is not checked here: callers test it against `kTokenCount` or loop below it.
std::string_view token_name(std::size_t token) {
    return design::color_tokens()[token].name;
}

design::Color token_color(const design::Palette& palette, std::size_t token) {
    return design::color_tokens()[token].get(palette);
}

// The routes editor's change callback: an edit of the panel shader's
// routes, the panel kept up to date. What the edit returns, or none when
// the panel is gone.
template <class Edit>
auto run_routes_edit(PanelSettingsWindow& w, Edit edit)
    -> std::optional<decltype(edit(std::declval<std::vector<core::Route>&>()))> {
    // The result is also none when `update_chrome` returns without running the change, as for a
    // wrapper whose view has gone. The change captures locals by reference, so `update_chrome` has
    // to run it before it returns.
    auto panel = w.panel.lock();
    if (!panel) return std::nullopt;
    std::optional<decltype(edit(std::declval<std::vector<core::Route>&>()))> out;
    panel->update_chrome([&](core::PanelChrome& chrome) {
        // A first route edit on a panel without a shader setting stores the default one, which is
        // enabled and has an empty source.
        if (!chrome.shader) chrome.shader = default_panel_shader();
        out = edit(chrome.shader->routes);
    });
    panel->redraw();
    return out;
}

}  // namespace

std::string sync_save_name(PanelSettingsWindow& w, const std::string& proposed) {
    // An unset default differs from any string, so the first call fills the field. With default
    // "Glow" and typed text "Glow 2", another call with "Glow" keeps "Glow 2", while one with
    // "Bars" replaces it.
    if (w.save_name_default != proposed) {
        w.save_name_default = proposed;
        w.save_name_text = proposed;
    }
    // Only the returned copy is trimmed; the field keeps its spaces, so a name can be typed on
    // after a blank.
    return std::string(i18n::text::trim(w.save_name_text));
}

void select_page(PanelSettingsWindow& w, unsigned page, PanelSettingsHost& host) {
    w.page = page;
    // The record is emptied before the host is told, so both the query and the visible field are
    // clear by the redraw.
    if (!w.search_text.empty()) {
        w.search_text.clear();
        host.set_search_text("");
    }
    host.redraw();
}

void search_text_changed(PanelSettingsWindow& w, std::string text, PanelSettingsHost& host) {
    // The text is not sent back to the host, as the field that reported it already shows it.
    w.search_text = std::move(text);
    host.redraw();
}

void press_outside_search(PanelSettingsWindow& w, PanelSettingsHost& host) {
    // Without focus in the field a press costs nothing: no focus change and no redraw.
    if (!w.search_focused) return;
    w.search_focused = false;
    host.clear_focus();
    host.redraw();
}

void set_colour_override(PanelSettingsWindow& w, std::size_t token,
                         std::optional<design::Color> color, const design::Palette& in_force,
                         PanelSettingsHost& host) {
    // The test comes before any use of the index, which reaches both the token table and the
    // fixed-size swatch array.
    if (token >= design::kTokenCount) return;
    if (!color) {
        reset_colour_override(w, token, in_force, host);
        return;
    }
    if (auto panel = w.panel.lock()) {
        panel->update_chrome([&](core::PanelChrome& chrome) {
            // The override is stored as hex text under the token's name, not its index.
            chrome.theme.colors[std::string(token_name(token))] = design::color_hex(*color);
        });
        panel->redraw();
    }
    // The swatch is the window's own copy, so it changes even when there is no panel to store the
    // override.
    w.swatches[token] = *color;
    host.redraw();
}

void reset_colour_override(PanelSettingsWindow& w, std::size_t token,
                           const design::Palette& in_force, PanelSettingsHost& host) {
    if (token >= design::kTokenCount) return;
    if (auto panel = w.panel.lock()) {
        panel->update_chrome([&](core::PanelChrome& chrome) {
            chrome.theme.colors.erase(std::string(token_name(token)));
        });
        panel->redraw();
    }
    w.swatches[token] = token_color(in_force, token);
    host.redraw();
}

void apply_palette_overrides(PanelSettingsWindow& w, const design::Palette& palette,
                             PanelSettingsHost& host) {
    if (auto panel = w.panel.lock()) {
        // One chrome update covers the whole palette, so the panel changes once instead of once
        // per token. Overrides already there are overwritten.
        panel->update_chrome([&](core::PanelChrome& chrome) {
            for (std::size_t t = 0; t < design::kTokenCount; ++t)
                chrome.theme.colors[std::string(token_name(t))] =
                    design::color_hex(token_color(palette, t));
        });
        panel->redraw();
    }
    for (std::size_t t = 0; t < w.swatches.size(); ++t) w.swatches[t] = token_color(palette, t);
    host.redraw();
}

// The state a shader setting starts from. The controller's editors read the same value for a panel
// without a setting, so what they show is what the first edit then changes.
core::PanelShader default_panel_shader() {
    core::PanelShader s;
    s.source.clear();
    s.routes.clear();
    s.manual.clear();
    s.name.reset();
    s.path.reset();
    s.enabled = true;
    s.run_when_idle = false;
    return s;
}

void toggle_surface_shader(PanelSettingsWindow& w, bool shown, PanelSettingsHost& host) {
    // `shown` is the state the switch displayed, not the stored one. Two presses reported with
    // `shown` true both store false, so a late repeat does not flip the shader back on.
    change_shader_setting(w, host, [&](core::PanelShader& s) { s.enabled = !shown; });
}

void toggle_run_when_idle(PanelSettingsWindow& w, bool shown, PanelSettingsHost& host) {
    change_shader_setting(w, host, [&](core::PanelShader& s) { s.run_when_idle = !shown; });
}

void approve_notice(PanelSettingsWindow& w, std::string_view source, PanelSettingsHost& host) {
    // Approval goes first, so the source is already approved when the next step switches the
    // shader on.
    approve_shader_source(source);
    change_shader_setting(w, host, [](core::PanelShader& s) {
        s.path.reset();
        s.enabled = true;
    });
}

void turn_off_notice(PanelSettingsWindow& w, PanelSettingsHost& host) {
    change_shader_setting(w, host, [](core::PanelShader& s) { s.enabled = false; });
}

void save_under_name(PanelSettingsWindow&, std::string_view field_text,
                     std::string_view default_name, PanelSettingsHost& host) {
    // "  Glow " saves as "Glow"; a field of blanks takes the default name, which is used
    // untrimmed.
    std::string name(i18n::text::trim(field_text));
    if (name.empty()) name.assign(default_name);
    if (name.empty()) return;
    host.save_shader_to_pool(std::move(name));
}

void toggle_route_header(PanelSettingsWindow& w, std::size_t index, PanelSettingsHost& host) {
    toggle_slot_route_row(w.routes_editor, index);
    host.redraw();
}

void toggle_route_enabled(PanelSettingsWindow& w, std::size_t index, bool shown,
                          PanelSettingsHost& host) {
    run_routes_edit(w, [&](std::vector<core::Route>& routes) {
        set_slot_route_enabled(routes, index, !shown);
        return true;
    });
    host.redraw();
}

void add_route(PanelSettingsWindow& w, PanelSettingsHost& host) {
    const auto signal = host.default_signal();
    const auto index = run_routes_edit(
        w, [&](std::vector<core::Route>& routes) { return add_slot_route(routes, signal); });
    // If the new route lands at index 2, the row list grows to 3 and row 2 is opened. Resizing
    // must come first, or there would be no row to open. Without a panel there is no index and the
    // rows stay as they are.
    if (index) {
        resize_slot_route_rows(w.routes_editor, *index + 1);
        open_only_slot_route_row(w.routes_editor, *index);
    }
    host.redraw();
}

void remove_route(PanelSettingsWindow& w, std::size_t index, PanelSettingsHost& host) {
    run_routes_edit(w, [&](std::vector<core::Route>& routes) {
        delete_slot_route(routes, index);
        return true;
    });
    // The row's open state sits in a list parallel to the routes. It is removed at the same index,
    // or the rows below would take over their neighbour's state.
    remove_slot_route_row(w.routes_editor, index);
    host.redraw();
}

void pick_preset(PanelSettingsWindow& w, core::dock::PanelState preset, PanelSettingsHost& host) {
    auto panel = w.panel.lock();
    // The strong pointer taken here is handed to the host, which keeps the panel alive through the
    // call.
    if (!panel) return;
    // The window may be gone when the new panel is in place.
    host.apply_panel_preset(panel, std::move(preset),
                            [&w, &host](std::shared_ptr<EditedPanel> replaced) {
                                retarget_settings_window(w, std::move(replaced), host);
                            });
}

void retarget_settings_window(PanelSettingsWindow& w, std::shared_ptr<EditedPanel> panel,
                              PanelSettingsHost& host) {
    // A panel of another kind is refused, since the record's pages and fields were set up for
    // `kind`. The pointer is replaced before the reload so that the host's values come from the
    // new panel.
    if (!panel || panel->kind() != w.kind) return;
    w.panel = panel;
    host.reload_panel_values();
    host.redraw();
}

}  // namespace zyv::panel_api
