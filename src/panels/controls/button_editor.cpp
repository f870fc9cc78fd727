/*
 * Turns the controls config into plain data for the Buttons settings section, and supplies the
 * command list and picker labels shown there. The section is computed afresh from the config, the
 * unfolded ids and the tip inputs, and changes none of them. Call sync_tip_inputs before
 * button_editor_section, since a case block reports a tip input only if the map already holds its
 * key.
 */
#include "panels/controls/button_editor.h"

#include "i18n/icu/icu.h"
#include "i18n/messages.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/choices/icon_catalogue.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels::controls {
namespace {

constexpr const char* kGroupIcons[] = {"icons/play.svg",       "icons/music.svg",
                                       "icons/app-window.svg", "icons/search.svg",
                                       "icons/eye.svg",        "icons/pencil.svg"};

// Message ids use dashes where keymap ids use underscores: toggle_mute becomes keymap-toggle-mute.
std::string keymap_label_id(std::string_view id) {
    std::string out = "keymap-";
    for (char c : id) out += c == '_' ? '-' : c;
    return out;
}

}  // namespace

const std::vector<CommandOption>& command_catalog() {
    // Filled at the first call and kept, labels included, so the keymap rows have to be installed
    // before then.
    static const std::vector<CommandOption> list = [] {
        std::vector<CommandOption> out;
        // One pass over the ids per group gives the grouping and keeps keymap order inside it; the
        // bound matches the six entries of kGroupIcons.
        for (std::uint8_t group = 0; group < 6; ++group) {
            for (const std::string& id : panel_kit::keymap_row_ids()) {
                const auto* row = panel_kit::find_keymap_row(id);
                if (!row || row->group != group || row->by_id_blocked) continue;
                CommandOption o;
                o.value = row->id;
                o.label = i18n::tr(keymap_label_id(row->id));
                o.icon = kGroupIcons[group];
                const std::string lower = i18n::icu::lowercase(o.label);
                // A row next_bookmark labelled Next Bookmark would get the terms next_bookmark,
                // next, bookmark and next bookmark.
                o.search.push_back(i18n::icu::lowercase(row->id));
                for (auto& word : panel_kit::split_white_space(lower)) o.search.push_back(word);
                o.search.push_back(lower);
                out.push_back(std::move(o));
            }
        }
        return out;
    }();
    return list;
}

void sync_tip_inputs(TipInputs& inputs, const std::vector<CustomButton>& buttons) {
    std::set<std::pair<std::uint64_t, std::string>> live;
    for (const auto& b : buttons)
        for (const auto& c : b.cases) {
            auto key = std::make_pair(b.id, c.when);
            live.insert(key);
            // try_emplace leaves an existing entry alone, so text being typed isn't overwritten by
            // the stored tip.
            inputs.try_emplace(key, c.tip);
        }
    std::erase_if(inputs, [&](const auto& entry) { return !live.count(entry.first); });
}

std::string color_picker_label(std::string_view current) {
    for (const auto& role : color_roles())
        if (role.name == current) return std::string(role.label);
    // front() needs at least one colour role to exist.
    return std::string(color_roles().front().label);
}

std::string state_picker_label(std::string_view current) {
    // A key without a row ends in the same label as an empty key.
    if (!current.empty())
        if (const ButtonStateRow* row = find_button_state(current)) return i18n::tr(row->label_id);
    return i18n::tr("button-editor-state-none");
}

ButtonsSection button_editor_section(const ControlsConfig& config,
                                     const std::set<std::uint64_t>& unfolded,
                                     const TipInputs& inputs) {
    ButtonsSection section;
    section.title = i18n::tr("button-editor-section-buttons");
    section.icon = "icons/gamepad-2.svg";
    section.add_label = i18n::tr("button-editor-add");
    section.add_icon = "icons/plus.svg";
    if (config.buttons.empty()) section.empty_text = i18n::tr("button-editor-empty");
    const std::size_t n = config.buttons.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CustomButton& b = config.buttons[i];
        const std::string id = std::to_string(b.id);
        ButtonCard card;
        card.id = b.id;
        card.object_name = "button-" + id;
        card.fold_name = "button-fold-" + id;
        card.unfolded = unfolded.count(b.id) > 0;
        card.chevron = card.unfolded ? "icons/chevron-down.svg" : "icons/chevron-right.svg";
        // An action missing from the keymap shows its raw id in the title, while the command
        // picker's label falls back to none.
        card.title = b.action.empty() ? i18n::tr("button-editor-unnamed") : action_label(b.action);
        card.can_move_up = i > 0;
        card.can_move_down = i + 1 < n;
        card.command_label = !b.action.empty() && panel_kit::find_keymap_row(b.action)
                                 ? action_label(b.action)
                                 : i18n::tr("button-editor-action-none");
        card.state_row = !b.action.empty();
        card.state_label = state_picker_label(b.state);
        for (std::size_t k = 0; k < b.cases.size(); ++k) {
            const ButtonCase& c = b.cases[k];
            // The third case of button 7 gets 7-2, hence preview-7-2 and case-7-2.
            const std::string suffix = id + "-" + std::to_string(k);
            const std::string title = case_title(b, c);
            // The look is found by case key, so of two cases sharing a key both previews show the
            // first one's look.
            card.previews.push_back({"preview-" + suffix, resolve_button_look(b, c.when), title});
            CaseBlock block;
            block.object_name = "case-" + suffix;
            block.title = title;
            block.icon = c.icon;
            block.icon_label = c.icon.empty() ? i18n::tr("button-editor-icon-none")
                                              : panel_kit::icon_entry(c.icon).label;
            // An empty colour is shown as the text role, which is also the fallback in
            // resolve_button_look.
            block.color_label = color_picker_label(c.color.empty() ? "text" : c.color);
            block.tip_input = inputs.count({b.id, c.when}) > 0;
            card.cases.push_back(std::move(block));
        }
        section.cards.push_back(std::move(card));
    }
    return section;
}

}  // namespace zyv::panels::controls
