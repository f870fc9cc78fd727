#pragma once
// Type-ahead in navigable lists and tile walls: the typed phrase and the
// instant of its last keystroke, the one-second rule that keeps it live, the
// key contexts it gives its panel, the word-start match and the order a
// search visits rows in. The instant is always passed in, so the rules can
// be stepped in time. UI thread.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zyv::panel_kit {

using NavClock = std::chrono::steady_clock;
using NavInstant = NavClock::time_point;

struct TypeAheadState {
    std::string typed;                   // the phrase as typed; empty when none
    std::optional<NavInstant> last_key;  // the keystroke that last extended or restarted it
};

/// Live: `last_key` present and under one whole second old at `now` (a
/// `last_key` after `now` counts as no time at all).
bool type_ahead_active(const std::optional<NavInstant>& last_key, NavInstant now);

/// Extends a live phrase by `text` (true) or starts a new one with it
/// (false); `last_key` becomes `now` either way.
bool type_ahead_push(TypeAheadState& state, std::string_view text, NavInstant now);

/// Empties a phrase; false (nothing changed) when there was none. The
/// caller refreshes on true.
bool type_ahead_clear(TypeAheadState& state);

/// "PanelNav", with " TypeAhead" while the phrase is live and
/// " TypeAheadCycle" while one exists (live or lapsed).
std::string panel_nav_key_context(const TypeAheadState& state, NavInstant now);
/// For panels that do not always navigate: nothing without a phrase, else
/// "TypeAhead TypeAheadCycle" while live, "TypeAheadCycle" once lapsed.
std::optional<std::string> type_ahead_key_context(const TypeAheadState& state, NavInstant now);

/// The badge shows while a phrase is not empty and live.
bool type_ahead_badge_shown(const TypeAheadState& state, NavInstant now);

/// Whether a word of `text` begins with `typed` (ASCII case ignored).
bool type_ahead_matches(std::string_view text, std::string_view typed);

/// The k-th position a search from `start` over `count` > 0 rows visits:
/// (start + k) mod count, or (start + count - k) mod count backward.
std::size_t cyclic_search_position(std::size_t start, std::size_t count, std::size_t k,
                                   bool backward);

/// The letter-rail bucket of a name: an ASCII letter upper-cased, a first
/// character beyond ASCII by its full upper-case mapping ("ß" gives "SS",
/// "日" stays), a Hangul syllable, composed or not, by its initial consonant
/// as a letter of its own ("바다" gives "ㅂ"), "#" for an empty name, digits
/// and ASCII punctuation.
std::string letter_rail_key(std::string_view name);

/// Whether key text may start or extend a phrase: not empty and free of
/// control characters (Qt's key text holds Tab, Backspace and Escape).
bool is_typed_text(std::string_view text);

}  // namespace zyv::panel_kit
