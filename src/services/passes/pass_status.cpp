#include "services/passes/pass_status.h"

#include <QCoreApplication>

#include <stop_token>

#include "services/jobs/job_threads.h"

namespace zyv::services::passes {

std::string_view pass_name(PassKind kind) {
    switch (kind) {
        case PassKind::acoustic: return "acoustic";
        case PassKind::replaygain: return "replaygain";
        case PassKind::tempo: return "tempo";
        case PassKind::sortnames: return "sortnames";
        case PassKind::romanize: return "romanize";
    }
    return "";
}

std::optional<PassKind> pass_kind_by_name(std::string_view name) {
    for (PassKind kind : kPassKinds)
        if (pass_name(kind) == name) return kind;
    return std::nullopt;
}

PassStatusSlots& pass_status_slots() {
    static PassStatusSlots slots;
    return slots;
}

std::shared_ptr<PassStatus> running_replaygain_status() {
    return pass_status_slots().get(PassKind::replaygain);
}

void stop_replaygain_pass() {
    if (auto status = running_replaygain_status()) status->cancel = true;
}

void stop_on_quit(const std::shared_ptr<PassStatus>& status) {
    if (auto* app = QCoreApplication::instance()) {
        // The hook keeps only a weak hold: a finished run's record is not kept alive.
        std::weak_ptr<PassStatus> weak = status;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [weak] {
            if (auto s = weak.lock()) s->cancel = true;
        });
    }
}

std::shared_ptr<PassStatus> occupy_slot(PassKind kind) {
    auto status = std::make_shared<PassStatus>();
    pass_status_slots().fill(kind, status);
    stop_on_quit(status);
    ensure_progress_loops();
    return status;
}

void spawn_pass(std::string name, std::shared_ptr<PassStatus> status,
                std::move_only_function<void()> work) {
    spawn_job(std::move(name),
              [status = std::move(status), work = std::move(work)](std::stop_token st) mutable {
                  std::stop_callback stop(st, [&status] { status->cancel = true; });
                  work();
              });
}

namespace {
std::function<void()>& progress_loops_hook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& tasks_window_hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void set_progress_loops_hook(std::function<void()> hook) {
    progress_loops_hook() = std::move(hook);
}

void ensure_progress_loops() {
    if (auto& hook = progress_loops_hook()) hook();
}

void set_open_tasks_window_hook(std::function<void()> hook) {
    tasks_window_hook() = std::move(hook);
}

void open_tasks_window_later() {
    auto* app = QCoreApplication::instance();
    if (!app || !tasks_window_hook()) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            if (auto& hook = tasks_window_hook()) hook();
        },
        Qt::QueuedConnection);
}

}  // namespace zyv::services::passes
