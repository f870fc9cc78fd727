/*
 * Tracks which menu, submenu and nested list are open and which row is highlighted, and changes
 * that from keys, modifier changes and pointer events. The levels nest strictly: a nested list
 * needs a submenu and a submenu needs an open menu, which is why the deeper code dereferences the
 * outer optionals unchecked. Up and down go to the innermost open list. Rows are asked from the
 * row source when needed rather than kept, so a remembered highlight may no longer match a row.
 * Keyboard navigation is a separate switch: menus can be open without it.
 */
#include "app/workspace/menubar/menu_nav.h"

#include "panel_kit/actions/key_chord.h"

namespace zyv::workspace {
namespace {

namespace keys = panel_kit::keys;

// `count` must not be zero, as it divides. C++ remainders keep the sign of the left side, so
// stepping back from 0 of 6 gives -1 and needs the 6 added to reach 5.
std::size_t wrap(std::size_t index, int delta, std::size_t count) {
    const auto n = static_cast<long long>(count);
    long long next = (static_cast<long long>(index) + delta) % n;
    if (next < 0) next += n;
    return static_cast<std::size_t>(next);
}

// Moves a highlight over `count` rows with wrap-around; with none it goes to
// the last row for -1 and the first for +1.
void step(std::optional<std::size_t>& highlight, std::size_t count, int delta) {
    // An index past the end, left from a longer list, counts as no highlight: 5 in a list of 3
    // goes to 0 on +1 and to 2 on -1.
    if (count == 0) {
        highlight.reset();
    } else if (!highlight || *highlight >= count) {
        highlight = delta < 0 ? count - 1 : 0;
    } else {
        highlight = wrap(*highlight, delta, count);
    }
}

constexpr std::uint8_t kOthers = keys::kCtrl | keys::kShift | keys::kSuper | keys::kFn;

}  // namespace

bool MenuNav::revealed() const {
    return pinned_ || menu_nav_ || open_menu_.has_value() || root_list_open_ ||
           (alt_held_ && !pointer_down_);
}

void MenuNav::set_hidden(bool hidden) {
    hidden_ = hidden;
    if (!hidden) {
        pinned_ = false;
        pinned_hovered_ = false;
    }
}

void MenuNav::close_all() {
    root_list_open_ = false;
    open_menu_.reset();
    menu_highlight_.reset();
    submenu_.reset();
    submenu_highlight_.reset();
    nested_submenu_.reset();
    nested_highlight_.reset();
}

void MenuNav::set_menu_nav(bool on) {
    // Asking for the state it already has changes nothing, so switching off navigation that is not
    // running leaves a menu opened by the pointer open.
    if (menu_nav_ == on) return;
    if (on) {
        menu_focus_ = open_menu_.value_or(0);
        if (collapsed_) root_list_open_ = true;
    } else {
        close_all();
    }
    menu_nav_ = on;
}

std::vector<NavRow> MenuNav::entry_rows(std::size_t menu) const {
    std::vector<NavRow> out;
    for (const auto& row : rows_.entries(menu))
        out.push_back(NavRow{row.kind == panel_kit::AppMenuRow::Kind::submenu});
    return out;
}

void MenuNav::open(std::size_t menu, bool highlight) {
    close_all();
    root_list_open_ = collapsed_;
    menu_focus_ = menu;
    open_menu_ = menu;
    const auto entries = rows_.entries(menu);
    if (highlight && !entries.empty()) menu_highlight_ = entries.front().item;
}

// The pointer opens and closes menus but never turns keyboard navigation on
// or off: a menu it opened leaves the keys to the window (Space still plays),
// and one opened while navigation runs takes the keys as before.
void MenuNav::title_pressed(std::size_t menu) {
    // Kept from before close_all(), which forgets it; without the copy a second press on the same
    // title would reopen the menu.
    const std::optional<std::size_t> was = open_menu_;
    close_all();
    if (was == menu) return;
    open(menu, menu_nav_);
}

void MenuNav::menu_button_pressed() {
    const bool was_open = root_list_open_;
    close_all();
    root_list_open_ = !was_open;
}

void MenuNav::root_row_hovered(std::size_t menu) {
    // Staying on the row of the menu already open skips open(), which would close its submenus.
    if (open_menu_ != menu) {
        open(menu, false);
        root_list_open_ = true;
    }
    menu_focus_ = menu;
}

void MenuNav::entry_hovered(std::optional<std::size_t> opener_item) {
    if (!open_menu_) return;
    if (opener_item) {
        // Moving within the same opener keeps its submenu and what is open below it; another row
        // drops the lower levels.
        if (submenu_ == opener_item) return;
        submenu_ = opener_item;
        submenu_highlight_.reset();
    } else {
        submenu_.reset();
        submenu_highlight_.reset();
    }
    nested_submenu_.reset();
    nested_highlight_.reset();
}

void MenuNav::submenu_row_hovered(std::optional<std::size_t> opener_row) {
    if (!submenu_) return;
    if (nested_submenu_ == opener_row) return;
    nested_submenu_ = opener_row;
    nested_highlight_.reset();
}

void MenuNav::menu_move(int delta) {
    if (!open_menu_) {
        if (root_list_open_) {
            menu_focus_ = wrap(menu_focus_, delta, kMenuCount);
            return;
        }
        open(menu_focus_);
        if (delta < 0) {
            const auto entries = rows_.entries(menu_focus_);
            if (entries.empty())
                menu_highlight_.reset();
            else
                menu_highlight_ = entries.back().item;
        }
        return;
    }
    if (nested_submenu_) {
        step(nested_highlight_, rows_.nested_rows(*open_menu_, *submenu_, *nested_submenu_).size(),
             delta);
        return;
    }
    if (submenu_) {
        step(submenu_highlight_, rows_.submenu_rows(*open_menu_, *submenu_).size(), delta);
        return;
    }
    // The highlight holds an entry's item number, not its place in the list, so it is translated
    // both ways: with items 0, 2 and 5 and the highlight at 2, +1 goes from index 1 to 2 and so to
    // item 5. A highlight that matches no entry counts as none.
    const auto entries = rows_.entries(*open_menu_);
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (menu_highlight_ && entries[i].item == *menu_highlight_) index = i;
    step(index, entries.size(), delta);
    if (index)
        menu_highlight_ = entries[*index].item;
    else
        menu_highlight_.reset();
}

void MenuNav::submenu_gone() {
    nested_gone();
    submenu_.reset();
    submenu_highlight_.reset();
}

void MenuNav::nested_gone() {
    nested_submenu_.reset();
    nested_highlight_.reset();
}

bool MenuNav::close_submenu() {
    if (nested_submenu_) {
        nested_submenu_.reset();
        nested_highlight_.reset();
        return true;
    }
    if (!submenu_) return false;
    submenu_.reset();
    submenu_highlight_.reset();
    nested_highlight_.reset();
    return true;
}

// Goes back one level where there is one. On a plain bar it moves to the previous menu, opening it
// only if a menu was open; from menu 0 it wraps to 5.
void MenuNav::menu_left() {
    if (close_submenu()) return;
    if (root_list_open_) {
        open_menu_.reset();
        menu_highlight_.reset();
    } else {
        menu_focus_ = wrap(menu_focus_, -1, kMenuCount);
        if (open_menu_) open(menu_focus_);
    }
}

void MenuNav::open_submenu_of_highlight() {
    submenu_ = *menu_highlight_;
    nested_submenu_.reset();
    nested_highlight_.reset();
    submenu_highlight_.reset();
    if (!rows_.submenu_rows(*open_menu_, *submenu_).empty()) submenu_highlight_ = 0;
}

// Opens the highlighted row's list when it has one. Inside a submenu a row without one does
// nothing, while in a top menu it moves on to the next menu, except beside the root list.
void MenuNav::menu_right() {
    if (nested_submenu_) return;
    if (submenu_) {
        const auto rows = rows_.submenu_rows(*open_menu_, *submenu_);
        if (submenu_highlight_ && *submenu_highlight_ < rows.size() &&
            rows[*submenu_highlight_].opens) {
            nested_submenu_ = *submenu_highlight_;
            nested_highlight_.reset();
            if (!rows_.nested_rows(*open_menu_, *submenu_, *nested_submenu_).empty())
                nested_highlight_ = 0;
        }
        return;
    }
    if (open_menu_) {
        for (const auto& row : rows_.entries(*open_menu_)) {
            if (menu_highlight_ && row.item == *menu_highlight_ &&
                row.kind == panel_kit::AppMenuRow::Kind::submenu) {
                open_submenu_of_highlight();
                return;
            }
        }
        if (!root_list_open_) open(wrap(menu_focus_, +1, kMenuCount));
        return;
    }
    if (root_list_open_)
        open(menu_focus_);
    else
        menu_focus_ = wrap(menu_focus_, +1, kMenuCount);
}

// Yields a row only when the highlight is a plain one; a row with a deeper list opens it instead.
// The choice is stored as plain positions, so it outlives set_menu_nav(false), which closes the
// menus when navigation was running.
std::optional<ChosenRow> MenuNav::menu_activate() {
    if (!open_menu_) {
        open(menu_focus_);
        return std::nullopt;
    }
    const std::size_t menu = *open_menu_;
    std::optional<ChosenRow> chosen;
    if (nested_submenu_) {
        if (!nested_highlight_) return std::nullopt;
        chosen = ChosenRow{ChosenRow::Level::nested, menu, *submenu_, *nested_submenu_,
                           *nested_highlight_};
    } else if (submenu_) {
        if (!submenu_highlight_) return std::nullopt;
        const auto rows = rows_.submenu_rows(menu, *submenu_);
        if (*submenu_highlight_ < rows.size() && rows[*submenu_highlight_].opens) {
            menu_right();
            return std::nullopt;
        }
        chosen = ChosenRow{ChosenRow::Level::submenu, menu, *submenu_, *submenu_highlight_, 0};
    } else {
        if (!menu_highlight_) return std::nullopt;
        for (const auto& row : rows_.entries(menu)) {
            if (row.item != *menu_highlight_) continue;
            if (row.kind == panel_kit::AppMenuRow::Kind::submenu) {
                menu_right();
                return std::nullopt;
            }
            chosen = ChosenRow{ChosenRow::Level::entry, menu, row.item, 0, 0};
        }
        if (!chosen) return std::nullopt;
    }
    set_menu_nav(false);
    return chosen;
}

// Each call undoes one level: the inner list, then the menu, then navigation together with the
// pin. In the compact form the menu closes back to the root list, which goes with navigation.
void MenuNav::menu_escape() {
    if (close_submenu()) return;
    if (open_menu_ && root_list_open_) {
        open_menu_.reset();
        menu_highlight_.reset();
    } else if (open_menu_) {
        close_all();
    } else {
        set_menu_nav(false);
        if (pinned_) {
            pinned_ = false;
            pinned_hovered_ = false;
            set_menu_nav(false);
        }
    }
}

// A tap is judged on release. Alt down at 1000 and up at 1200 lasted 200, within 400, so it is a
// tap; another one released at 1600 comes 400 after the first release, within 500, and makes a
// double tap.
void MenuNav::on_modifiers(std::uint8_t modifiers, std::int64_t now_ms) {
    const bool was_held = alt_held_;
    const std::uint8_t before = modifiers_;
    modifiers_ = modifiers;
    alt_held_ = (modifiers & keys::kAlt) != 0;
    if (alt_held_) {
        // Alt showing up while another modifier was held is no lone press:
        // with Shift down the Alt key reads as the platform key and turns
        // into Alt only when Shift is let go.
        if ((modifiers & kOthers) || (before & kOthers) || pointer_down_) {
            alt_down_at_.reset();
            last_alt_tap_at_.reset();
        } else if (!was_held && !alt_down_at_) {
            // Only Alt going down starts a tap: Control let go first after
            // Control+Alt leaves Alt held alone, and that is no tap.
            alt_down_at_ = now_ms;
        }
        return;
    }
    const std::optional<std::int64_t> down = alt_down_at_;
    alt_down_at_.reset();
    if (!down || now_ms - *down > kAltTapMs) {
        last_alt_tap_at_.reset();
        return;
    }
    const std::optional<std::int64_t> last = last_alt_tap_at_;
    last_alt_tap_at_.reset();
    // On a visible bar the second tap reverses the first, leaving navigation as it was; on a
    // hidden one a single tap is only remembered, and the double tap switches the pin and
    // navigation together.
    if (last && now_ms - *last <= kAltDoubleTapMs) {
        if (hidden_) {
            pinned_ = !pinned_;
            pinned_hovered_ = false;
            set_menu_nav(pinned_);
        } else {
            set_menu_nav(!menu_nav_);
        }
        return;
    }
    last_alt_tap_at_ = now_ms;
    if (!hidden_) set_menu_nav(!menu_nav_);
}

void MenuNav::on_deactivated() {
    alt_held_ = false;
    modifiers_ = 0;
    alt_down_at_.reset();
    last_alt_tap_at_.reset();
    // Left set, it would keep Alt from showing a hidden bar and from starting a tap until the next
    // release.
    pointer_down_ = false;
}

void MenuNav::key_seen() {
    alt_down_at_.reset();
    last_alt_tap_at_.reset();
}

bool MenuNav::menu_nav_key(const std::string& key, std::uint8_t modifiers,
                           std::optional<ChosenRow>* chosen) {
    // Shift is let through: Shift with down moves like down. The other modifiers leave the key to
    // the window even during navigation.
    if (modifiers & (keys::kCtrl | keys::kAlt | keys::kSuper | keys::kFn)) return false;
    if (!menu_nav_) {
        // A menu the pointer opened still closes on Escape, one level at a
        // time; every other key keeps its meaning in the window.
        if (key != "escape" || (!open_menu_ && !root_list_open_)) return false;
        if (close_submenu()) return true;
        if (open_menu_ && root_list_open_) {
            open_menu_.reset();
            menu_highlight_.reset();
        } else {
            close_all();
        }
        return true;
    }
    if (key == "up") {
        menu_move(-1);
    } else if (key == "down") {
        menu_move(+1);
    } else if (key == "left") {
        menu_left();
    } else if (key == "right") {
        menu_right();
    } else if (key == "enter" || key == "space") {
        auto row = menu_activate();
        // Written also when no row came back, so a caller's old value is cleared.
        if (chosen) *chosen = row;
    } else if (key == "escape") {
        menu_escape();
    } else if (!key.empty() && !keys::is_named_key(key)) {
        for (std::size_t i = 0; i < mnemonics_.size() && i < kMenuCount; ++i) {
            if (!mnemonics_[i].letter.empty() && mnemonics_[i].letter == key) {
                open(i);
                break;
            }
        }
    }
    // Everything else is swallowed while navigation runs.
    return true;
}

bool MenuNav::bubble_escape(std::uint8_t modifiers) {
    if (modifiers != 0 || !pinned_) return false;
    pinned_ = false;
    pinned_hovered_ = false;
    set_menu_nav(false);
    return true;
}

void MenuNav::pointer_pressed(double y, bool over_popup) {
    alt_down_at_.reset();
    last_alt_tap_at_.reset();
    // The band includes its edge: a press at 30 keeps navigation, one at 30.5 ends it. Either way
    // the press spoils a tap in progress.
    if (y > kMenubarBand && !over_popup) {
        if (pinned_) {
            pinned_ = false;
            pinned_hovered_ = false;
        }
        set_menu_nav(false);
    }
    pointer_down_ = true;
}

void MenuNav::pointer_released() {
    pointer_down_ = false;
}

void MenuNav::reveal_hovered(bool inside) {
    if (!pinned_) return;
    // Leaving counts only after the pointer has been inside, so a bar pinned from the keyboard
    // stays while the pointer is elsewhere. An open menu also holds it.
    if (inside) {
        pinned_hovered_ = true;
    } else if (pinned_hovered_ && !open_menu_) {
        pinned_ = false;
        pinned_hovered_ = false;
        set_menu_nav(false);
    }
}

// Two thresholds keep the form from flickering. With the bar at 10 and the content ending at 498
// the need is 500: the bar collapses below 499.5 and comes back at 508. The need is measured only
// in the full form and kept while compact.
bool MenuNav::measured(std::optional<double> bar_x, double bar_width, double marker_x) {
    if (!bar_x) return false;
    bool switched = false;
    if (!collapsed_) {
        needed_width_ = marker_x - *bar_x + 12.0;
        if (needed_width_ > bar_width + 0.5) {
            collapsed_ = true;
            switched = true;
        }
    } else if (bar_width >= needed_width_ + 8.0) {
        collapsed_ = false;
        switched = true;
    }
    if (switched) close_all();
    return switched;
}

}  // namespace zyv::workspace
