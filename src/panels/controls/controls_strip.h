#pragma once
// The custom controls panel's rules over its configuration: fresh ids for
// buttons that have none or repeat one, the strip's clean-up, the editor's
// list operations and case rebuilding, and the strip as drawn for one
// snapshot. Pure functions; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/arrangement/arrange_editor.h"
#include "panels/controls/button_states.h"
#include "panels/controls/controls_config.h"

namespace zyv::panels::controls {

/// Gives every button whose id is 0, or repeats an earlier button's id, the
/// next id above the largest; when counting up would pass the largest id
/// there is, the smallest id above 0 that no button holds.
void normalise_button_ids(std::vector<CustomButton>& buttons);
/// Keeps every piece, and each button reference once when its button exists.
std::vector<WellItem> clean_strip(const std::vector<WellItem>& items,
                                  const std::vector<CustomButton>& buttons);
/// Both of the above, as a panel does when it is built.
void normalise_controls(ControlsConfig& config);

/// Appends an empty button with a fresh id (off the strip); returns the id.
std::uint64_t add_custom_button(ControlsConfig& config);
/// Each returns whether the list changed; an index out of range changes nothing.
bool move_button_up(ControlsConfig& config, std::size_t index);
bool move_button_down(ControlsConfig& config, std::size_t index);
bool remove_button(ControlsConfig& config, std::size_t index);

/// The cases a button gets when it starts following `state` (empty: none).
std::vector<ButtonCase> cases_for_state(const std::vector<ButtonCase>& existing,
                                        std::string_view state);
/// Picks the followed state: sets it, rebuilds the cases, and gives a button
/// without a command the state's own.
void pick_button_state(CustomButton& button, std::string_view state);
/// Picks the command: a button without cases gets one stateless case.
void pick_button_action(CustomButton& button, std::string_view action);
/// The title of a case block: the followed state's case label, else "Always".
std::string case_title(const CustomButton& button, const ButtonCase& c);

/// One drawn entry of the strip.
struct StripEntry {
    enum class Kind : std::uint8_t { button, spacer, divider };
    Kind kind = Kind::button;
    std::string object_name;  // "custom-button-<id>", "custom-button-empty"
    std::uint64_t id = 0;     // 0 for the placeholder and the pieces
    std::string action;
    ButtonLook look;
    bool disabled = false;
    bool operator==(const StripEntry&) const = default;
};
/// The strip for one snapshot; the placeholder alone when nothing resolves.
/// `seekable` false disables the position-bound commands.
std::vector<StripEntry> resolve_strip(const ControlsConfig& config, const StateSnapshot& snapshot,
                                      bool seekable);
/// Whether any button on the strip follows the favourite state.
bool strip_follows_favourite(const ControlsConfig& config);

/// The Layout page's arrangement editor: one chip per button in the
/// buttons' order, then the spacer (code 0) and the divider (code 1), both
/// repeatable. A button's code is 2 + its place among the buttons, not its
/// id: an id may be any number above 0, so ids could not be kept apart from
/// the two pieces' codes.
std::vector<panel_api::ArrangeChip> controls_arrange_chips(const ControlsConfig& config);
/// The strip as the editor's one row of codes.
panel_api::ArrangeRows controls_arrangement(const ControlsConfig& config);
/// A row of codes back as strip entries, through the button ids the codes
/// were made from (in the buttons' order); unknown codes are dropped.
std::vector<WellItem> controls_items_of(const std::vector<std::uint64_t>& codes,
                                        const std::vector<std::uint64_t>& button_ids);

}  // namespace zyv::panels::controls
