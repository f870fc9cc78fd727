#pragma once
// Undoing what the library keeps of plugin sources, from the track context
// menu: "Remove from Library" on saved plugin rows and "Stop Keeping" on a
// kept collection. The plugin service does the work; a failure is logged and
// shown as a sticky Error toast, a success shows nothing. UI thread.

#include <QFuture>

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"
#include "services/plugins/plugin_service.h"

namespace zyv::panel_api {

inline constexpr std::string_view kPluginLibraryTarget = "zyv_panel_api::plugin_library";

using SavedRow = services::plugins::PluginService::SavedRow;
using KeptCollection = services::plugins::PluginService::KeptCollection;

/// A background library change and how its failure reads.
struct LibraryChange {
    QFuture<base::Result<>> operation;
    std::string failure;  // the looked-up headline of the toast
    std::string context;  // names the change in the log
    WindowId origin = kNoWindow;
};

/// "source-browser-remove-from-library" when some of the tracks are saved
/// rows, then one "panel-stop-keeping" per kept collection they belong to.
Menu add_library_items(Menu menu, const std::vector<services::TrackId>& tracks, WindowId window);
void remove_saved_rows(std::vector<SavedRow> rows, WindowId window);
void stop_keeping(KeptCollection collection, WindowId window);
/// Awaits the change; on failure logs "{context} failed: {error}" at Warn
/// and shows the error under the headline. Ends silently when the
/// application goes first.
void spawn_library_change(LibraryChange change);

}  // namespace zyv::panel_api
