/*
 * Opens editing windows for lists of tracks and finds the one already open for the same tracks.
 * Each opener function forwards to its own static register, which drops dead windows, sorts the
 * ids into a key, and then either raises the match or runs the opener it was given.
 */
#include "app/editors/editor_openers.h"

#include <algorithm>

namespace zyv::editors {

WindowKey editor_window_key(const TrackIds& ids) {
    WindowKey key = ids;
    std::sort(key.begin(), key.end());  // TrackId is signed: negatives first
    return key;
}

void EditorRegister::prune() {
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (!it->second || !it->second->isVisible())
            it = windows_.erase(it);
        else
            ++it;
    }
}

void EditorRegister::request(panel_api::PanelContext context, TrackIds ids) {
    if (ids.empty()) return;
    // Pruning comes before the lookup, so a match found below points to a live, visible window and
    // can be used without a null check.
    prune();
    // The key is built before ids is moved into the opener; {7, 3} and {3, 7} both give {3, 7}.
    WindowKey key = editor_window_key(ids);
    if (auto it = windows_.find(key); it != windows_.end()) {
        it->second->raise();
        it->second->requestActivate();
        return;
    }
    if (!open_) return;
    if (QWindow* window = open_(key, std::move(ids), std::move(context)))
        windows_[std::move(key)] = window;
}

std::size_t EditorRegister::open_windows() {
    prune();
    return windows_.size();
}

EditorRegister& tag_editor_register() {
    static EditorRegister r;
    return r;
}

EditorRegister& cover_editor_register() {
    static EditorRegister r;
    return r;
}

EditorRegister& tag_rename_register() {
    static EditorRegister r;
    return r;
}

void tag_editor_opener(panel_api::PanelContext context, TrackIds ids) {
    tag_editor_register().request(std::move(context), std::move(ids));
}

void cover_editor_opener(panel_api::PanelContext context, TrackIds ids) {
    cover_editor_register().request(std::move(context), std::move(ids));
}

void tag_rename_opener(panel_api::PanelContext context, TrackIds ids) {
    tag_rename_register().request(std::move(context), std::move(ids));
}

}  // namespace zyv::editors
