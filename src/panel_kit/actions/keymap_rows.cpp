/*
 * Holds two process-wide tables keyed by keymap id: the installed rows and the current keystroke
 * texts. The rows carry no lock, whereas the texts sit behind a shared mutex, so lookups run side
 * by side and wait only for a replacement. Labels are worked out at each call.
 */
#include "panel_kit/actions/keymap_rows.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <mutex>
#include <shared_mutex>

#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/keystroke.h"

namespace zyv::panel_kit {
namespace {

std::vector<KeymapRowInfo>& rows() {
    static std::vector<KeymapRowInfo> list;
    return list;
}

struct Texts {
    std::shared_mutex lock;
    std::map<std::string, std::string, std::less<>> by_id;
};
Texts& texts() {
    static Texts t;
    return t;
}

}  // namespace

// Drops the old rows, so a pointer handed out by find_keymap_row must not be kept across this
// call.
void install_keymap_rows(std::vector<KeymapRowInfo> list) {
    rows() = std::move(list);
}

const KeymapRowInfo* find_keymap_row(std::string_view id) {
    for (const KeymapRowInfo& row : rows())
        if (row.id == id) return &row;
    return nullptr;
}

std::vector<std::string> keymap_row_ids() {
    std::vector<std::string> out;
    for (const KeymapRowInfo& row : rows()) out.push_back(row.id);
    return out;
}

void set_shortcut_texts(std::map<std::string, std::string> next) {
    std::map<std::string, std::string, std::less<>> sorted(next.begin(), next.end());
    {
        std::unique_lock guard(texts().lock);
        // Equal texts return without telling the watchers. After the swap `sorted` holds the old
        // map, which is freed once the lock is released.
        if (texts().by_id == sorted) return;
        texts().by_id.swap(sorted);
    }
    // Told outside the lock: a watcher reads the keys again at once.
    key_bindings_changed();
}

std::optional<std::string> shortcut_text(std::string_view id) {
    std::shared_lock guard(texts().lock);
    auto it = texts().by_id.find(id);
    if (it == texts().by_id.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> shortcut_label(std::string_view id) {
    auto text = shortcut_text(id);
    if (!text) return std::nullopt;
    return keystrokes_display(*text);
}

std::optional<std::string> shortcut_label_for_action(std::string_view action) {
    // A row whose id has no keys is passed over, so a later row for the same action can still
    // supply the label.
    for (const KeymapRowInfo& row : rows())
        if (row.action == action)
            if (auto label = shortcut_label(row.id)) return label;
    return std::nullopt;
}

bool dispatch_by_id(std::string_view id, QQuickWindow* window) {
    const KeymapRowInfo* row = find_keymap_row(id);
    if (!row || row->by_id_blocked) return false;
    auto action = build_action(row->action);
    if (!action) return false;
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    // With no focused item the action starts from the window's root item; without a window it is
    // dispatched with a null item.
    if (!focus && window) focus = window->contentItem();
    return dispatch_action_value(*action, focus);
}

}  // namespace zyv::panel_kit
