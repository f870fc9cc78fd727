/*
 * Runs one weights download on a detached thread and keeps its state in two function-local
 * statics. start_model_download fills the slot and starts the thread, which posts its result back
 * to the UI thread, where finish records a failure and frees the slot. The statics have no lock,
 * so they must be touched on the UI thread alone.
 */
#include "services/acoustic/model_download.h"

#include <QCoreApplication>

#include <thread>

#include "acoustic/models.h"
#include "base/log.h"
#include "base/thread.h"
#include "core/store/app_hooks.h"
#include "services/passes/ui_post.h"

namespace zyv::services {

namespace {

constexpr std::string_view kTarget = "zyv::embeddings::models";

std::shared_ptr<acoustic::ModelDownload>& active() {
    static std::shared_ptr<acoustic::ModelDownload> download;
    return download;
}
std::optional<ModelDownloadFailure>& last_failure() {
    static std::optional<ModelDownloadFailure> failure;
    return failure;
}

void finish(const std::string& model_id, const base::Result<>& result) {
    if (!result) {
        base::log_error(kTarget, "model download: {}: {}", model_id, result.error().message);
        last_failure() = ModelDownloadFailure{model_id, result.error().message};
    } else {
        base::log_info(kTarget, "model download: {} installed", model_id);
    }
    // Emptied before the refresh, so that the windows redraw with no download running and a new
    // one can start.
    active().reset();
    core::hooks::refresh_windows();
}

}  // namespace

std::shared_ptr<acoustic::ModelDownload> active_model_download() {
    return active();
}

std::optional<ModelDownloadFailure> last_model_download_failure() {
    return last_failure();
}

void start_model_download(const acoustic::CatalogModel& model) {
    if (active() || !acoustic::model_offered(model)) return;
    auto download = std::make_shared<acoustic::ModelDownload>(model);
    active() = download;
    last_failure().reset();
    if (auto* app = QCoreApplication::instance()) {
        // The connection can outlast the download, so it holds a weak pointer: a finished download
        // is freed, and quitting then does nothing.
        std::weak_ptr<acoustic::ModelDownload> weak = download;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [weak] {
            if (auto d = weak.lock()) d->cancel();
        });
    }
    core::hooks::refresh_windows();
    // The thread owns copies of the model and the shared pointer, since it runs on after this
    // function returns.
    std::thread([model, download] {
        base::set_current_thread_name("model-download");
        auto result = acoustic::download_model(model, *download);
        passes::post_to_ui([id = model.id, result = std::move(result)] { finish(id, result); });
    }).detach();
}

void cancel_model_download() {
    // The slot stays taken until finish runs, so a new start is ignored until the thread has
    // reported back.
    if (active()) active()->cancel();
}

}  // namespace zyv::services
