#pragma once
// The tab group's moves as rules over its tab list and active index:
// reordering a tab, finding the tab that holds a panel, and whether a tab
// may be split out into a group of its own. The tab group applies them and,
// when they report a change, notifies its observers and refreshes the window.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace zyv::dock {

/// Where the active tab ends up when the tab at `from` moves to `to`: it
/// follows its own move, and shifts by one when the move crosses it.
std::size_t active_after_move(std::size_t active, std::size_t from, std::size_t to);

/// Removes the tab at `from` and inserts it at `to` (the list keeps its
/// length) and adjusts `active`. False, and nothing changes, when `from`
/// equals `to` or either is not below the number of tabs.
template <class Tab>
bool move_tab(std::vector<Tab>& tabs, std::size_t& active, std::size_t from, std::size_t to) {
    if (from == to || from >= tabs.size() || to >= tabs.size()) return false;
    Tab moved = std::move(tabs[from]);
    tabs.erase(tabs.begin() + static_cast<std::ptrdiff_t>(from));
    tabs.insert(tabs.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    active = active_after_move(active, from, to);
    return true;
}

/// The index of the first tab `same` accepts (the tab showing the panel);
/// none when no tab does. Activating it is the group's own step.
template <class Tab, class Same>
std::optional<std::size_t> tab_holding(const std::vector<Tab>& tabs, Same&& same) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (same(tabs[i])) return i;
    return std::nullopt;
}

/// A tab may leave its group for a group of its own only when the index is
/// a tab, the group keeps at least one other tab and its parent stack exists.
bool can_split_out(std::size_t index, std::size_t tab_count, bool parent_alive);

}  // namespace zyv::dock
