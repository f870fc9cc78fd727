/*
 * Polls the sources of background work and drives the redraws that show their progress. Counts are
 * read afresh on each call; the state kept here is the loop's flag and timer, plus the ticker
 * object. Each timer tick redraws and then tests for work, and the first test that finds none
 * stops the timer. A stopped loop does not notice new work, so starting work has to go with a call
 * to ensure_task_refresh.
 */
#include "app/tasks/task_registry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>

#include "app/lastfm/import_state.h"
#include "panel_api/windows/workspace_windows.h"
#include "services/catalogue/library.h"
#include "services/passes/bake/bake_pass.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/pass_status.h"
#include "services/plugins/action_jobs.h"

namespace zyv::tasks {

namespace {

constexpr std::chrono::milliseconds kRefreshEvery{500};

struct RefreshLoop {
    bool running = false;
    QPointer<QTimer> timer;
};

RefreshLoop& refresh_loop() {
    static RefreshLoop loop;
    return loop;
}

// The tick goes out even without a GUI application; the list of top-level windows needs one, hence
// the test.
void redraw_every_window() {
    Q_EMIT task_ticker().ticked();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) quick->update();
}

}  // namespace

std::optional<TaskCount> sum_task_progress(std::span<const TaskCount> entries) {
    if (entries.empty()) return std::nullopt;
    TaskCount sum;
    for (const TaskCount& e : entries) {
        // Capped per entry, so one overrun cannot hide work left elsewhere: 5 of 3 and 1 of 10
        // give 4 of 13, not 6 of 13.
        sum.done += std::min(e.done, e.total);
        sum.total += e.total;
    }
    return sum;
}

std::vector<TaskCount> running_task_counts() {
    std::vector<TaskCount> out;
    if (auto open = panel_api::find_open_window(); open && open->second.library)
        if (auto scan = open->second.library->catalog_scan_progress())
            out.push_back({scan->done, scan->total});
    const auto& slots = services::passes::pass_status_slots();
    for (services::passes::PassKind kind : services::passes::kPassKinds)
        if (auto reading = slots.read(kind)) out.push_back({reading->done, reading->total});
    const auto& imports = lastfm::import_state();
    // Walks addresses, since a braced list of the values would copy them. Done and total are
    // loaded separately, so a pair may mix two moments.
    for (const auto* running : {&imports.loved_running, &imports.plays_running})
        if (const auto& import = *running)
            out.push_back({import->done.load(), import->total.load()});
    if (auto convert = services::passes::running_conversion()) {
        const auto snap = services::passes::convert_status(*convert);
        out.push_back({snap.done, snap.total});
    }
    if (auto bake = services::passes::running_bake())
        out.push_back({bake->done.load(), bake->total.load()});
    for (const auto& job : services::plugins::action_jobs())
        if (job)
            out.push_back({services::plugins::job_done(*job), services::plugins::job_total(*job)});
    return out;
}

std::optional<TaskCount> overall_task_progress() {
    const auto entries = running_task_counts();
    return sum_task_progress(entries);
}

bool any_task_running() {
    // Comes before the tests because the call that finds nothing is the loop's last; windows would
    // otherwise keep showing the progress of the tick before.
    redraw_every_window();
    const auto& slots = services::passes::pass_status_slots();
    for (services::passes::PassKind kind : services::passes::kPassKinds)
        if (slots.running(kind)) return true;
    const auto& imports = lastfm::import_state();
    if (imports.loved_running || imports.plays_running) return true;
    if (services::passes::running_conversion() || services::passes::running_bake()) return true;
    return !services::plugins::action_jobs().empty();
}

TaskTicker& task_ticker() {
    // Never deleted, so connections and emits late in shutdown still find it.
    static TaskTicker* ticker = new TaskTicker;
    return *ticker;
}

void ensure_task_refresh() {
    auto& loop = refresh_loop();
    if (loop.running) return;
    auto* app = QCoreApplication::instance();
    // Returns with the flag still clear, so a later call can start the loop once the application
    // exists.
    if (!app) return;
    loop.running = true;
    // The timer is made and connected once, then reused after each stop. The application owns it,
    // and the pointer turns null if it is deleted.
    if (!loop.timer) {
        loop.timer = new QTimer(app);
        loop.timer->setInterval(kRefreshEvery);
        QObject::connect(loop.timer.data(), &QTimer::timeout, loop.timer.data(), [] {
            // Work ending 700 ms after the start is still found running at 500 ms; the tick at
            // 1000 ms redraws a last time and stops the loop.
            if (any_task_running()) return;
            // Cleared before anything else runs, so the next start starts it again.
            refresh_loop().running = false;
            refresh_loop().timer->stop();
        });
    }
    loop.timer->start();
}

bool task_refresh_running() {
    return refresh_loop().running;
}

}  // namespace zyv::tasks
