/*
 * Adds menu entries that undo what the library keeps of plugin sources, and runs the changes
 * behind them. Each entry calls a function that asks the plugin service for the change and bundles
 * the pending result with its failure texts. All of these go through one function, which waits for
 * the result and reports only failures.
 */
#include "panel_api/plugin_library/library_commands.h"

#include <QCoreApplication>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/toast/toast.h"

namespace zyv::panel_api {

// Saved rows share a single entry that removes them all, while each kept collection gets its own.
// With neither, the menu comes back unchanged.
Menu add_library_items(Menu menu, const std::vector<services::TrackId>& tracks, WindowId window) {
    const auto state = services::plugins::plugin_service()->plugin_library_state(tracks);
    if (!state.saved.empty()) {
        // `state` ends with this function but the menu entry runs later, so the handler holds its
        // own copy of the rows.
        auto rows = state.saved;
        menu.action("source-browser-remove-from-library",
                    i18n::tr("source-browser-remove-from-library"), "icons/minus.svg",
                    [rows, window] { remove_saved_rows(rows, window); });
    }
    // Source and id are part of the entry's id, which keeps the entries of several collections
    // apart.
    for (const auto& kept : state.kept)
        menu.action("panel-stop-keeping:" + kept.source + ":" + kept.id,
                    i18n::tr("panel-stop-keeping", {{"title", kept.title}}), "icons/minus.svg",
                    [kept, window] { stop_keeping(kept, window); });
    return menu;
}

void remove_saved_rows(std::vector<SavedRow> rows, WindowId window) {
    spawn_library_change(
        {services::plugins::plugin_service()->plugin_remove_saved_rows(std::move(rows)),
         i18n::tr("source-browser-unsave-failed"), "plugin rows: removing saved rows", window});
}

void stop_keeping(KeptCollection collection, WindowId window) {
    // Both texts must be built before the collection is moved into the service call below.
    std::string failure = i18n::tr("panel-stop-keeping-failed", {{"title", collection.title}});
    std::string context = collection.source + ": letting go of " + collection.id;
    spawn_library_change(
        {services::plugins::plugin_service()->plugin_stop_keeping(std::move(collection)),
         std::move(failure), std::move(context), window});
}

// The service call was already made by the caller, so returning early without an application only
// drops the report.
void spawn_library_change(LibraryChange change) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    change.operation.then(app,
                          [failure = std::move(change.failure), context = std::move(change.context),
                           origin = change.origin](base::Result<> result) {
                              if (result) return;
                              const std::string& error = result.error().message;
                              // The log gets the raw error, while the toast shows it through
                              // reason_text.
                              base::log_warn(kPluginLibraryTarget, "{} failed: {}", context, error);
                              Toast t;
                              t.kind = ToastKind::Error;
                              t.sticky = true;
                              t.title = failure;
                              t.message = i18n::reason_text(error);
                              show_toast_anywhere(std::move(t), origin);
                          });
}

}  // namespace zyv::panel_api
