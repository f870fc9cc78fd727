#pragma once
// The application-wide handlers of the actions, installed once at start-up
// before any window opens, so an action works from every window, popped-out
// panels included. Most defer their work until the current event is done
// and run it on the frontmost workspace window; with none they do nothing.
// A handler whose target is not built declines, so its key reaches the
// focused item. UI thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zyv::app_actions {

/// Installs the 98 handlers in their fixed order.
void register_app_action_handlers();
/// The actions with handlers, in installation order.
std::vector<std::string_view> handler_order();
/// Whether the action can act now in this build (its handler exists and its
/// target is built).
bool action_available(std::string_view action);

/// Text size steps of the font-size actions, clamped to 12..20 px.
float next_font_size(float current, int step);
/// Volume one notch (0.05) up or down, clamped to 0..1.
float next_volume(float current, int step);

/// The track id the rename-track action's text carries (a whole decimal
/// number, white space around it allowed); none otherwise.
std::optional<std::int64_t> rename_track_id(std::string_view text);

}  // namespace zyv::app_actions
