/*
 * Holds the slots of running passes and the path by which a start, a stop and a reading reach
 * them. A start fills the slot, runs the progress hook, then calls the listeners; spawn_pass puts
 * the work on a job thread. A stop only raises a flag in the record, and the slot stays filled
 * until the pass empties it. The slots, hooks and listener list have no lock and rely on staying
 * on the UI thread, while the counters in a record are atomic and may move during a read.
 */
#include "services/passes/pass_status.h"

#include <QCoreApplication>

#include <stop_token>
#include <utility>
#include <vector>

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

// Searches through pass_name, so both directions share one table; a new kind must also be added to
// kPassKinds to be found. An empty name matches nothing.
std::optional<PassKind> pass_kind_by_name(std::string_view name) {
    for (PassKind kind : kPassKinds)
        if (pass_name(kind) == name) return kind;
    return std::nullopt;
}

PassStatusSlots& pass_status_slots() {
    static PassStatusSlots slots;
    return slots;
}

PassReading reading_of(const PassStatus& status) {
    // Loaded once, so the counts shown and the time left rest on the same numbers even while
    // workers advance them.
    const std::uint64_t done = status.done, total = status.total;
    return {done,
            total,
            status.failed.load(),
            status.current(),
            i18n::pace_time_left(status.pace, done, total),
            status.cancel.load()};
}

PassReading acoustic_pass_status(const acoustic::AnalysisProgress& p) {
    return {acoustic::pass_done(p),        acoustic::pass_total(p), acoustic::pass_failed(p),
            acoustic::pass_status_text(p), acoustic::pass_eta(p),   acoustic::pass_stopping(p)};
}

PassReading tempo_pass_status(const acoustic::TempoProgress& p) {
    const std::uint64_t done = p.done, total = p.total;
    return {done,
            total,
            p.failed.load(),
            p.current(),
            i18n::pace_time_left(p.pace, done, total),
            p.stop.load()};
}

std::optional<PassReading> PassStatusSlots::read(PassKind kind) const {
    return read_record(slots_[index(kind)]);
}

std::optional<PassReading> read_record(const PassRecord& record) {
    struct Reader {
        std::optional<PassReading> operator()(std::monostate) const { return std::nullopt; }
        std::optional<PassReading> operator()(const std::shared_ptr<PassStatus>& s) const {
            return reading_of(*s);
        }
        std::optional<PassReading> operator()(
            const std::shared_ptr<acoustic::AnalysisProgress>& p) const {
            return acoustic_pass_status(*p);
        }
        std::optional<PassReading> operator()(
            const std::shared_ptr<acoustic::TempoProgress>& p) const {
            return tempo_pass_status(*p);
        }
    };
    return std::visit(Reader{}, record);
}

bool PassStatusSlots::request_stop(PassKind kind) {
    struct Stopper {
        bool operator()(std::monostate) const { return false; }
        // Assigning to an atomic yields the assigned value, so this raises the flag and returns
        // true in one step, also when a stop was already asked for.
        bool operator()(const std::shared_ptr<PassStatus>& s) const { return s->cancel = true; }
        bool operator()(const std::shared_ptr<acoustic::AnalysisProgress>& p) const {
            acoustic::request_pass_stop(*p);
            return true;
        }
        bool operator()(const std::shared_ptr<acoustic::TempoProgress>& p) const {
            return p->stop = true;
        }
    };
    return std::visit(Stopper{}, slots_[index(kind)]);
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
    stop_on_quit(status);
    // The pointer converts to a PassRecord and picks the other overload. Hook and listeners
    // therefore run before the caller has the status, and see its counters at zero.
    occupy_slot(kind, status);
    return status;
}

namespace {
std::vector<std::pair<std::uint64_t, std::function<void()>>>& start_listeners() {
    static std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners;
    return listeners;
}
}  // namespace

void occupy_slot(PassKind kind, PassRecord record) {
    // Filled before the hook and listeners run, so they already find the pass running.
    pass_status_slots().fill(kind, std::move(record));
    ensure_progress_loops();
    // A copy: a listener may remove itself or add another.
    const auto listeners = start_listeners();
    // Because the copy is walked, a listener added during the round waits for the next start, and
    // one removed during it is still called this time.
    for (const auto& [id, listener] : listeners) listener();
}

std::uint64_t add_pass_start_listener(std::function<void()> listener) {
    // Ids start at 1 and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    static std::uint64_t next = 0;
    start_listeners().emplace_back(++next, std::move(listener));
    return next;
}

void remove_pass_start_listener(std::uint64_t id) {
    std::erase_if(start_listeners(), [id](const auto& entry) { return entry.first == id; });
}

void spawn_pass(std::string name, std::shared_ptr<PassStatus> status,
                std::move_only_function<void()> work) {
    spawn_job(std::move(name),
              [status = std::move(status), work = std::move(work)](std::stop_token st) mutable {
                  // If shutdown was requested before the thread got here, the callback runs at
                  // once and the work starts with its flag raised. It is destroyed before the
                  // captured status, so its reference stays valid.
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
    // The hook is tested here to avoid posting for nothing, and again in the posted call, because
    // it may be replaced before that runs.
    if (!app || !tasks_window_hook()) return;
    QMetaObject::invokeMethod(
        app,
        [] {
            if (auto& hook = tasks_window_hook()) hook();
        },
        Qt::QueuedConnection);
}

}  // namespace zyv::services::passes
