/*
 * Serializes a panel's state and compares it with two references: the recorded origin preset,
 * which gives the menu button its name, and the snapshot from the window's opening, which decides
 * whether Reset is available. It also builds the menu of presets for the panel's kind. Menu
 * entries and Reset both end in apply_panel_preset, which receives a preset, the origin that goes
 * with it and the `adopt` callback. Panels are passed in weakly and locked at the moment of use,
 * so an action on a panel that is gone does nothing.
 */
#include "panel_api/panel_settings/presets_block.h"

#include <algorithm>

#include "core/panel/dock_state.h"
#include "core/store/record_helpers.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/panel_settings/preset_origins.h"

namespace zyv::panel_api {

namespace {

std::string origin_key(const PresetOrigin& origin) {
    switch (origin.kind) {
        case PresetOriginKind::builtin: return "builtin";
        case PresetOriginKind::global: return "global";
        case PresetOriginKind::workspace: return "workspace";
        case PresetOriginKind::other_workspace: return "other:" + origin.workspace;
    }
    return {};
}

const char* group_heading(PresetOriginKind kind) {
    switch (kind) {
        case PresetOriginKind::builtin: return "preset-group-builtin";
        case PresetOriginKind::global: return "preset-group-global";
        case PresetOriginKind::workspace: return "preset-group-workspace";
        case PresetOriginKind::other_workspace: return "preset-group-other";
    }
    return "";
}

// The name a preset is shown by now: a built-in one's message looked up.
std::string shown_name(const core::PanelPreset& preset, bool builtin) {
    return builtin ? i18n::tr(preset.name) : preset.name;
}

// One preset's entry: the preset applied to the panel, and recorded as the
// new panel's origin with its name as it came (a built-in one's message id).
MenuEntry preset_entry(const PresetGroup& group, core::PanelPreset preset,
                       const std::weak_ptr<PanelView>& panel, const PanelContext& context,
                       const PanelReplaced& adopt) {
    const bool builtin = group.origin.kind == PresetOriginKind::builtin;
    MenuEntry entry;
    entry.label = shown_name(preset, builtin);
    // The origin is part of the id, so presets of one name from different sources stay apart:
    // "Dark" from another workspace "Live" becomes "preset:other:Live:Dark".
    entry.id = "preset:" + origin_key(group.origin) + ":" + entry.label;
    // Captures copies, since the menu is returned while the groups it was built from are local to
    // presets_menu.
    entry.action = [panel, context, adopt, preset, builtin] {
        auto live = panel.lock();
        if (!live) return;
        apply_panel_preset(live, {preset, AppliedPreset(preset, builtin)}, context, adopt);
    };
    return entry;
}

}  // namespace

bool same_json(const core::Json& a, const core::Json& b) {
    if (a.is_object()) {
        if (!b.is_object() || a.size() != b.size()) return false;
        // With equal sizes a one-way walk is enough: if each key of `a` is found in `b`, `b` has
        // no room for an extra one.
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !same_json(it.value(), *other)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (!b.is_array() || a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same_json(a[i], b[i])) return false;
        return true;
    }
    // Decided here, so the split between integers and floats does not rest on the == below: 1.0
    // equals 1.0, but 1 against 1.0 is false.
    if (a.is_number_float() || b.is_number_float())
        return a.is_number_float() && b.is_number_float() && a.get<double>() == b.get<double>();
    return a == b;
}

bool panel_in_lists(const std::vector<std::vector<std::uint64_t>>& lists, std::uint64_t panel) {
    for (const auto& list : lists)
        for (std::uint64_t id : list)
            if (id == panel) return true;
    return false;
}

std::vector<std::vector<std::uint64_t>> tab_host_lists(const PanelContext& context) {
    std::vector<std::vector<std::uint64_t>> lists;
    // Without tab hosts the result is empty, and panel_is_placed then depends on the container
    // check alone.
    if (!context.tab_hosts) return lists;
    for (const auto& host : context.tab_hosts->live()) lists.push_back(host->panel_ids());
    return lists;
}

bool panel_is_placed(const PanelView& panel, const PanelContext& context) {
    return panel_in_lists(tab_host_lists(context), panel.panel_id()) ||
           check_composite_host(panel.panel_id());
}

// An encoding error becomes nullopt, and each use reads that in its own way: a snapshot gets no
// opening state, the button shows no preset name, and Reset stays on if there is an opening state
// to go back to.
std::optional<core::Json> panel_state_value(const PanelView& panel) {
    auto json = core::dock::panel_state_serialize(panel.dump_state());
    if (!json) return std::nullopt;
    return std::move(*json);
}

PresetsSnapshot take_presets_snapshot(const PanelView& panel) {
    PresetsSnapshot snapshot;
    if (auto state = panel_state_value(panel))
        snapshot.opening = core::PanelPreset{panel.panel_name(), std::move(*state)};
    // Copied now, because applying another preset later replaces or drops the map's entry, while
    // Reset has to bring back the origin of this moment.
    snapshot.origin = preset_origin_of(panel.panel_id());
    return snapshot;
}

// Nothing is remembered between calls: changing one option loses the name, and setting it back to
// the preset's value brings the name back as long as the origin entry stands.
std::optional<std::string> matched_preset_name(const std::optional<core::Json>& current,
                                               const std::optional<AppliedPreset>& origin) {
    if (!current || !origin || !same_json(*current, origin->panel)) return std::nullopt;
    return shown_name(*origin, origin->builtin);
}

bool reset_disabled(const std::optional<core::Json>& current,
                    const std::optional<core::PanelPreset>& opening) {
    // Tested before `current`: with no opening state there is nothing to return to, whatever the
    // panel holds now.
    if (!opening) return true;
    if (!current) return false;
    return same_json(*current, opening->panel);
}

std::optional<PresetsBlock> presets_block(const PanelView& panel, const PanelContext& context,
                                          const PresetsSnapshot& snapshot) {
    if (!panel_is_placed(panel, context)) return std::nullopt;
    const auto current = panel_state_value(panel);
    PresetsBlock block;
    // The origin is looked up afresh instead of taken from the snapshot, so the label follows a
    // preset applied since the window opened, while Reset below still compares with the opening
    // state.
    block.label = matched_preset_name(current, preset_origin_of(panel.panel_id()))
                      .value_or(i18n::tr("menu-panels-presets"));
    block.reset_disabled = reset_disabled(current, snapshot.opening);
    return block;
}

std::vector<PresetGroup> group_presets_for_kind(const std::vector<PresetSourceEntry>& entries,
                                                const std::string& kind) {
    // Seeding the three fixed groups puts them first whatever the order of the entries. Given
    // matching entries from other workspace "Live", then the workspace, then built-in, the result
    // is built-in, workspace, "Live"; the global group stayed empty and is erased at the end.
    std::vector<PresetGroup> groups = {{{PresetOriginKind::builtin, {}}, {}},
                                       {{PresetOriginKind::global, {}}, {}},
                                       {{PresetOriginKind::workspace, {}}, {}}};
    for (const auto& entry : entries) {
        const auto entry_kind = core::panel_name_of(entry.preset);
        if (!entry_kind || *entry_kind != kind) continue;
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const PresetGroup& g) { return g.origin == entry.origin; });
        if (it == groups.end()) {
            groups.push_back({entry.origin, {entry.preset}});
        } else {
            it->presets.push_back(entry.preset);
        }
    }
    std::erase_if(groups, [](const PresetGroup& g) { return g.presets.empty(); });
    return groups;
}

Menu presets_menu(const std::weak_ptr<PanelView>& panel, const PanelContext& context,
                  PanelReplaced adopt) {
    Menu menu;
    auto live = panel.lock();
    if (!live) return menu;
    // Filtered by kind here as well, so the menu holds only this kind even if a source returns
    // more.
    const auto groups =
        group_presets_for_kind(open_preset_sources(live->panel_name()), live->panel_name());
    // A disabled entry tells the user that the kind has no presets; a menu without entries is left
    // to mean that the panel is gone.
    if (groups.empty()) {
        MenuEntry none;
        none.id = "preset-none-for-kind";
        none.label = i18n::tr("preset-none-for-kind");
        none.enabled = false;
        return std::move(menu.add(std::move(none)));
    }
    for (const auto& group : groups) {
        // Each other workspace gets a submenu of its own, while the fixed groups are listed inline
        // under a disabled heading.
        if (group.origin.kind == PresetOriginKind::other_workspace) {
            Menu inner;
            for (const auto& preset : group.presets)
                inner.add(preset_entry(group, preset, panel, context, adopt));
            menu.submenu("preset-group-other:" + group.origin.workspace,
                         i18n::tr("preset-group-other", {{"workspace", group.origin.workspace}}),
                         "icons/layers-2.svg", std::move(inner));
            continue;
        }
        MenuEntry heading;
        heading.kind = MenuEntry::Kind::Header;
        // The message key doubles as the entry's id, so the id stays the same when the label
        // changes language.
        heading.id = group_heading(group.origin.kind);
        heading.label = i18n::tr(heading.id);
        heading.enabled = false;
        menu.add(std::move(heading));
        for (const auto& preset : group.presets)
            menu.add(preset_entry(group, preset, panel, context, adopt));
    }
    return menu;
}

void reset_panel_changes(const std::weak_ptr<PanelView>& panel, const PanelContext& context,
                         const PresetsSnapshot& snapshot, PanelReplaced adopt) {
    auto live = panel.lock();
    // The same condition under which reset_disabled keeps the button off, checked again because
    // the call may come without it.
    if (!live || !snapshot.opening) return;
    apply_panel_preset(live, {*snapshot.opening, snapshot.origin}, context, std::move(adopt));
}

}  // namespace zyv::panel_api
