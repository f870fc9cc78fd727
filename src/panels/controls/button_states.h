#pragma once
// What a custom button can follow and show: the 37 followable states with
// their cases, the icon set, the palette's colour roles, the readers that
// turn one render's snapshot into a case key, and the rule that gives a
// button its look. Constant data and pure functions; any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design/palette.h"
#include "panels/controls/controls_config.h"

namespace zyv::panels::controls {

/// Everything the readers look at, gathered once per render of the strip.
struct StateSnapshot {
    /// The playing track's favourite flags: the library's, and the plugin
    /// source's (none: not applicable). Absent when nothing plays or the
    /// track is not in the library.
    struct Favourite {
        bool library = false;
        std::optional<bool> source;
        bool operator==(const Favourite&) const = default;
    };
    std::optional<Favourite> favourite;
    bool playing = false;
    bool engine_running = false;
    std::uint8_t loop_mode = 0;    // 0 off, 1 the queue, 2 one track
    bool similar_shuffle = false;  // the similar order is chosen and usable
    bool shuffle = false;
    bool muted = false;
    bool stop_after = false;
    std::uint8_t ab_loop = 0;       // 0 no marks, 1 A marked, 2 looping
    std::uint8_t continuation = 0;  // 0 off, 1 down the list, 2 never played first
    bool crossfade = false;
    bool crossfade_albums = false;
    bool sleep_armed = false;
    bool eq = false;
    bool exclusive_output = false;
    std::uint8_t replaygain = 0;  // 0 off, 1 track, 2 album
    bool light_theme = false;
    bool design_mode = false;
    bool resize_lock = false;
    bool mini = false;
    bool hide_menubar = false;
    bool decorations = false;
    bool art_theming = false;
    bool quit_to_tray = false;
    bool seams = false;
    bool readings = false;
    bool scrobbling = false;
    bool discord = false;
    bool broadcast = false;
    bool capture = false;
    bool watch_folders = false;
    bool post_shader = false;
    bool backdrop_shader = false;
    bool backdrop_all_windows = false;
    bool milkdrop_backdrop = false;
    bool milkdrop_hard_cuts = false;
    bool milkdrop_lock = false;
    bool operator==(const StateSnapshot&) const = default;
};

struct StateCase {
    std::string_view key;
    std::string_view icon;
    std::string_view color;
};

using StateReader = std::string_view (*)(const StateSnapshot&);

struct ButtonStateRow {
    std::string_view key;
    std::string_view label_id;
    std::string_view action;  // the keymap id that changes the state
    std::span<const StateCase> cases;
    StateReader read;
};

std::span<const ButtonStateRow> button_state_table();
/// The row of that key (exact bytes), or null.
const ButtonStateRow* find_button_state(std::string_view key);
/// The case label message of a row's case ("button-state-repeat-all").
std::string state_case_label_id(const ButtonStateRow& row, std::string_view case_key);

std::span<const std::string_view> button_icon_set();
bool is_button_icon(std::string_view icon);

/// The palette's 25 colour roles in palette order, with their display names.
std::span<const design::ColorToken> color_roles();
bool is_color_role(std::string_view name);

/// The current case key of the state named `key`; none for an empty or
/// unknown key.
std::optional<std::string_view> read_button_state(std::string_view key,
                                                  const StateSnapshot& snapshot);
std::string_view read_favourite_state(const StateSnapshot& snapshot);

/// What a strip button shows. `color` is a palette role name.
struct ButtonLook {
    std::string tooltip;
    std::string icon;
    std::string color;
    bool operator==(const ButtonLook&) const = default;
};

inline constexpr std::string_view kPlaceholderIcon = "icons/square-dashed.svg";

/// The translated label of a keymap id; an id no keymap row has is shown
/// as itself.
std::string action_label(std::string_view action);
ButtonLook placeholder_look();
ButtonLook resolve_button_look(const CustomButton& button,
                               std::optional<std::string_view> case_key);

/// The commands that need a position in the track: a button running one is
/// disabled while the playing item cannot be sought.
bool position_bound_action(std::string_view action);

}  // namespace zyv::panels::controls
