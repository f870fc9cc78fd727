/*
 * Builds the entries behind a panel's display options from small closures, with no state stored
 * between them. A closed set starts as rows of message ids, becomes numbered choices, then one
 * entry per choice bound to a getter and a setter, and option_submenu wraps the finished entries.
 * Check marks are worked out when asked for, and the picks built here test the owner pointer
 * before they call anything.
 */
#include "panel_api/options/option_submenu.h"

#include <algorithm>

#include "core/store/live_settings.h"
#include "i18n/messages.h"

namespace zyv::panel_api {

namespace {

MenuEntry item(std::string id, std::string label, std::string icon) {
    MenuEntry e;
    e.id = std::move(id);
    e.label = std::move(label);
    e.icon = std::move(icon);
    return e;
}

// Numbers the rows from 0 in the order written, and that number is what the owner's setter
// receives. For the headings, headers-off is 0, headers-compact 1 and headers-expanded 2, so
// moving or inserting a row changes what later picks mean. Labels are looked up here, so a built
// list keeps its language.
std::vector<MenuChoice> choices(std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::vector<MenuChoice> out;
    std::uint8_t value = 0;
    for (const auto& [id, icon] : rows) out.push_back({id, i18n::tr(id), icon, value++});
    return out;
}

}  // namespace

MenuEntry choice_item(const MenuChoice& choice, QPointer<QObject> owner, ChoiceBinding binding) {
    MenuEntry e = item(choice.id, choice.label, choice.icon);
    const std::uint8_t value = choice.value;
    e.checked = [owner, current = binding.current, value] {
        return owner && current && current() == value;
    };
    e.action = [owner, set = binding.set, value] {
        if (owner && set) set(value);
    };
    return e;
}

MenuEntry flag_item(const FlagToggle& flag, QPointer<QObject> owner) {
    MenuEntry e = item(flag.id, flag.label, "");
    e.checked = [owner, get = flag.get] { return owner && get && get(); };
    e.action = [owner, toggle = flag.toggle] {
        if (owner && toggle) toggle();
    };
    return e;
}

MenuEntry column_item(std::string label, std::string id, QPointer<QObject> owner,
                      std::function<bool(const std::string&)> has_column,
                      std::function<void(const std::string&)> toggle_column) {
    MenuEntry e = item(id, std::move(label), "");
    e.checked = [owner, has_column, id] { return owner && has_column && has_column(id); };
    e.action = [owner, toggle_column, id] {
        if (owner && toggle_column) toggle_column(id);
    };
    return e;
}

MenuEntry source_item(const SourceChoice& source, QPointer<QObject> owner,
                      std::function<void(const std::string&)> remember,
                      std::function<void(const std::string&)> find) {
    MenuEntry e = item(source.id, source.name, "");
    const std::string id = source.id;
    // The mark comes from the remembered setting, not from the owner. With nothing remembered, no
    // source is checked.
    e.checked = [id] {
        const auto remembered = core::unknown_plugin();
        return remembered && *remembered == id;
    };
    e.action = [owner, remember, find, id] {
        if (!owner) return;
        // Remembering comes before the lookup, so a find that reads the setting already meets this
        // plugin. An empty function is skipped.
        if (remember) remember(id);
        if (find) find(id);
    };
    return e;
}

MenuEntry columns_submenu(const std::vector<TrackColumn>& catalogue, QPointer<QObject> owner,
                          const std::function<bool(const std::string&)>& has_column,
                          const std::function<void(const std::string&)>& toggle_column) {
    std::vector<MenuEntry> items;
    for (const auto& c : catalogue)
        items.push_back(column_item(c.label, c.id, owner, has_column, toggle_column));
    return option_submenu("library-columns", owner, std::move(items));
}

MenuEntry option_submenu(const std::string& label_id, QPointer<QObject> owner,
                         std::vector<MenuEntry> items) {
    MenuEntry e = item(label_id, i18n::tr(label_id), "");
    e.kind = MenuEntry::Kind::Submenu;
    e.submenu = std::move(items);
    // The items built in this file carry no watch of their own; this entry watches the owner for
    // them.
    e.watch = owner;
    return e;
}

std::vector<MenuChoice> heading_choices() {
    return choices({{"headers-off", ""}, {"headers-compact", ""}, {"headers-expanded", ""}});
}

std::vector<MenuChoice> metadata_source_choices() {
    return choices({{"source-follow-playing", "icons/play.svg"},
                    {"source-follow-selection", "icons/list-music.svg"},
                    {"panel-title-library", "icons/database.svg"}});
}

// Both rows keep the values 0 and 1 they have in metadata_source_choices, so a follow mode has the
// same number in either list.
std::vector<MenuChoice> followed_track_choices() {
    return choices({{"source-follow-playing", "icons/play.svg"},
                    {"source-follow-selection", "icons/list-music.svg"}});
}

std::vector<MenuChoice> cover_artwork_choices() {
    return choices({{"cover-art-front", ""},
                    {"cover-art-disc", ""},
                    {"cover-art-back", ""},
                    {"head-piece-artist", ""}});
}

std::vector<MenuChoice> tile_face_choices() {
    return choices({{"tile-face-mosaic", ""},
                    {"tile-face-tinted", ""},
                    {"tile-face-gradient", ""},
                    {"tile-face-color", ""}});
}

std::vector<MenuChoice> output_detail_choices() {
    return choices({{"output-detail-badge", ""},
                    {"output-detail-compact", ""},
                    {"output-detail-expanded", ""}});
}

std::vector<MenuChoice> nonmatch_choices() {
    return choices({{"choice-dim", ""}, {"choice-hide", ""}});
}

// Each entry gets its own copy of the binding. An entry is checked when its value equals the
// current one, so with three choices a current value of 5 checks none.
std::vector<MenuEntry> choice_items(const std::vector<MenuChoice>& list, QPointer<QObject> owner,
                                    const ChoiceBinding& binding) {
    std::vector<MenuEntry> out;
    out.reserve(list.size());
    for (const auto& c : list) out.push_back(choice_item(c, owner, binding));
    return out;
}

std::vector<std::string> offered_library_columns(const std::vector<std::string>& catalogue) {
    // Both settings are read once, ahead of the loop, so one answer holds for the whole list. With
    // tempo analysis off and acoustic analysis on, title, bpm, similar becomes title, similar.
    const bool tempo = core::tempo_analysis();
    const bool acoustic = core::acoustic_analysis();
    std::vector<std::string> out;
    for (const auto& id : catalogue) {
        if (id == "bpm" && !tempo) continue;
        if (id == "similar" && !acoustic) continue;
        out.push_back(id);
    }
    return out;
}

MenuEntry no_plugins_entry() {
    MenuEntry e = item("history-no-plugins", i18n::tr("history-no-plugins"), "");
    e.enabled = false;
    return e;
}

MenuEntry play_from_entry(const std::vector<SourceChoice>& sources, QPointer<QObject> owner,
                          std::function<void(const std::string&)> remember,
                          std::function<void(const std::string&)> find) {
    // An empty list gives one disabled entry in place of a submenu that opens on nothing.
    if (sources.empty()) return no_plugins_entry();
    std::vector<MenuEntry> items;
    for (const auto& s : sources) items.push_back(source_item(s, owner, remember, find));
    return option_submenu("history-play-from", owner, std::move(items));
}

// The workspace name is part of the id, so differently named workspaces get distinct ids: Mix
// gives preset-group-other:Mix. The label takes the name as an argument, which option_submenu has
// no way to pass.
MenuEntry preset_group_submenu(const std::string& workspace, std::vector<MenuEntry> preset_items) {
    MenuEntry e = item("preset-group-other:" + workspace,
                       i18n::tr("preset-group-other", {{"workspace", workspace}}), "");
    e.kind = MenuEntry::Kind::Submenu;
    e.submenu = std::move(preset_items);
    return e;
}

}  // namespace zyv::panel_api
