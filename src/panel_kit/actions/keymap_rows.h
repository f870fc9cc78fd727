#pragma once
// What the keymap tells the kit: which action each keymap id names, which
// of them only the focused element can run, and the keys each id is bound
// to now, so menus, tooltips and user buttons show and run actions by id
// without depending on the application. Installed by the keymap at every
// rebuild. dispatch_by_id runs on the UI thread; the readers of the keys
// may run on any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QQuickWindow;

namespace zyv::panel_kit {

struct KeymapRowInfo {
    std::string id;
    std::string action;
    /// Only the focused element acts on it: dispatch_by_id refuses.
    bool by_id_blocked = false;
    /// Its group: 0 playback, 1 library, 2 windows, 3 browsing, 4 view,
    /// 5 editing.
    std::uint8_t group = 0;
};

/// The rows, once at start-up (UI thread).
void install_keymap_rows(std::vector<KeymapRowInfo> rows);
const KeymapRowInfo* find_keymap_row(std::string_view id);
/// The installed ids in table order.
std::vector<std::string> keymap_row_ids();

/// Replaces the keystroke text of each id's first key (ids without keys are
/// absent).
void set_shortcut_texts(std::map<std::string, std::string> texts);
/// The keystroke text of an id's first key ("ctrl-,"); none without keys.
std::optional<std::string> shortcut_text(std::string_view id);
/// Its display in the language in force now ("Ctrl+,"); none without keys.
std::optional<std::string> shortcut_label(std::string_view id);
/// The display for the first id whose row names `action`.
std::optional<std::string> shortcut_label_for_action(std::string_view action);

/// Runs the action of row `id` in `window`, from its focused item. False
/// for an unknown or blocked id, an action that cannot be built, or one
/// that nothing took (not available in this build).
bool dispatch_by_id(std::string_view id, QQuickWindow* window);

}  // namespace zyv::panel_kit
