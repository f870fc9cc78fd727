/*
 * Keeps which levels of the dropdown are open and where the cursor stands, and changes both by
 * pointer or key. The deepest open level takes the keys: a group first, then an item's popup, then
 * the menu's rows, then the menus themselves. Each level's rows are fetched from the source when
 * needed and never stored, so cursors are checked against a fresh list. A change ends in the
 * redraw callback; choosing a row closes the dropdown and redraws before the perform callback
 * runs.
 */
#include "panels/menu/menu_panel_nav.h"

#include <algorithm>

namespace zyv::panels::menu {
namespace {

// Bounds the hovered menu and the wrap-around of the menu cursor, so it has to agree with the
// menus the source serves.
constexpr std::size_t kMenus = 6;

// Steps a cursor by `d` with wrap-around. Without a cursor, down starts at the first row and up at
// the last; an empty list gives no cursor. Adding `m` before the second remainder handles
// negatives: from 0 up among 6, -1 % 6 is -1, plus 6 is 5.
std::optional<std::size_t> moved(std::optional<std::size_t> cursor, std::size_t n, int d) {
    if (n == 0) return std::nullopt;
    if (!cursor) return d > 0 ? 0 : n - 1;
    const auto c = std::int64_t(*cursor) + d;
    const auto m = std::int64_t(n);
    return std::size_t(((c % m) + m) % m);
}

// Closes the innermost open popup level, the group before the item's popup;
// false when neither is open. Backing out and escaping both start so.
bool close_popup(MenuNavState& state) {
    if (state.open_group) {
        state.open_group.reset();
        state.group_cursor.reset();
    } else if (state.open_item) {
        state.open_item.reset();
        state.popup_cursor.reset();
        state.group_cursor.reset();
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<MenuPanelRow> MenuPanelNav::level1_rows() const {
    if (!state_.open_menu || !rows_.menu) return {};
    return rows_.menu(*state_.open_menu);
}

// Headings and captions are dropped, so an index into this list is not an index into the drawn
// rows. Callers match rows by `item` instead.
std::vector<MenuPanelRow> MenuPanelNav::level1_focusable() const {
    auto rows = level1_rows();
    std::erase_if(rows, [](const MenuPanelRow& r) { return !r.focusable(); });
    return rows;
}

std::vector<MenuPanelRow> MenuPanelNav::level2_rows() const {
    if (!state_.open_menu || !state_.open_item || !rows_.popup) return {};
    return rows_.popup(*state_.open_menu, *state_.open_item);
}

std::vector<MenuPanelRow> MenuPanelNav::level3_rows() const {
    if (!state_.open_menu || !state_.open_item || !state_.open_group || !rows_.group) return {};
    return rows_.group(*state_.open_menu, *state_.open_item, *state_.open_group);
}

// Leaves `open` and the anchor alone; callers set those themselves.
void MenuPanelNav::reset_levels() {
    state_.open_menu.reset();
    state_.menu_cursor.reset();
    state_.open_item.reset();
    state_.row_cursor.reset();
    state_.popup_cursor.reset();
    state_.open_group.reset();
    state_.group_cursor.reset();
}

void MenuPanelNav::redraw() {
    if (redraw_) redraw_();
}

void MenuPanelNav::open_at(double x, double y) {
    state_.open = true;
    state_.anchor_x = x;
    state_.anchor_y = y;
    reset_levels();
    redraw();
}

void MenuPanelNav::close() {
    state_.open = false;
    reset_levels();
    redraw();
}

void MenuPanelNav::hover_menu(std::size_t menu) {
    if (!state_.open || menu >= kMenus) return;
    // Moving within the same menu must not reach the resets below, or its open popup would close
    // under the pointer.
    if (state_.open_menu == menu) return;
    state_.open_menu = menu;
    state_.menu_cursor = menu;
    state_.open_item.reset();
    state_.row_cursor.reset();
    state_.popup_cursor.reset();
    state_.open_group.reset();
    state_.group_cursor.reset();
    redraw();
}

// Opens an item's popup with nothing selected in it and any group closed. It doesn't redraw; the
// callers do, after placing their cursor.
void MenuPanelNav::open_popup(std::size_t item) {
    state_.open_item = item;
    state_.popup_cursor.reset();
    state_.open_group.reset();
    state_.group_cursor.reset();
}

void MenuPanelNav::hover_row(int level, std::size_t index) {
    if (!state_.open) return;
    if (level == 1) {
        const auto rows = level1_rows();
        if (index >= rows.size()) return;
        const auto& row = rows[index];
        if (row.kind == MenuPanelRow::Kind::submenu) {
            if (state_.open_item == row.item) return;
            open_popup(row.item);
        } else if (row.kind == MenuPanelRow::Kind::action) {
            // Resting on a plain action closes the popup a neighbouring row had opened. With none
            // open nothing changes, so no redraw is spent.
            if (!state_.open_item) return;
            state_.open_item.reset();
            state_.popup_cursor.reset();
            state_.open_group.reset();
            state_.group_cursor.reset();
        } else {
            return;
        }
        redraw();
    } else if (level == 2) {
        const auto rows = level2_rows();
        // Groups are known by their row index in the popup, not by `item`, and level3_rows() hands
        // that same index to the source.
        if (index >= rows.size() || rows[index].kind != MenuPanelRow::Kind::submenu) return;
        if (state_.open_group == index) return;
        state_.open_group = index;
        state_.group_cursor.reset();
        redraw();
    }
}

// Only actions respond to a press; submenu rows open by hover or key. A level other than 1 or 2 is
// read as the group's.
void MenuPanelNav::press_row(int level, std::size_t index) {
    std::vector<MenuPanelRow> rows = level == 1   ? level1_rows()
                                     : level == 2 ? level2_rows()
                                                  : level3_rows();
    if (index >= rows.size()) return;
    const auto& row = rows[index];
    if (row.kind == MenuPanelRow::Kind::action) choose(row);
}

void MenuPanelNav::choose(const MenuPanelRow& row) {
    // The rows' state is the menubar's: what it shows disabled runs nothing here either.
    if (!row.enabled) return;
    const MenuPanelRow chosen = row;
    // Closed and redrawn before the row runs, so whatever it does finds the dropdown already shut.
    state_.open = false;
    reset_levels();
    redraw();
    if (perform_) perform_(chosen);
}

// Shift is let through, while any other modifier leaves the key to others. A closed dropdown takes
// only down, enter and space; an open one consumes every unmodified key, even those that do
// nothing here.
bool MenuPanelNav::key(std::string_view name, std::uint8_t modifiers) {
    if (modifiers & (kModCtrl | kModAlt | kModSuper | kModFn)) return false;
    if (!state_.open) {
        if (name != "down" && name != "enter" && name != "space") return false;
        // The dropdown hangs from the button's lower left corner: a button at x 10, y 4 with
        // height 24 anchors it at 10, 28. Until bounds are reported the anchor is 0, 0.
        const Rect b = button_.value_or(Rect{});
        state_.open = true;
        state_.anchor_x = b.x;
        state_.anchor_y = b.y + b.height;
        reset_levels();
        state_.menu_cursor = 0;
        redraw();
        return true;
    }
    if (name == "up")
        move(-1);
    else if (name == "down")
        move(+1);
    else if (name == "left")
        step_back();
    else if (name == "right" || name == "enter" || name == "space")
        activate();
    else if (name == "escape")
        escape();
    return true;
}

void MenuPanelNav::move(int d) {
    if (state_.open_group) {
        state_.group_cursor = moved(state_.group_cursor, level3_rows().size(), d);
    } else if (!state_.open_item) {
        if (!state_.row_cursor) {
            state_.menu_cursor = moved(state_.menu_cursor, kMenus, d);
            // Once a menu is open, the open menu follows the cursor, so up and down switch between
            // menus; before that only the cursor moves.
            if (state_.open_menu) {
                state_.open_menu = state_.menu_cursor;
                state_.popup_cursor.reset();
                state_.group_cursor.reset();
            }
        } else {
            const auto rows = level1_focusable();
            if (!state_.open_menu || rows.empty()) {
                state_.row_cursor.reset();
            } else {
                // `row_cursor` holds an item position, so it is first found in the focusable list.
                // With an action at 0, a heading at 1 and a submenu at 2, down from 0 goes to list
                // index 1, which is item 2. If the item is gone, `at` stays empty and the walk
                // starts from an end.
                std::optional<std::size_t> at;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].item == *state_.row_cursor) at = i;
                state_.row_cursor = rows[*moved(at, rows.size(), d)].item;
            }
        }
    } else if (!state_.open_menu) {
        state_.popup_cursor.reset();
    } else {
        state_.popup_cursor = moved(state_.popup_cursor, level2_rows().size(), d);
    }
    redraw();
}

// Enters or chooses what the cursor is on at the deepest open level. `from` records that level,
// since a submenu row opens a popup from level 1 and a group from level 2.
void MenuPanelNav::activate() {
    std::optional<MenuPanelRow> row;
    int from = 0;
    if (state_.open_group) {
        const auto rows = level3_rows();
        if (state_.group_cursor && *state_.group_cursor < rows.size())
            row = rows[*state_.group_cursor];
        from = 3;
    } else if (state_.open_item) {
        const auto rows = level2_rows();
        if (state_.open_menu && state_.popup_cursor && *state_.popup_cursor < rows.size())
            row = rows[*state_.popup_cursor];
        from = 2;
    } else if (!state_.row_cursor) {
        // No row is selected yet, so this descends from the menus into the first focusable row. A
        // dropdown opened by pointer may have no menu cursor, and then menu 0 is taken.
        const std::size_t menu = state_.menu_cursor.value_or(0);
        state_.open_menu = menu;
        state_.menu_cursor = menu;
        state_.popup_cursor.reset();
        state_.group_cursor.reset();
        const auto rows = level1_focusable();
        if (!rows.empty()) state_.row_cursor = rows.front().item;
        redraw();
        return;
    } else {
        for (const auto& r : level1_focusable())
            if (r.item == *state_.row_cursor) row = r;
        from = 1;
    }
    if (!row) return;
    if (row->kind == MenuPanelRow::Kind::submenu) {
        if (from == 1) {
            open_popup(row->item);
            if (!level2_rows().empty()) state_.popup_cursor = 0;
        } else if (from == 2) {
            // The cursor is known to be set: a row from level 2 is found only through it.
            state_.open_group = *state_.popup_cursor;
            state_.group_cursor.reset();
            if (!level3_rows().empty()) state_.group_cursor = 0;
        }
        redraw();
        return;
    }
    choose(*row);
}

void MenuPanelNav::step_back() {
    if (close_popup(state_)) {
        redraw();
        return;
    }
    // Going left from a row returns to the menus with the menu still open; a second press closes
    // the dropdown. escape() instead closes the menu together with its row cursor first.
    if (state_.row_cursor) {
        state_.row_cursor.reset();
    } else {
        state_.open = false;
        state_.open_menu.reset();
        state_.menu_cursor.reset();
        state_.popup_cursor.reset();
        state_.group_cursor.reset();
    }
    redraw();
}

void MenuPanelNav::escape() {
    if (close_popup(state_)) {
        redraw();
        return;
    }
    if (state_.open_menu) {
        state_.open_menu.reset();
        state_.row_cursor.reset();
    } else {
        state_.open = false;
        reset_levels();
    }
    redraw();
}

// The order of the tests matters: a parent left of 240 opens to the right whatever else holds. A
// parent at 500 under a grandparent at 740 keeps going left. Otherwise room decides: 700 + 240 +
// 240 is 1180, which in a viewport of 1100 opens left.
bool popup_opens_left(const std::optional<Rect>& parent, const std::optional<Rect>& grandparent,
                      double viewport_width) {
    if (!parent || parent->x < 240) return false;
    if (grandparent && parent->x < grandparent->x) return true;
    return parent->x + parent->width + 240 > viewport_width;
}

}  // namespace zyv::panels::menu
