#pragma once
// The shape of every navigable panel's key handler: what a keystroke does
// before the panel kind's own steps (Ctrl+A, modifiers, the smooth-scroll
// note, Escape clearing the phrase first) and the type-ahead search it runs
// for typed text. A panel kind implements `NavPanel` with its rows, cursor
// and selection. UI thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "panel_kit/nav/type_ahead.h"
#include "panel_kit/slider/strip_gesture.h"

namespace zyv::panel_kit {

/// One keystroke: the UI framework's key name ("up", "pageup", "enter",
/// "escape", "a"), its character text (may be empty) and the modifiers.
struct NavKey {
    std::string name;
    std::string text;
    KeyMods mods;
};

class NavPanel {
public:
    virtual ~NavPanel() = default;

    /// The panel's own text input holds the focus: keys are left alone.
    virtual bool text_input_focused() const { return false; }
    /// Ctrl+A; false when the kind has no select-all (the key is not taken).
    virtual bool select_all() { return false; }
    /// Smooth-scrolling panels note each keystroke with their scroll driver.
    virtual void note_scroll_keystroke(NavInstant) {}
    /// Whether the kind takes this navigation key name at all.
    virtual bool takes_key(std::string_view name) const = 0;
    /// The kind's effect of a taken key other than "escape"; `extend` is
    /// Shift held.
    virtual void navigate(std::string_view name, bool extend) = 0;
    /// The kind's Escape after the phrase: clearing the selection, where it
    /// has one.
    virtual void escape_action() {}

    virtual TypeAheadState& type_ahead() = 0;
    virtual std::size_t row_count() const = 0;
    /// Where a search starts from (a cursor, a lowest selected tile), if any.
    virtual std::optional<std::size_t> reference_row() const = 0;
    virtual bool row_matches(std::size_t row, std::string_view typed) const = 0;
    /// A match: selected as by a plain click and scrolled into view.
    virtual void select_match(std::size_t row) = 0;

    /// Asks the window to render the panel again.
    virtual void refresh() = 0;
    /// Renders the panel again one second from now (the phrase lapses then),
    /// through a weak handle.
    virtual void start_lapse_refresh() = 0;
};

/// The navigation key names a kind may take.
bool is_nav_key_name(std::string_view name);

/// Handles a keystroke; whether it was taken (propagation stops then).
bool nav_key_down(NavPanel& panel, const NavKey& key, NavInstant now);

/// The first row from `start` in the cyclic order that matches `typed`.
std::optional<std::size_t> type_ahead_search(const NavPanel& panel, std::size_t start,
                                             bool backward, std::string_view typed);

/// The panel lost the keyboard focus: a phrase, live or lapsed, is emptied
/// and the panel renders again, so typing on the way back starts afresh.
/// Whether there was a phrase.
bool nav_focus_lost(NavPanel& panel);

/// `zyv::TypeAheadNext` (forward) and `zyv::TypeAheadPrev`: the next or
/// previous match of the phrase, live or lapsed, from the reference row;
/// the phrase stays as it is. Whether a match was selected.
bool type_ahead_cycle(NavPanel& panel, bool backward);

}  // namespace zyv::panel_kit
