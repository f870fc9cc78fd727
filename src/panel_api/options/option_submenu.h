#pragma once
// Submenus of a panel's popup menu that offer one of its display options: a
// closed set of choices, a visualizer's flags, its columns, or the plugins
// that can find a play the library lacks. A submenu is built each time the
// popup opens; every item asks the panel for its check mark each time it is
// drawn (the owner's `changed()` redraws them), and a pick hands the value
// to the panel's own setter. Nothing is stored here. UI thread.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "panel_api/menu/menu.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::panel_api {

/// One value of a closed set.
struct MenuChoice {
    std::string id;     // the label's message id, also the item's id
    std::string label;  // looked up when the submenu is built
    std::string icon;   // most choices have none
    std::uint8_t value = 0;
};

/// One boolean option of a visualizer: its reader and its inverter.
struct FlagToggle {
    std::string id;
    std::string label;
    std::function<bool()> get;
    std::function<void()> toggle;
};

/// A plugin that can find a play whose track is not in the library.
struct SourceChoice {
    std::string id;  // the plugin id
    std::string name;
};

/// The owner's current value and its setter, which stores and redraws.
struct ChoiceBinding {
    std::function<std::uint8_t()> current;
    std::function<void(std::uint8_t)> set;
};

/// Checked while the owner's value is the choice's; a pick hands the value
/// to `set`. Once the owner is gone a pick does nothing.
MenuEntry choice_item(const MenuChoice& choice, QPointer<QObject> owner, ChoiceBinding binding);
/// Checked while `get` holds; a pick runs `toggle` (which redraws).
MenuEntry flag_item(const FlagToggle& flag, QPointer<QObject> owner);
/// Checked while the owner's columns hold the id; a pick runs the owner's
/// column toggle with the id (present: removed everywhere; absent: added).
MenuEntry column_item(std::string label, std::string id, QPointer<QObject> owner,
                      std::function<bool(const std::string&)> has_column,
                      std::function<void(const std::string&)> toggle_column);
/// Checked while the remembered finder plugin is this one; a pick remembers
/// it, then looks the held play up through it.
MenuEntry source_item(const SourceChoice& source, QPointer<QObject> owner,
                      std::function<void(const std::string&)> remember,
                      std::function<void(const std::string&)> find);

/// The submenu entry the caller adds to its popup, labelled with the message
/// `label_id`, holding `items` in order and redrawn when `owner` notifies.
MenuEntry option_submenu(const std::string& label_id, QPointer<QObject> owner,
                         std::vector<MenuEntry> items);

/// A list panel's "library-columns" submenu: one `column_item` per column of
/// its catalogue, in catalogue order.
MenuEntry columns_submenu(const std::vector<TrackColumn>& catalogue, QPointer<QObject> owner,
                          const std::function<bool(const std::string&)>& has_column,
                          const std::function<void(const std::string&)>& toggle_column);

/// The choices of one row of the system's option table, labels looked up.
std::vector<MenuChoice> heading_choices();          // headers-off, -compact, -expanded
std::vector<MenuChoice> metadata_source_choices();  // playing, selection, library
std::vector<MenuChoice> followed_track_choices();   // playing, selection
std::vector<MenuChoice> cover_artwork_choices();    // front, disc, back, artist
std::vector<MenuChoice> tile_face_choices();        // mosaic, tinted, gradient, color
std::vector<MenuChoice> output_detail_choices();    // badge, compact, expanded
std::vector<MenuChoice> nonmatch_choices();         // dim, hide

/// A list of choice items over one binding.
std::vector<MenuEntry> choice_items(const std::vector<MenuChoice>& choices, QPointer<QObject> owner,
                                    const ChoiceBinding& binding);

/// The library table's column ids that its submenu offers, in catalogue
/// order: "bpm" only with tempo analysis on, "similar" only with acoustic
/// analysis on.
std::vector<std::string> offered_library_columns(const std::vector<std::string>& catalogue);

/// The disabled item "history-no-plugins", shown where a plugin source
/// would be picked and none is offered.
MenuEntry no_plugins_entry();
/// "history-play-from" over the offered plugins, or `no_plugins_entry` when
/// none is offered.
MenuEntry play_from_entry(const std::vector<SourceChoice>& sources, QPointer<QObject> owner,
                          std::function<void(const std::string&)> remember,
                          std::function<void(const std::string&)> find);

/// The presets another workspace holds, nested under "preset-group-other"
/// with that workspace's name: no check marks, no watching; each item is
/// built by the preset menu's own item builder.
MenuEntry preset_group_submenu(const std::string& workspace, std::vector<MenuEntry> preset_items);

}  // namespace zyv::panel_api
