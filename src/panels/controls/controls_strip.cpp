/*
 * Keeps a button strip's configuration consistent and converts it to drawn entries and to
 * arrangement codes. A strip item is either a piece or a button id, so every lookup depends on ids
 * being unique and above 0; normalise_controls sets that up and the list operations keep
 * references in step. Drawing goes from each item to its button, then through the state snapshot
 * to a look. The arrangement editor instead works with places in the button list, so its codes
 * hold only while that list keeps its order. Nothing is stored between calls.
 */
#include "panels/controls/controls_strip.h"

#include <algorithm>
#include <limits>
#include <set>

#include "i18n/messages.h"

namespace zyv::panels::controls {

// The first holder of an id keeps it and later ones are renumbered in list order. With ids 5, 0, 5
// the largest is 5, so the result is 5, 6, 7.
void normalise_button_ids(std::vector<CustomButton>& buttons) {
    std::set<std::uint64_t> held;
    std::uint64_t largest = 0;
    for (const auto& b : buttons) largest = std::max(largest, b.id);
    // The ids that stay: the first holder of each non-zero id.
    std::vector<bool> stays(buttons.size(), false);
    // Every id that stays is collected before a new one is given out. Otherwise the search for a
    // free id could pick one that a button further down still holds.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].id != 0 && held.insert(buttons[i].id).second) stays[i] = true;
    // Empty means there is no room above the largest id. With ids max, 0, 1 the second button then
    // gets 2, because 1 is already held by the third.
    std::optional<std::uint64_t> next;
    if (largest < std::numeric_limits<std::uint64_t>::max()) next = largest + 1;
    std::uint64_t lowest_free = 1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (stays[i]) continue;
        std::uint64_t id = 0;
        if (next) {
            id = *next;
            // Counting stops at the top rather than wrapping to 0.
            if (id == std::numeric_limits<std::uint64_t>::max())
                next.reset();
            else
                ++*next;
        } else {
            while (held.count(lowest_free)) ++lowest_free;
            id = lowest_free;
        }
        held.insert(id);
        buttons[i].id = id;
    }
}

// Order is preserved and the first of several equal references wins. With button 7 alone, the
// items 7, spacer, 7, 9 become 7, spacer.
std::vector<WellItem> clean_strip(const std::vector<WellItem>& items,
                                  const std::vector<CustomButton>& buttons) {
    std::vector<WellItem> out;
    std::set<std::uint64_t> placed;
    for (const auto& item : items) {
        if (const auto* id = std::get_if<std::uint64_t>(&item)) {
            const bool exists = std::any_of(buttons.begin(), buttons.end(),
                                            [&](const CustomButton& b) { return b.id == *id; });
            if (!exists || !placed.insert(*id).second) continue;
        }
        out.push_back(item);
    }
    return out;
}

// Ids are settled first because the references are checked against them. A reference to a repeated
// id stays with the first button that held it.
void normalise_controls(ControlsConfig& config) {
    normalise_button_ids(config.buttons);
    config.items = clean_strip(config.items, config.buttons);
}

std::uint64_t add_custom_button(ControlsConfig& config) {
    config.buttons.push_back(CustomButton{});
    // This pass covers the whole list, so older buttons with id 0 or a repeated id are renumbered
    // as well. Strip references are not cleaned here.
    normalise_button_ids(config.buttons);
    return config.buttons.back().id;
}

bool move_button_up(ControlsConfig& config, std::size_t index) {
    if (index == 0 || index >= config.buttons.size()) return false;
    // Strip items name buttons by id, so the drawn order does not change. Arrangement codes made
    // before the swap no longer match, since they count places.
    std::swap(config.buttons[index - 1], config.buttons[index]);
    return true;
}

bool move_button_down(ControlsConfig& config, std::size_t index) {
    if (index + 1 >= config.buttons.size()) return false;
    std::swap(config.buttons[index], config.buttons[index + 1]);
    return true;
}

bool remove_button(ControlsConfig& config, std::size_t index) {
    if (index >= config.buttons.size()) return false;
    // Copied before the erase, which destroys the button the id is read from.
    const std::uint64_t id = config.buttons[index].id;
    config.buttons.erase(config.buttons.begin() + std::ptrdiff_t(index));
    // A reference left behind could come back to life: after removing 9 from buttons 8 and 9, the
    // next added button gets id 9 again and would appear on the strip unasked.
    std::erase_if(config.items, [&](const WellItem& item) {
        const auto* ref = std::get_if<std::uint64_t>(&item);
        return ref && *ref == id;
    });
    return true;
}

// The result follows the order of the state's row. Cases whose key the row also has keep the
// user's edits, missing ones get the row's defaults, and the others are dropped. Without a row,
// one case with an empty key remains.
std::vector<ButtonCase> cases_for_state(const std::vector<ButtonCase>& existing,
                                        std::string_view state) {
    const ButtonStateRow* row = find_button_state(state);
    if (!row) {
        for (const auto& c : existing)
            if (c.when.empty()) return {c};
        return {ButtonCase{"", "", "text", ""}};
    }
    std::vector<ButtonCase> out;
    for (const auto& sc : row->cases) {
        auto kept = std::find_if(existing.begin(), existing.end(),
                                 [&](const ButtonCase& c) { return c.when == sc.key; });
        if (kept != existing.end())
            out.push_back(*kept);
        else
            out.push_back({std::string(sc.key), std::string(sc.icon), std::string(sc.color), ""});
    }
    return out;
}

// An unknown state is stored as empty, the same as following none. A command filled in here counts
// as the button's own afterwards, so picking a second state does not replace it.
void pick_button_state(CustomButton& button, std::string_view state) {
    const ButtonStateRow* row = find_button_state(state);
    button.state = row ? std::string(state) : std::string();
    button.cases = cases_for_state(button.cases, button.state);
    if (row && button.action.empty()) button.action = std::string(row->action);
}

void pick_button_action(CustomButton& button, std::string_view action) {
    button.action = std::string(action);
    if (button.cases.empty()) button.cases.push_back({"", "", "text", ""});
}

std::string case_title(const CustomButton& button, const ButtonCase& c) {
    if (const ButtonStateRow* row = find_button_state(button.state)) {
        for (const auto& sc : row->cases)
            if (sc.key == c.when) return i18n::tr(state_case_label_id(*row, sc.key));
    }
    return i18n::tr("button-editor-case-always");
}

namespace {

// Returns null for an unknown id. The pointer goes into the button list, so it is valid only until
// that list changes.
const CustomButton* button_of(const ControlsConfig& config, std::uint64_t id) {
    for (const auto& b : config.buttons)
        if (b.id == id) return &b;
    return nullptr;
}

}  // namespace

std::vector<StripEntry> resolve_strip(const ControlsConfig& config, const StateSnapshot& snapshot,
                                      bool seekable) {
    std::vector<StripEntry> out;
    for (const auto& item : config.items) {
        if (const auto* piece = std::get_if<WellPiece>(&item)) {
            StripEntry e;
            e.kind =
                *piece == WellPiece::spacer ? StripEntry::Kind::spacer : StripEntry::Kind::divider;
            out.push_back(std::move(e));
            continue;
        }
        const CustomButton* b = button_of(config, std::get<std::uint64_t>(item));
        // A reference without a button draws nothing, so a configuration that was not cleaned up
        // can still be resolved.
        if (!b) continue;
        StripEntry e;
        e.id = b->id;
        e.object_name = "custom-button-" + std::to_string(b->id);
        e.action = b->action;
        e.look = resolve_button_look(*b, read_button_state(b->state, snapshot));
        e.disabled = !seekable && position_bound_action(b->action);
        // Must follow the look's assignment, which would overwrite it. The reason for being
        // disabled replaces the tooltip of the current case.
        if (e.disabled) e.look.tooltip = i18n::tr("position-bound-streaming");
        out.push_back(std::move(e));
    }
    // Reached with no items, or when every item is a reference without a button. The caller
    // therefore gets at least one entry.
    if (out.empty()) {
        StripEntry e;
        e.object_name = "custom-button-empty";
        e.look = placeholder_look();
        return {std::move(e)};
    }
    return out;
}

bool strip_follows_favourite(const ControlsConfig& config) {
    for (const auto& item : config.items)
        if (const auto* id = std::get_if<std::uint64_t>(&item))
            if (const CustomButton* b = button_of(config, *id); b && b->state == "player.favourite")
                return true;
    return false;
}

namespace {

constexpr std::uint64_t kSpacerCode = 0;
constexpr std::uint64_t kDividerCode = 1;
constexpr std::uint64_t kFirstButtonCode = 2;

}  // namespace

// Names carry the id while values carry the place. Buttons with ids 7 and 4 give chip b7 with code
// 2 and chip b4 with code 3.
std::vector<panel_api::ArrangeChip> controls_arrange_chips(const ControlsConfig& config) {
    std::vector<panel_api::ArrangeChip> out;
    for (std::size_t i = 0; i < config.buttons.size(); ++i) {
        const CustomButton& b = config.buttons[i];
        panel_api::ArrangeChip chip;
        chip.name = "b" + std::to_string(b.id);
        chip.label = b.action.empty() ? i18n::tr("button-editor-unnamed") : action_label(b.action);
        // The first case stands for the button whatever its state is now, as no snapshot is read
        // here.
        chip.icon = !b.cases.empty() && is_button_icon(b.cases.front().icon)
                        ? b.cases.front().icon
                        : std::string(kPlaceholderIcon);
        chip.value = kFirstButtonCode + i;
        out.push_back(std::move(chip));
    }
    out.push_back({"head-piece-spacer", i18n::tr("head-piece-spacer"), "icons/move-horizontal.svg",
                   kSpacerCode, true});
    out.push_back({"head-piece-divider", i18n::tr("head-piece-divider"), "icons/minus.svg",
                   kDividerCode, true});
    return out;
}

// With buttons 7 and 4, the strip 4, divider, 7 becomes 3, 1, 2. A reference without a button adds
// no code.
panel_api::ArrangeRows controls_arrangement(const ControlsConfig& config) {
    std::vector<std::uint64_t> row;
    for (const auto& item : config.items) {
        if (const auto* piece = std::get_if<WellPiece>(&item)) {
            row.push_back(*piece == WellPiece::spacer ? kSpacerCode : kDividerCode);
            continue;
        }
        const auto id = std::get<std::uint64_t>(item);
        for (std::size_t i = 0; i < config.buttons.size(); ++i)
            if (config.buttons[i].id == id) {
                row.push_back(kFirstButtonCode + i);
                break;
            }
    }
    return {std::move(row)};
}

// The ids must be in the order the codes were made from: 3, 1, 2 with ids 7, 4 gives 4, divider,
// 7. A repeated button code comes back repeated; clean_strip is what removes it.
std::vector<WellItem> controls_items_of(const std::vector<std::uint64_t>& codes,
                                        const std::vector<std::uint64_t>& button_ids) {
    std::vector<WellItem> out;
    for (std::uint64_t code : codes) {
        // Both piece codes are tested before the subtraction, which is unsigned and would wrap for
        // 0 and 1. With two ids, code 4 gives place 2 and is dropped.
        if (code == kSpacerCode)
            out.emplace_back(WellPiece::spacer);
        else if (code == kDividerCode)
            out.emplace_back(WellPiece::divider);
        else if (code - kFirstButtonCode < button_ids.size())
            out.emplace_back(button_ids[code - kFirstButtonCode]);
    }
    return out;
}

}  // namespace zyv::panels::controls
