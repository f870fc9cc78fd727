#pragma once
// The "Buttons" section of the custom controls settings page as data: one
// card per button with its header, its pickers' shown values, the previews
// of its looks and a block per case; the command list the command picker
// offers; and the tooltip inputs kept per (button, case). The settings
// window draws these; the panel applies the picks. UI thread.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "panels/controls/button_states.h"
#include "panels/controls/controls_config.h"
#include "panels/controls/controls_strip.h"

namespace zyv::panels::controls {

/// One command of the picker.
struct CommandOption {
    std::string value;  // the keymap id
    std::string label;
    std::string icon;  // its group's icon
    std::vector<std::string> search;
};
/// The commands offered, by group and then in keymap order, without the
/// ones a button cannot run. Built once from the installed keymap rows.
const std::vector<CommandOption>& command_catalog();

/// The tooltip text inputs, by (button id, case key).
using TipInputs = std::map<std::pair<std::uint64_t, std::string>, std::string>;
/// Adds an input, filled with the tip, for every case without one and drops
/// the inputs of cases that are gone.
void sync_tip_inputs(TipInputs& inputs, const std::vector<CustomButton>& buttons);

struct CaseBlock {
    std::string object_name;  // "case-<id>-<index>"
    std::string title;
    std::string icon;
    std::string icon_label;   // the icon picker's shown option
    std::string color_label;  // the colour picker's shown option
    bool tip_input = false;
};

struct ButtonCard {
    std::uint64_t id = 0;
    std::string object_name;  // "button-<id>"
    std::string fold_name;    // "button-fold-<id>"
    std::string chevron;
    std::string title;
    bool can_move_up = false;
    bool can_move_down = false;
    bool unfolded = false;
    std::string command_label;  // the command picker's shown value
    bool state_row = false;
    std::string state_label;  // the state picker's shown option
    /// (element id, look, case label) per case.
    struct Preview {
        std::string object_name;
        ButtonLook look;
        std::string label;
    };
    std::vector<Preview> previews;
    std::vector<CaseBlock> cases;
};

struct ButtonsSection {
    /// The section frame: "Buttons" with its icon, and the header's Add
    /// Button.
    std::string title;
    std::string icon;
    std::string add_label;
    std::string add_icon;
    std::string empty_text;  // shown without buttons
    std::vector<ButtonCard> cards;
};
ButtonsSection button_editor_section(const ControlsConfig& config,
                                     const std::set<std::uint64_t>& unfolded,
                                     const TipInputs& inputs);

/// The shown label of a picker: the option whose key equals `current`, else
/// the first option's.
std::string color_picker_label(std::string_view current);
std::string state_picker_label(std::string_view current);

}  // namespace zyv::panels::controls
