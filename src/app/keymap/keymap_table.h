#pragma once
// The keymap table: one row per action a key can be bound to, with its id
// (the key of the user's overrides), its default keys, the context its
// bindings are active in and its section of the keymap page; and the fixed
// bindings of the dialogs, which the user does not edit. Labels and
// descriptions are message ids, resolved when shown, so they follow the
// language chosen after start-up. Any thread (the table is constant).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::keymap {

enum class KeymapGroup : std::uint8_t { playback, library, windows, browsing, view, editing };

/// Where a row's bindings are active.
enum class RowContext : std::uint8_t {
    workspace,         // "Workspace"
    guarded,           // G1: the workspace, unless something typing owns the keys
    guarded_nav,       // G2: as G1, and not while a panel navigates with the keys
    everywhere,        // no context: every window, tool windows included
    type_ahead_cycle,  // "TypeAheadCycle"
    lyrics_edit,       // "LyricsEdit"
};

inline constexpr std::string_view kWorkspaceContext = "Workspace";
inline constexpr std::string_view kGuardedContext =
    "Workspace && !SearchInput && !TypeAhead && !MenuNav && !FocusedControl";
inline constexpr std::string_view kGuardedNavContext =
    "Workspace && !SearchInput && !TypeAhead && !MenuNav && !PanelNav && !FocusedControl";

struct KeymapRow {
    std::string_view id;
    std::string_view action;
    KeymapGroup group;
    RowContext context;
    std::string_view keys[2];  // empty views are no key

    /// The default keys, in order.
    std::vector<std::string> defaults() const;
    /// The predicate text of the row's context; none when bound everywhere.
    std::optional<std::string> context_text() const;
    /// "keymap-" and the id with "_" written as "-".
    std::string label_id() const;
    /// The label and description in the language in force now.
    std::string label() const;
    std::string description() const;
    /// True where the action only works on the focused element, so a
    /// button naming it by id cannot run it.
    bool by_id_blocked() const;
};

/// The 104 rows, in the order of the keymap page.
std::span<const KeymapRow> keymap_table();
const KeymapRow* find_row(std::string_view id);
/// The heading message of a group ("keymap-group-playback").
std::string_view group_heading_id(KeymapGroup group);

/// A fixed binding of a dialog.
struct FixedBinding {
    std::string_view keys;
    std::string_view action;
    std::string_view context;
};
/// The 19 fixed bindings, in installation order.
std::span<const FixedBinding> fixed_bindings();

}  // namespace zyv::keymap
