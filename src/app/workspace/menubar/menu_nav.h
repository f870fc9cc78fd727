#pragma once
// The menubar's state in one window and its rules: the Alt tap and double
// tap (with a clock the caller gives), keyboard navigation through the six
// menus and two levels of submenus with wrap-around, access letters, the
// pointer's presses, the reveal of a hidden bar and the compact form. Plain
// C++: the caller reads the state and draws it. UI thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel_kit/actions/app_menu.h"

namespace zyv::workspace {

/// A row of a submenu list as navigation sees it.
struct NavRow {
    /// It opens a deeper list (New Window from Panel's groups).
    bool opens = false;
};

/// Where the rows come from; the menubar lists them when a level opens.
class MenuRowSource {
public:
    virtual ~MenuRowSource() = default;
    /// The focusable entries of menu 0..5.
    virtual std::vector<panel_kit::AppMenuRow> entries(std::size_t menu) const = 0;
    /// The rows of the submenu opened from item `item` of `menu`.
    virtual std::vector<NavRow> submenu_rows(std::size_t menu, std::size_t item) const = 0;
    /// The rows of the list opened from row `row` of that submenu.
    virtual std::vector<NavRow> nested_rows(std::size_t menu, std::size_t item,
                                            std::size_t row) const = 0;
};

/// A row chosen with Enter or Space; the caller runs it.
struct ChosenRow {
    enum class Level : std::uint8_t { entry, submenu, nested };
    Level level = Level::entry;
    std::size_t menu = 0;
    std::size_t item = 0;    // the entry's item (entry), the opener's item (deeper)
    std::size_t row = 0;     // submenu row
    std::size_t nested = 0;  // nested row
    bool operator==(const ChosenRow&) const = default;
};

inline constexpr std::int64_t kAltTapMs = 400;
inline constexpr std::int64_t kAltDoubleTapMs = 500;
/// A press below this line (px from the window's top) ends navigation.
inline constexpr double kMenubarBand = 30.0;
inline constexpr std::size_t kMenuCount = 6;

class MenuNav {
public:
    explicit MenuNav(const MenuRowSource& rows) : rows_(rows) {}

    // ---- state the bar draws
    bool menu_nav() const { return menu_nav_; }
    std::optional<std::size_t> open_menu() const { return open_menu_; }
    std::size_t menu_focus() const { return menu_focus_; }
    std::optional<std::size_t> menu_highlight() const { return menu_highlight_; }
    std::optional<std::size_t> submenu() const { return submenu_; }
    std::optional<std::size_t> submenu_highlight() const { return submenu_highlight_; }
    std::optional<std::size_t> nested_submenu() const { return nested_submenu_; }
    std::optional<std::size_t> nested_highlight() const { return nested_highlight_; }
    bool collapsed() const { return collapsed_; }
    bool root_list_open() const { return root_list_open_; }
    bool pinned() const { return pinned_; }
    bool pointer_down() const { return pointer_down_; }
    bool alt_held() const { return alt_held_; }
    /// The key context the workspace declares.
    std::string key_context() const { return menu_nav_ ? "Workspace MenuNav" : "Workspace"; }

    /// Whether a hidden bar shows now.
    bool revealed() const;

    /// The hide-menubar flag, read at every render: off clears the pin.
    void set_hidden(bool hidden);
    bool hidden() const { return hidden_; }

    // ---- operations
    void set_menu_nav(bool on);
    /// Opens a menu; from the keyboard its first entry is highlighted.
    void open(std::size_t menu, bool highlight = true);
    /// Closes every menu and submenu; navigation stays as it is.
    void close_all();
    void menu_move(int delta);
    void menu_left();
    void menu_right();
    std::optional<ChosenRow> menu_activate();
    void menu_escape();

    /// Every modifier change (keys::Modifier flags) at `now_ms`.
    void on_modifiers(std::uint8_t modifiers, std::int64_t now_ms);
    /// The window lost activation: the tap in progress and a held Alt are
    /// forgotten (the release went elsewhere).
    void on_deactivated();

    /// A key press in navigation: its name ("down", "escape", "a") and the
    /// modifiers held. Whether it was consumed; a chosen row lands in
    /// `chosen`. Outside navigation only Escape on an open menu is taken.
    bool menu_nav_key(const std::string& key, std::uint8_t modifiers,
                      std::optional<ChosenRow>* chosen);
    /// The capture step's first part: any key spoils a tap in progress.
    void key_seen();
    /// Escape that no one took: unpins a pinned bar; whether it did.
    bool bubble_escape(std::uint8_t modifiers);

    // ---- the mouse on the bar and its popups
    /// A title: closes what is open, then opens it unless it was the open one.
    /// Navigation stays as it was: the pointer neither starts nor ends it.
    void title_pressed(std::size_t menu);
    /// The compact form's button: closes everything, then opens the root
    /// list if it was closed; navigation stays as it was.
    void menu_button_pressed();
    /// A row of the root list: its menu opens beside it.
    void root_row_hovered(std::size_t menu);
    /// An opener row of the open menu, or a plain one (none).
    void entry_hovered(std::optional<std::size_t> opener_item);
    /// An opener row of the first-level submenu, or a plain one (none).
    void submenu_row_hovered(std::optional<std::size_t> opener_row);
    /// The open submenu's opener row no longer shows (a switch while it was
    /// open): it closes with the list below it.
    void submenu_gone();
    /// Likewise the second level's opener row.
    void nested_gone();

    /// A pointer press at `y` px from the window's top, and a release. A
    /// press on an open popup is left to the popup's rows: ending navigation
    /// there would close the menu before the row under the pointer runs.
    void pointer_pressed(double y, bool over_popup = false);
    void pointer_released();

    /// The pinned bar's strip was entered or left by the pointer.
    void reveal_hovered(bool inside);

    /// Access letters of the translated titles.
    void set_mnemonics(std::vector<panel_kit::Mnemonic> mnemonics) {
        mnemonics_ = std::move(mnemonics);
    }
    const std::vector<panel_kit::Mnemonic>& mnemonics() const { return mnemonics_; }

    /// The compact rule after a layout: the bar's x and width, and the x of
    /// the end of its content. Whether the form changed.
    bool measured(std::optional<double> bar_x, double bar_width, double marker_x);

private:
    /// Closes the innermost open submenu level; whether there was one.
    bool close_submenu();
    std::vector<NavRow> entry_rows(std::size_t menu) const;
    void highlight_first_or_last(std::optional<std::size_t>& highlight, std::size_t count,
                                 int delta) const;
    void open_submenu_of_highlight();

    const MenuRowSource& rows_;
    bool menu_nav_ = false;
    std::optional<std::size_t> open_menu_;
    std::size_t menu_focus_ = 0;
    std::optional<std::size_t> menu_highlight_;  // an entry's item position
    std::optional<std::size_t> submenu_;
    std::optional<std::size_t> submenu_highlight_;
    std::optional<std::size_t> nested_submenu_;
    std::optional<std::size_t> nested_highlight_;
    bool collapsed_ = false;
    double needed_width_ = 0;
    bool root_list_open_ = false;
    bool pointer_down_ = false;
    bool pinned_ = false;
    bool pinned_hovered_ = false;
    bool hidden_ = false;
    bool alt_held_ = false;
    std::uint8_t modifiers_ = 0;  // the flags of the last modifier change
    std::optional<std::int64_t> alt_down_at_;
    std::optional<std::int64_t> last_alt_tap_at_;
    std::vector<panel_kit::Mnemonic> mnemonics_;
};

}  // namespace zyv::workspace
