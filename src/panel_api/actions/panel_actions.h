#pragma once
// The actions the panel framework declares for panels, pop-out windows and
// the keymap: the playback keys that also work in a popped-out panel, the
// type-ahead steps of navigable panels and the lyrics editor's stamp.

#include <string_view>

namespace zyv::panel_api {

struct PanelAction {
    std::string_view name;
    std::string_view documentation;  // empty: none
};
inline constexpr PanelAction kPanelActions[] = {
    {"zyv::TogglePlayback", ""},
    {"lyrics::StampLine", "Stamp the cursor's line with the playback position and step on."},
    {"zyv::SeekBackward", ""},
    {"zyv::SeekForward", ""},
    {"zyv::TypeAheadNext", "Step a panel's live type-ahead phrase to its next match."},
    {"zyv::TypeAheadPrev", ""},
};

/// Registers the six with the action registry so key bindings naming them
/// resolve; names already there are left as they are. Start-up, UI thread.
void register_panel_actions();

}  // namespace zyv::panel_api
