#pragma once
// Opening the tag editor, the cover editor and the rename dialog for a list
// of library tracks: each list becomes its window's key (the ids sorted,
// repeats kept), and each window kind keeps a register of its open windows
// by key, so a second request for the same tracks in any order activates
// the window already open instead of opening another. UI thread.

#include <QPointer>
#include <QWindow>

#include <functional>
#include <map>
#include <vector>

#include "panel_api/panel/panel_context.h"
#include "services/catalogue/library.h"

namespace zyv::editors {

using TrackIds = std::vector<services::TrackId>;
using WindowKey = std::vector<services::TrackId>;

/// A sorted copy of the ids, compared as signed numbers; repeats stay.
WindowKey editor_window_key(const TrackIds& ids);

/// Opens a window of one kind for the tracks (in the view's order); null
/// when no window could be opened.
using WindowOpener =
    std::function<QWindow*(const WindowKey& key, TrackIds ids, panel_api::PanelContext context)>;

/// The open windows of one kind by key. Closed windows drop out on each
/// request.
class EditorRegister {
public:
    explicit EditorRegister(WindowOpener open = {}) : open_(std::move(open)) {}
    void set_opener(WindowOpener open) { open_ = std::move(open); }
    /// An empty list does nothing; a key with an open window activates it;
    /// otherwise the opener runs and its window is remembered.
    void request(panel_api::PanelContext context, TrackIds ids);
    std::size_t open_windows();

private:
    void prune();
    WindowOpener open_;
    std::map<WindowKey, QPointer<QWindow>> windows_;
};

/// The process's registers, one per window kind.
EditorRegister& tag_editor_register();
EditorRegister& cover_editor_register();
EditorRegister& tag_rename_register();

void tag_editor_opener(panel_api::PanelContext context, TrackIds ids);
void cover_editor_opener(panel_api::PanelContext context, TrackIds ids);
void tag_rename_opener(panel_api::PanelContext context, TrackIds ids);

}  // namespace zyv::editors
