// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/workspaces/package_watch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <system_error>

#include "app/workspaces/package_file.h"
#include "app/workspaces/package_store.h"
#include "app/workspaces/recent_writes.h"
#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/json.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "library/watch/debounced_watcher.h"

namespace zyv::workspaces {

namespace fs = std::filesystem;

namespace {

std::string as_quoted(std::string_view text) {
    return core::Json(std::string(text)).dump(-1, ' ', false, core::Json::error_handler_t::replace);
}

}  // namespace

// Finds the live package's file once, then looks for it in the batch. Paths are compared component
// by component without resolving links, so the batch must spell them in the same form as `folder`.
void on_workspace_files_changed(const std::vector<fs::path>& batch, std::string_view live_name,
                                const fs::path& folder, const ApplyPackage& apply) {
    if (is_blank(live_name)) return;
    const fs::path package = workspace_by_name(folder, live_name);
    for (const fs::path& changed : batch) {
        if (changed != package) continue;
        // The rest of the batch is not looked at: one apply per batch.
        if (written_recently(changed)) return;
        // Reading and parsing serve only as a gate here. The parsed bundle is dropped and `apply`
        // receives just the name. A deleted file fails the read and so keeps the current look.
        std::string error;
        if (auto text = base::read_file(changed)) {
            if (auto parsed = parse_workspace_text(*text); !parsed) error = parsed.error().message;
        } else {
            error = text.error().message;
        }
        if (!error.empty()) {
            base::log_warn(kTarget,
                           "workspace: {} changed on disk but doesn't parse, keeping the current "
                           "look: {}",
                           changed.string(), error);
            return;
        }
        base::log_info(kTarget, "workspace: {} changed on disk, re-applying", as_quoted(live_name));
        if (apply) apply(std::string(live_name));
        return;
    }
}

std::unique_ptr<WorkspaceWatch> WorkspaceWatch::start(const fs::path& folder, ApplyPackage apply) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        base::log_warn(kTarget, "workspace watch: creating {}: {}", folder.string(), ec.message());
        return nullptr;
    }
    library::WatcherOptions options;
    // A save is reported only after this delay, so it has to stay well below the 3 s for which
    // written_recently remembers the program's own writes.
    options.debounce = std::chrono::milliseconds(500);
    options.tick = std::chrono::milliseconds(100);
    // The handler runs on the watcher's thread: it only hands the paths over.
    auto handler = [folder, apply = std::move(apply)](library::WatchBatch batch) {
        std::vector<fs::path> paths;
        for (auto& event : batch.events)
            for (auto& path : event.paths) paths.push_back(std::move(path));
        if (paths.empty()) return;
        // Without an application object there is no event loop to deliver to, and the batch is
        // dropped.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [folder, apply, paths = std::move(paths)] {
                // The live name is read on delivery, not when the files changed, so a switch of
                // package in between is respected.
                const std::string live = core::load_settings().look.bundle.name;
                on_workspace_files_changed(paths, live, folder, apply);
            },
            Qt::QueuedConnection);
    };
    auto watcher = library::DebouncedWatcher::start(options, std::move(handler));
    if (!watcher) {
        base::log_warn(kTarget, "workspace watch: not watching: {}", watcher.error().message);
        return nullptr;
    }
    // Returning early here also releases the watcher that has already started.
    if (auto watched = (*watcher)->watch(folder, false); !watched) {
        base::log_warn(kTarget, "workspace watch: not watching {}: {}", folder.string(),
                       watched.error().message);
        return nullptr;
    }
    base::log_info(kTarget, "workspace watch: watching {}", folder.string());
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<WorkspaceWatch> watch(new WorkspaceWatch);
    watch->watcher_ = std::move(*watcher);
    return watch;
}

// Defined here because the header only forward-declares DebouncedWatcher, and destroying the
// unique_ptr needs the complete type.
WorkspaceWatch::~WorkspaceWatch() = default;

void watch_workspaces_folder(ApplyPackage apply) {
    static bool started = false;
    if (started) return;
    // Set before the attempt, so a watch that failed to start is not tried again in this run.
    started = true;
    auto watch = WorkspaceWatch::start(core::workspaces_dir(), std::move(apply));
    if (!watch) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // Released with the application's quit, before statics go away.
    auto* held = watch.release();
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [held] { delete held; });
}

}  // namespace zyv::workspaces
