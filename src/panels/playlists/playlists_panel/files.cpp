// Playlist files: import and export through the dialogs the application
// installs, the reads and writes off the UI thread, and their failures.
#include "panels/playlists/playlists_panel.h"

#include <QCoreApplication>
#include <QPointer>

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/toast/toast.h"
#include "panels/playlists/playlists_panel/panel_shared.h"
#include "services/player/playlist_rows.h"

namespace zyv::panels::playlists {

using detail::kTarget;

namespace {

// The messages of a file that could not be read, or written; their
// argument carries the file and the reason.
constexpr const char* kReadFailedMessage = "autoeq-read-failed";
constexpr const char* kWriteFailedMessage = "playlists-export-failed";

}  // namespace

// The log line carries the full path, while the text for the user names only the file. That text
// goes both to last_error_ and to an error toast. The closures that export_playlist_to and
// import_playlist_from post back from the background end here when a file fails.
void PlaylistsPanel::report_failure(const char* message, const std::string& what,
                                    const std::filesystem::path& path, const std::string& reason) {
    base::log_warn(kTarget, "{} {} failed: {}", what, path.string(), reason);
    const std::string text = i18n::tr(
        message, {{"reason", i18n::reason_text(path.filename().string() + ": " + reason)}});
    last_error_ = text;
    panel_api::Toast t;
    t.kind = panel_api::ToastKind::Error;
    t.message = text;
    panel_api::show_toast_anywhere(std::move(t));
}

// Collects all the rows before the background job starts and moves them into it, so the worker
// writes from its own copy and never reads the library or the panel. Only a failure reports back;
// a successful write ends silently.
void PlaylistsPanel::export_playlist_to(std::int64_t playlist, const std::filesystem::path& path,
                                        ExportFormat chosen) {
    if (!context_.library) return;
    auto& cat = *context_.library;
    services::CatalogRows rows{cat.projection().get(), &cat.row_of(), cat.store(), cat.order()};
    // The lookup below goes through a guarded pointer and answers with an empty list once the
    // library object is gone.
    QPointer<services::Library> lib_ptr(&cat);
    auto records =
        services::catalog_playlist_export_rows(rows, playlist, [lib_ptr](std::int64_t p) {
            return lib_ptr ? lib_ptr->catalog_playlist_track_ids(p) : std::vector<TrackId>{};
        });
    if (records.empty()) return;  // nothing exportable: no file
    QPointer<PlaylistsPanel> self(this);
    deps_.run_background([self, path, chosen, records = std::move(records)] {
        auto written = write_export(path, chosen, records);
        if (written) return;
        const std::string reason = written.error().message;
        // Posting to the application object makes the closure run on that object's thread, because
        // an automatic connection queues the call when it comes from another thread. The panel may
        // have been destroyed during the write, so self is tested there and not in the worker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, reason] {
                // Said as a file that could not be saved, not opened.
                if (self) self->report_failure(kWriteFailedMessage, "export to", path, reason);
            },
            Qt::AutoConnection);
    });
}

// Reading happens in the background and the library is changed only in the closure posted back. By
// then the panel may have been closed or the library detached, so both are checked again at that
// point.
void PlaylistsPanel::import_playlist_from(const std::filesystem::path& path) {
    QPointer<PlaylistsPanel> self(this);
    // Translated here, before the job starts, so the worker receives a finished string and does no
    // message lookup of its own.
    const std::string fallback = i18n::tr("playlists-imported-fallback");
    deps_.run_background([self, path, fallback] {
        auto plan = read_import(path, fallback);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, path, plan = std::move(plan)] {
                if (!self) return;
                if (!plan) {
                    self->report_failure(kReadFailedMessage, "import of", path,
                                         plan.error().message);
                    return;
                }
                // A file that was read but lists no entries adds no playlist and shows no message.
                if (plan->entries.empty() || !self->context_.library) return;
                self->context_.library->catalog_import_playlist(plan->name, plan->base,
                                                                plan->entries);
            },
            Qt::AutoConnection);
    });
}

// Tries the HOME variable first and then the home directory in the user's password entry. An empty
// value counts as missing in both places: with HOME set to "" the password entry decides. If
// neither gives a folder, the result is empty.
std::optional<std::filesystem::path> export_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
    // The entry returned by getpwuid lives in storage that a later call may overwrite, so the
    // directory is copied into a path at once.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return std::filesystem::path(pw->pw_dir);
    return std::nullopt;
}

// Gathers the rows once only to learn whether there are any, so no dialog opens for a playlist
// with nothing to export. export_playlist_to gathers them again after the choice, because the
// library can change while the dialog is open.
void PlaylistsPanel::export_playlist(std::int64_t playlist, const std::string& name,
                                     ExportFormat format) {
    if (!context_.library) return;
    auto& cat = *context_.library;
    services::CatalogRows rows{cat.projection().get(), &cat.row_of(), cat.store(), cat.order()};
    QPointer<services::Library> lib_ptr(&cat);
    const bool any =
        !services::catalog_playlist_export_rows(rows, playlist, [lib_ptr](std::int64_t p) {
             return lib_ptr ? lib_ptr->catalog_playlist_track_ids(p) : std::vector<TrackId>{};
         }).empty();
    if (!any) return;
    if (!deps_.pick_export) {
        base::log_warn(kTarget, "the playlist save dialog was called before the app installed it");
        return;
    }
    QPointer<PlaylistsPanel> self(this);
    // The dialog answers through the callback. An empty path, or a panel destroyed in the
    // meantime, ends the export without a message.
    deps_.pick_export(export_folder(), suggested_export_name(name, format),
                      [self, playlist, format](std::optional<std::filesystem::path> path) {
                          if (self && path) self->export_playlist_to(playlist, *path, format);
                      });
}

void PlaylistsPanel::exportLine(int row, int format) {
    // Both numbers are checked before use: row must index a built line and format must be 0, 1 or
    // 2 to be cast to ExportFormat. With 10 lines, row 9 passes and row 10 is ignored. The
    // playlist comes from the line itself, so a track line exports the playlist it belongs to.
    if (row < 0 || std::size_t(row) >= built_.lines.size() || format < 0 || format > 2) return;
    const auto& pl = loaded_[built_.lines[std::size_t(row)].playlist];
    export_playlist(pl.summary.id, pl.summary.name, ExportFormat(format));
}

// Without an installed dialog this only logs a warning. Otherwise the chosen path goes to
// import_playlist_from, and no path means nothing happens.
void PlaylistsPanel::import_playlist() {
    if (!deps_.pick_import) {
        base::log_warn(kTarget, "the playlist file dialog was called before the app installed it");
        return;
    }
    QPointer<PlaylistsPanel> self(this);
    deps_.pick_import([self](std::optional<std::filesystem::path> path) {
        if (self && path) self->import_playlist_from(*path);
    });
}

}  // namespace zyv::panels::playlists
