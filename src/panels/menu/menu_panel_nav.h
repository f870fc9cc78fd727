#pragma once
// The menu panel's dropdown state and its rules: the mouse opening it at the
// pointer, hovering menus and openers, and the keys that walk four levels
// (the six menus, a menu's rows, an opener's popup, a group of the panel
// window popup) with wrap-around, descend, step back and choose. Rows come
// from the source at the moment they are walked. Plain C++ over a source the
// caller gives. UI thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "panels/menu/menu_rows.h"

namespace zyv::panels::menu {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct MenuNavState {
    bool open = false;
    double anchor_x = 0, anchor_y = 0;
    std::optional<std::size_t> open_menu;
    std::optional<std::size_t> menu_cursor;
    std::optional<std::size_t> open_item;   // the opener's item position
    std::optional<std::size_t> row_cursor;  // an item position of the open menu
    std::optional<std::size_t> popup_cursor;
    std::optional<std::size_t> open_group;  // a popup row index
    std::optional<std::size_t> group_cursor;
    bool operator==(const MenuNavState&) const = default;
};

inline constexpr std::uint8_t kModShift = 1, kModCtrl = 2, kModAlt = 4, kModSuper = 8, kModFn = 16;

class MenuPanelNav {
public:
    explicit MenuPanelNav(const MenuRowSource& rows) : rows_(rows) {}

    const MenuNavState& state() const { return state_; }
    /// Runs after every change the view must draw.
    void on_redraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    /// Runs a chosen row after the dropdown closed.
    void on_perform(std::function<void(const MenuPanelRow&)> perform) {
        perform_ = std::move(perform);
    }
    void set_button_bounds(Rect bounds) { button_ = bounds; }

    // ---- the mouse
    void open_at(double x, double y);
    void close();
    void hover_menu(std::size_t menu);
    /// Level 1 row (index among the open menu's drawn rows), level 2 popup
    /// row, level 3 group row.
    void hover_row(int level, std::size_t index);
    void press_row(int level, std::size_t index);

    // ---- the keys
    /// Whether the key was consumed.
    bool key(std::string_view name, std::uint8_t modifiers);

    // ---- what each level walks now
    std::vector<MenuPanelRow> level1_rows() const;  // every drawn row
    std::vector<MenuPanelRow> level1_focusable() const;
    std::vector<MenuPanelRow> level2_rows() const;
    std::vector<MenuPanelRow> level3_rows() const;

private:
    void reset_levels();
    void redraw();
    void move(int d);
    void activate();
    void step_back();
    void escape();
    void choose(const MenuPanelRow& row);
    void open_popup(std::size_t item);

    const MenuRowSource& rows_;
    MenuNavState state_;
    std::optional<Rect> button_;
    std::function<void()> redraw_;
    std::function<void(const MenuPanelRow&)> perform_;
};

/// Whether a popup opens to the left of its row: the parent's bounds are
/// known, its left edge is at 240 px or more, and either the parent itself
/// opened left of the grandparent or less than 240 px of room remains.
bool popup_opens_left(const std::optional<Rect>& parent, const std::optional<Rect>& grandparent,
                      double viewport_width);

}  // namespace zyv::panels::menu
