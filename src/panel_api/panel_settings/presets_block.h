#pragma once
// The presets block of a panel's settings window: a menu button named after
// the preset the panel still matches ("Presets" otherwise), Save As Preset,
// and Reset back to the panel as it was when the window opened; and the
// presets menu of the panel's kind, grouped by where the presets come from.
// Applying a preset or resetting replaces the panel through the
// application's preset apply; the window then follows the new panel. The
// panel's state is compared as the dump it writes: a preset the panel was
// built from is recorded as the new panel's own dump, so the same options
// always give the same text. UI thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "core/settings/workspace.h"
#include "panel_api/menu/menu.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/openers/preset_entry.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::panel_api {

class PanelView;

/// Structural equality: objects by keys and values in any order, arrays in
/// order, numbers by their stored form (an integer never equals a float).
bool same_json(const core::Json& a, const core::Json& b);

/// Whether any list holds the identity.
bool panel_in_lists(const std::vector<std::vector<std::uint64_t>>& lists, std::uint64_t panel);
/// The panels of each tab group of the window's dock.
std::vector<std::vector<std::uint64_t>> tab_host_lists(const PanelContext& context);
/// Whether the block shows for the panel: it sits in one of those groups,
/// or inside a container panel.
bool panel_is_placed(const PanelView& panel, const PanelContext& context);

/// The panel's stored state as the presets compare it; none when it does
/// not encode.
std::optional<core::Json> panel_state_value(const PanelView& panel);

/// What the settings window keeps from its opening: the panel's state as a
/// preset named by its kind, and the preset the panel came from then.
struct PresetsSnapshot {
    std::optional<core::PanelPreset> opening;
    std::optional<AppliedPreset> origin;
};
PresetsSnapshot take_presets_snapshot(const PanelView& panel);

/// The button's preset name: the origin's while `current` equals its state
/// (a built-in one's in the language in force); none otherwise (the button
/// reads "Presets").
std::optional<std::string> matched_preset_name(const std::optional<core::Json>& current,
                                               const std::optional<AppliedPreset>& origin);
/// Reset is off without an opening state and while `current` equals it; on
/// when the current state could not be written.
bool reset_disabled(const std::optional<core::Json>& current,
                    const std::optional<core::PanelPreset>& opening);

/// What the block shows now; none for a panel that is not placed.
struct PresetsBlock {
    std::string label;
    bool reset_disabled = true;
};
std::optional<PresetsBlock> presets_block(const PanelView& panel, const PanelContext& context,
                                          const PresetsSnapshot& snapshot);

/// One origin's presets of a kind, in source order.
struct PresetGroup {
    PresetOrigin origin;
    std::vector<core::PanelPreset> presets;
};
/// Built-in, global and workspace groups first, then each other workspace
/// in the order it first occurs; entries of other kinds or of no kind are
/// left out, and empty groups dropped.
std::vector<PresetGroup> group_presets_for_kind(const std::vector<PresetSourceEntry>& entries,
                                                const std::string& kind);

/// The presets menu of the panel's kind (asked of the application's preset
/// sources); picking one applies it, and `adopt` gets the new panel. Empty
/// once the panel is gone.
Menu presets_menu(const std::weak_ptr<PanelView>& panel, const PanelContext& context,
                  PanelReplaced adopt);
/// Reset: the opening state applied, the origin of then restored.
void reset_panel_changes(const std::weak_ptr<PanelView>& panel, const PanelContext& context,
                         const PresetsSnapshot& snapshot, PanelReplaced adopt);

}  // namespace zyv::panel_api
