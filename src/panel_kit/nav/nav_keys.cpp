/*
 * Sorts a keystroke into select-all, navigation, phrase text or nothing, and finds the row a
 * phrase matches. The order of tests in nav_key_down matters, since the first branch that applies
 * ends the call. Typing and cycling share type_ahead_search and finish in select_match, while the
 * phrase itself stays in the panel's TypeAheadState.
 */
#include "panel_kit/nav/nav_keys.h"

#include <array>

namespace zyv::panel_kit {

bool is_nav_key_name(std::string_view name) {
    static constexpr std::array<std::string_view, 10> names = {
        "up", "down", "left", "right", "home", "end", "pageup", "pagedown", "enter", "escape"};
    for (auto n : names)
        if (n == name) return true;
    return false;
}

// Visits each row at most once, `start` first: start 3 of 4 rows forward gives 3, 0, 1, 2. With no
// rows the loop is skipped, which keeps cyclic_search_position from dividing by zero.
std::optional<std::size_t> type_ahead_search(const NavPanel& panel, std::size_t start,
                                             bool backward, std::string_view typed) {
    const std::size_t n = panel.row_count();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t row = cyclic_search_position(start, n, k, backward);
        if (panel.row_matches(row, typed)) return row;
    }
    return std::nullopt;
}

bool nav_key_down(NavPanel& panel, const NavKey& key, NavInstant now) {
    if (panel.text_input_focused()) return false;
    if (key.mods.control && !key.mods.alt && !key.mods.platform && key.name == "a")
        return panel.select_all();
    if (key.mods.control || key.mods.alt || key.mods.platform) return false;
    panel.note_scroll_keystroke(now);

    if (is_nav_key_name(key.name) && panel.takes_key(key.name)) {
        if (key.name == "escape") {
            if (type_ahead_clear(panel.type_ahead()))
                panel.refresh();
            else
                panel.escape_action();
        } else {
            panel.navigate(key.name, key.mods.shift);
        }
        return true;
    }

    if (!is_typed_text(key.text)) return false;
    TypeAheadState& state = panel.type_ahead();
    // A space may extend a live phrase but not begin one; otherwise it is left untaken.
    if (key.text == " " && !type_ahead_active(state.last_key, now)) return false;
    const bool extended = type_ahead_push(state, key.text, now);
    panel.start_lapse_refresh();
    panel.refresh();
    const std::size_t n = panel.row_count();
    if (n == 0) return true;
    const auto reference = panel.reference_row();
    // The current row may still match a longer phrase, so it is tried first; a new phrase looks
    // beyond it. With reference 4 of 5 rows, extending starts at 4 and a new phrase at 5, which
    // wraps to 0.
    const std::size_t start = reference ? *reference + (extended ? 0 : 1) : 0;
    if (auto match = type_ahead_search(panel, start, false, state.typed))
        panel.select_match(*match);
    return true;
}

bool nav_focus_lost(NavPanel& panel) {
    if (!type_ahead_clear(panel.type_ahead())) return false;
    panel.refresh();
    return true;
}

bool type_ahead_cycle(NavPanel& panel, bool backward) {
    const std::string typed = panel.type_ahead().typed;
    const std::size_t n = panel.row_count();
    if (typed.empty() || n == 0) return false;
    const auto reference = panel.reference_row();
    std::size_t start = 0;
    // Adding n before taking 1 keeps the unsigned value from wrapping below zero: reference 0 of 5
    // starts at 4.
    if (backward)
        start = reference ? (*reference % n + n - 1) % n : n - 1;
    else
        start = reference ? *reference + 1 : 0;
    auto match = type_ahead_search(panel, start, backward, typed);
    if (!match) return false;
    panel.select_match(*match);
    return true;
}

}  // namespace zyv::panel_kit
