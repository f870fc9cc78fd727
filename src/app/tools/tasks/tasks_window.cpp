/*
 * Turns the state of background jobs into a list of row maps for the QML view and routes the rows'
 * buttons back to the jobs. Every trigger (ticker, library, import state, prompt, language change)
 * ends in render(), which first takes in passes that have ended, then rebuilds all rows from the
 * live records and emits changed(). What an idle row says is left to do comes from workloads_,
 * which survey() refreshes through a job whose answer is applied later and renders again. The view
 * sends only a kind and a job id to press(), which looks them up in the rows last rendered before
 * it starts or stops anything.
 */
#include "app/tools/tasks/tasks_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <chrono>
#include <variant>

#include "app/actions/action_targets.h"
#include "app/lastfm/import_state.h"
#include "app/lastfm/loved_import.h"
#include "app/lastfm/plays_import.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/tasks/task_registry.h"
#include "app/tasks/tasks_window_hooks.h"
#include "app/tools/tasks/task_survey.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/acoustic/model_download.h"
#include "services/catalogue/library.h"
#include "services/passes/bake/bake_pass.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/workloads.h"
#include "services/plugins/action_jobs.h"
#include "services/ui_job.h"

namespace zyv::tools::tasks {

namespace {

namespace passes = services::passes;
using passes::PassKind;

using panel_kit::qt_text;

std::int64_t now_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A record that gives no reading counts as not stopped.
bool stop_raised(const passes::PassRecord& record) {
    auto reading = passes::read_record(record);
    return reading && reading->stopping;
}

// Just the PassStatus alternative of the record carries this counter; any other alternative, or a
// null pointer, gives 0.
std::uint64_t skipped_of(const passes::PassRecord& record) {
    const auto* held = std::get_if<std::shared_ptr<passes::PassStatus>>(&record);
    return held && *held ? (*held)->skipped_kanji.load() : 0;
}

JobProgress progress_from(const passes::PassReading& r, JobKind kind) {
    JobProgress p;
    p.time_left = r.eta_secs;
    p.current = r.current;
    p.done = r.done;
    p.total = r.total;
    p.failed = r.failed;
    p.current_is_path = job_info(kind).current_is_path;
    p.stopping = r.stopping;
    return p;
}

JobProgress import_progress(lastfm::ImportProgress& record, JobKind kind) {
    JobProgress p;
    // Both counters are read once, so the time left and the numbers shown in the row come from the
    // same pair even if the import moves on meanwhile.
    const std::uint64_t done = record.done, total = record.total;
    p.time_left = i18n::pace_time_left(record.pace, done, total);
    p.current = lastfm::import_status(record);
    p.done = done;
    p.total = total;
    p.current_is_path = job_info(kind).current_is_path;
    p.stopping = record.stop;
    return p;
}

// The row's common part; `button` is filled by the caller.
QVariantMap row_base(JobKind kind, std::uint64_t job_id, const std::string& title) {
    // The kind and job id put here are the key press() searches by. Kinds with a single row use
    // job id 0; plugin rows pass the job's handle, because several of them can be listed at once.
    const JobInfo& info = job_info(kind);
    QVariantMap m;
    m["kind"] = int(kind);
    m["jobId"] = qint64(job_id);
    m["icon"] = qt_text(std::string(info.icon));
    m["title"] = qt_text(title);
    m["note"] = QString();
    m["lines"] = QStringList();
    return m;
}

// Once a stop is raised the button turns to its stopping label and is disabled, and press()
// ignores disabled buttons, so a row drawn as stopping sends no second request.
void put_running(QVariantMap& m, const JobProgress& p, bool stop_enabled) {
    m["running"] = true;
    m["fraction"] = bar_fraction(p.done, p.total);
    m["status"] = qt_text(status_line(p));
    m["current"] = qt_text(shown_current(p));
    m["button"] = "stop";
    m["buttonIcon"] = "icons/square.svg";
    m["buttonLabel"] = qt_text(i18n::tr(p.stopping ? "tasks-stopping" : "tasks-stop"));
    m["buttonEnabled"] = !p.stopping && stop_enabled;
}

void put_finished(QVariantMap& m, const std::vector<std::string>& lines) {
    QStringList shown;
    for (const auto& line : lines) shown << qt_text(line);
    m["running"] = false;
    m["lines"] = shown;
    // Routed like a Start button; nothing is started for these kinds.
    m["button"] = "close";
    m["buttonIcon"] = "icons/close.svg";
    m["buttonLabel"] = QString();
    m["buttonEnabled"] = true;
}

// The outcome has three states: not there yet, an error text, or a report. The unmatched line
// exists for the plays import alone, hence the compile-time test: the loved report need not have
// such a field for this template to build.
template <class Report>
std::vector<std::string> import_lines(const std::optional<lastfm::ImportOutcome<Report>>& outcome,
                                      std::string (*text)(const Report&)) {
    if (!outcome) return {i18n::tr("tasks-import-reading")};
    if (const auto* error = std::get_if<std::string>(&*outcome))
        return {i18n::tr("tasks-import-failed", {{"error", i18n::reason_text(*error)}})};
    const Report& report = std::get<Report>(*outcome);
    std::vector<std::string> lines{text(report)};
    if constexpr (std::is_same_v<Report, lastfm::PlaysImportReport>)
        if (report.unmatched > 0)
            lines.push_back(
                i18n::tr("tasks-import-unmatched", {{"count", std::int64_t(report.unmatched)}}));
    return lines;
}

// The skipped and failed parts are appended to the same line with no separator, so the translated
// messages must bring their own spacing. The last error, if there is one, gets a line of its own.
std::vector<std::string> convert_lines() {
    std::vector<std::string> lines;
    if (const auto& summary = passes::last_convert_summary()) {
        const std::string files =
            i18n::tr("convert-summary-files", {{"count", std::int64_t(summary->converted)}});
        const std::string dest = summary->destination.string();
        std::string line =
            i18n::tr(summary->stopped ? "convert-summary-stopped" : "convert-summary-line",
                     {{"files", files}, {"dest", dest}});
        if (summary->skipped > 0)
            line +=
                i18n::tr("convert-summary-skipped", {{"count", std::int64_t(summary->skipped)}});
        if (summary->failed > 0)
            line += i18n::tr("convert-summary-failed", {{"count", std::int64_t(summary->failed)}});
        lines.push_back(std::move(line));
    } else {
        lines.push_back(i18n::tr("tasks-convert-starting"));
    }
    if (const auto& error = passes::last_convert_error()) lines.push_back(*error);
    return lines;
}

std::vector<std::string> bake_lines() {
    std::vector<std::string> lines;
    if (const auto& summary = passes::last_bake_summary())
        lines.push_back(passes::bake_summary_text(*summary));
    else
        lines.push_back(i18n::tr("tasks-bake-writing"));
    if (const auto& error = passes::last_bake_error()) lines.push_back(*error);
    return lines;
}

}  // namespace

TasksWindow::TasksWindow(QPointer<services::Library> library, QObject* parent)
    : QObject(parent), library_(std::move(library)) {
    // The prompt is a QObject child of this window, so it is deleted with it, and it calls back
    // into survey() when it wants the workloads counted again.
    prompt_ = new pass_prompt::PassPromptController(
        library_, [this] { survey(); }, this);
    connect(prompt_, &pass_prompt::PassPromptController::changed, this, &TasksWindow::render);
    if (library_) {
        connect(library_.data(), &services::Library::changed, this, &TasksWindow::render);
        // A library event starts a new count as well as a redraw, whereas the plain changed signal
        // above only redraws from the workloads already held.
        connect(library_.data(), &services::Library::library_event, this, [this] {
            survey();
            render();
        });
    }
    connect(&zyv::tasks::task_ticker(), &zyv::tasks::TaskTicker::ticked, this,
            &TasksWindow::render);
    connect(&lastfm::import_state(), &lastfm::ImportState::changed, this, &TasksWindow::render);
    // Surveying first sets surveying_, so the first render already announces the window as
    // counting.
    survey();
    render();
    // The rows hold finished, translated strings, so a language change shows only after they are
    // rebuilt.
    panel_kit::on_language_change(this, [this] { render(); });
}

// This runs in the destructor body, while the members are still alive and before the QObject base
// deletes the prompt as a child.
TasksWindow::~TasksWindow() {
    // A prompt still open as the window goes keeps the workers chosen in it.
    prompt_->dismiss_as_host_closes();
}

QObject* TasksWindow::prompt_object() const {
    return prompt_;
}

QString TasksWindow::no_library_note() const {
    return library_alive() ? QString() : qt_text(i18n::tr("tasks-no-library-window"));
}

// Without a library nothing is counted and workloads_ keeps its last value. Each call takes a new
// generation number that its answer must still match. If survey 4 starts while 3 is counting, the
// answer of 3 is dropped and surveying_ stays true until 4 arrives.
void TasksWindow::survey() {
    if (!library_) return;
    const std::uint64_t generation = ++generation_;
    surveying_ = true;
    services::run_then_apply(
        this, "zyv-tasks-survey",
        [in = survey_inputs(*library_)] { return survey_pass_workloads(in); },
        [generation](TasksWindow& self, PassWorkloads w) {
            // Only the newest survey's answer is shown.
            if (generation != self.generation_) return;
            self.workloads_ = std::move(w);
            self.surveying_ = false;
            self.render();
            Q_EMIT self.surveyed();
        });
}

// Detects ended passes by comparing the records kept from the previous call with what the slots
// hold now. Keeping the old record is what makes its final numbers readable after the slot has let
// go of it. The first loop banks those numbers in last_runs_, and the second takes over the
// current records for the next call.
void TasksWindow::refresh_finished_passes() {
    auto& slots = passes::pass_status_slots();
    bool ended = false;
    for (PassKind kind : passes::kPassKinds) {
        const std::size_t i = std::size_t(kind);
        passes::PassRecord old;
        std::swap(old, passes_[i]);
        // Nothing was running, or the same run still holds the slot: put the record back. Any
        // other case means the old run is over, whether the slot is now empty or already has a new
        // run in it.
        if (std::holds_alternative<std::monostate>(old) || slots.held(kind) == old) {
            passes_[i] = std::move(old);
            continue;
        }
        if (auto reading = passes::read_record(old)) {
            last_runs_[i] = LastRun{reading->done, reading->failed, stop_raised(old)};
            if (kind == PassKind::romanize) romanize_skipped_ = skipped_of(old);
            ended = true;
        }
    }
    // This has to follow the first loop, which needs the old records. A pass that is running
    // clears its last run, so a run that ended and was replaced between two calls leaves no result
    // behind.
    for (PassKind kind : passes::kPassKinds) {
        const std::size_t i = std::size_t(kind);
        passes_[i] = slots.held(kind);
        if (!std::holds_alternative<std::monostate>(passes_[i])) last_runs_[i].reset();
    }
    // An ended pass has changed what is left to do. One survey is enough, however many passes
    // ended in this call.
    if (ended) survey();
}

// Builds one of the six permanent rows: live progress if the job runs, otherwise a summary and a
// Start button. The scan is read from the library, while the five passes are read from the shared
// slots, with PassKind being the JobKind value less one.
QVariantMap TasksWindow::fixed_row(JobKind kind) const {
    QVariantMap m = row_base(kind, 0, job_title(kind));
    std::optional<JobProgress> progress;
    if (kind == JobKind::scan) {
        if (library_)
            if (auto scan = library_->catalog_scan_progress()) {
                JobProgress p;
                p.time_left = scan->time_left;
                p.current = scan->current;
                p.done = scan->done;
                p.total = scan->total;
                p.current_is_path = true;
                p.stopping = scan->stopping;
                progress = p;
            }
    } else {
        const auto pass = static_cast<PassKind>(std::size_t(kind) - 1);
        if (auto reading = passes::pass_status_slots().read(pass))
            progress = progress_from(*reading, kind);
    }
    if (progress) {
        // A pass is stopped through the shared slots, so its Stop works with no library open; the
        // scan's Stop goes through the library and needs one.
        put_running(m, *progress, kind != JobKind::scan || library_alive());
        return m;
    }
    StartFacts facts;
    if (library_) {
        facts.busy = !library_->idle();
        facts.scanning = library_->catalog_scan_progress().has_value();
    }
    facts.model_downloading = services::active_model_download() != nullptr;
    // With no library there is nothing to start: the default state stands in, and the button is
    // disabled below whatever that state says.
    const StartState start = library_alive() ? start_state(workloads_, kind, facts) : StartState{};
    SummaryFacts summary;
    if (library_) summary.catalogue_status = library_->status();
    summary.now = now_seconds();
    // The scan must be left out, as it has no slot in last_runs_ and the subtraction would not
    // give a valid index for it.
    if (kind != JobKind::scan) summary.last_run = last_runs_[std::size_t(kind) - 1];
    if (kind == JobKind::romanize) {
        summary.dictionary_installed = passes::dictionary_installed();
        summary.romanize_skipped = romanize_skipped_;
    }
    QStringList lines;
    for (const auto& line : job_summary_lines(workloads_, kind, summary)) lines << qt_text(line);
    m["running"] = false;
    m["lines"] = lines;
    m["note"] = start.kind == StartState::busy ? qt_text(start.note) : QString();
    m["button"] = "start";
    m["buttonIcon"] = qt_text(std::string(job_info(kind).icon));
    m["buttonLabel"] = qt_text(i18n::tr(job_info(kind).start_id));
    m["buttonEnabled"] = library_alive() && start.kind == StartState::enabled;
    return m;
}

void TasksWindow::render() {
    // This must come first: the fixed rows below read last_runs_, which this call updates.
    refresh_finished_passes();
    QVariantList rows;
    auto& imports = lastfm::import_state();
    auto import_row = [&rows](JobKind kind, const std::shared_ptr<lastfm::ImportProgress>& running,
                              std::vector<std::string> lines, bool has_result) {
        // An import that is neither running nor finished gets no row. A running one takes
        // precedence over the outcome of an earlier run.
        if (!running && !has_result) return;
        QVariantMap m = row_base(kind, 0, job_title(kind));
        if (running)
            put_running(m, import_progress(*running, kind), true);
        else
            put_finished(m, lines);
        rows.push_back(m);
    };
    import_row(JobKind::loved_import, imports.loved_running,
               import_lines(imports.loved_outcome, &lastfm::loved_import_report_text),
               imports.loved_outcome.has_value());
    import_row(JobKind::plays_import, imports.plays_running,
               import_lines(imports.plays_outcome, &lastfm::plays_import_report_text),
               imports.plays_outcome.has_value());
    if (auto convert = passes::running_conversion()) {
        QVariantMap m = row_base(JobKind::convert, 0, job_title(JobKind::convert));
        const auto snap = passes::convert_status(*convert);
        // The values are matched to JobProgress by position, so this list has to follow the field
        // order of that struct. The two literals say that the current item is a path and that this
        // is not a plugin job.
        JobProgress p{snap.time_left, snap.current, snap.done,     snap.total,
                      snap.failed,    true,         snap.stopping, false};
        put_running(m, p, true);
        rows.push_back(m);
    } else if (passes::last_convert_summary()) {
        QVariantMap m = row_base(JobKind::convert, 0, job_title(JobKind::convert));
        put_finished(m, convert_lines());
        rows.push_back(m);
    }
    if (auto bake = passes::running_bake()) {
        QVariantMap m = row_base(JobKind::bake, 0, job_title(JobKind::bake));
        put_running(m, progress_from(passes::reading_of(*bake), JobKind::bake), true);
        rows.push_back(m);
    } else if (passes::last_bake_summary()) {
        QVariantMap m = row_base(JobKind::bake, 0, job_title(JobKind::bake));
        put_finished(m, bake_lines());
        rows.push_back(m);
    }
    for (const auto& job : services::plugins::action_jobs()) {
        if (!job) continue;
        QVariantMap m =
            row_base(JobKind::plugin, job->handle, job->plugin_name + ": " + job->action_label);
        JobProgress p;
        p.done = services::plugins::job_done(*job);
        p.total = services::plugins::job_total(*job);
        p.current = services::plugins::job_status_text(*job);
        p.stopping = services::plugins::job_stop_requested(*job);
        p.is_plugin_job = true;
        put_running(m, p, true);
        rows.push_back(m);
    }
    // Counted before the fixed rows are added, since the view places its rule after this many
    // rows.
    extra_ = int(rows.size());
    for (JobKind kind : {JobKind::scan, JobKind::acoustic, JobKind::replaygain, JobKind::tempo,
                         JobKind::sortnames, JobKind::romanize})
        rows.push_back(fixed_row(kind));
    // The list is swapped in only when complete and announced once, so the view never reads a
    // half-built one.
    rows_ = std::move(rows);
    Q_EMIT changed();
}

void TasksWindow::press(int kind, qint64 job_id) {
    // The clamp just keeps the cast within the enum. Rows are matched on the raw number, so a kind
    // that no row carries does nothing.
    const auto k = static_cast<JobKind>(std::clamp(kind, 0, int(JobKind::plugin)));
    for (const QVariant& row : rows_) {
        const QVariantMap m = row.toMap();
        if (m["kind"].toInt() != kind || m["jobId"].toLongLong() != job_id) continue;
        // This is the state as last drawn, so a press on a button shown as disabled is dropped.
        if (!m["buttonEnabled"].toBool()) return;
        if (m["button"] == "stop")
            request_stop(k, std::uint64_t(job_id));
        else
            start_job(k);
        // Leaving at once is required: both calls above can render, which replaces rows_ while
        // this loop is still walking it.
        return;
    }
}

// A scan starts directly, but a pass only opens the prompt. The range test relies on the five
// passes being consecutive in JobKind. A finished row's close button also lands here, matches
// neither branch and just causes a redraw.
void TasksWindow::start_job(JobKind kind) {
    if (!library_) return;
    if (kind == JobKind::scan) {
        library_->catalog_rescan();
    } else if (kind >= JobKind::acoustic && kind <= JobKind::romanize) {
        prompt_->open_prompt(static_cast<PassKind>(std::size_t(kind) - 1), false);
    }
    render();
}

// Stopping is a request: the row stays, and the redraw at the end shows what the job's record then
// says. The job id matters for plugin actions alone; all other kinds have a single job to address.
void TasksWindow::request_stop(JobKind kind, std::uint64_t job_id) {
    switch (kind) {
        case JobKind::scan:
            if (library_) library_->catalog_stop_scan();
            break;
        case JobKind::acoustic:
        case JobKind::replaygain:
        case JobKind::tempo:
        case JobKind::sortnames:
        case JobKind::romanize:
            passes::pass_status_slots().request_stop(static_cast<PassKind>(std::size_t(kind) - 1));
            break;
        case JobKind::loved_import: lastfm::stop_loved_import(); break;
        case JobKind::plays_import: lastfm::stop_plays_import(); break;
        case JobKind::convert:
            // The conversion may have ended since the row was drawn, so it is looked up again
            // rather than assumed; the plugin case below does the same.
            if (auto convert = passes::running_conversion()) convert->cancel = true;
            break;
        case JobKind::bake: passes::cancel_bake_job(); break;
        case JobKind::plugin:
            if (auto job = services::plugins::find_action_job(job_id))
                services::plugins::request_job_stop(*job);
            break;
    }
    render();
}

void open_tasks_window() {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    // An open window is only brought forward. It keeps the library it was created with, even if
    // another main window is in front now.
    if (open) {
        open->raise();
        open->requestActivate();
        return;
    }
    QPointer<services::Library> library;
    if (auto front = panel_api::find_open_window()) library = front->second.library;
    QSizeF size(640, 480);
    // Both sides must reach the minimum, or the saved size is ignored as a whole: 400 x 700 opens
    // at 640 x 480, not at 420 x 700.
    if (const auto& saved = core::load_settings().windows.tasks;
        saved && saved->width >= 420 && saved->height >= 320)
        size = QSizeF(saved->width, saved->height);
    auto* controller = new TasksWindow(library);
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("tasks-window-title");
    request.size = size;
    request.min_size = QSizeF(420, 320);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/TasksView.qml"));
    open = panel_api::open_child_window(std::move(request), QStringLiteral("tasks"), controller);
}

void install_tasks_window() {
    // Defers opening to a later turn of the event loop, so an action's own event finishes first.
    // With no application object the request is dropped.
    auto later = [] {
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [] { open_tasks_window(); }, Qt::QueuedConnection);
    };
    // Its callers already wait for their event to end.
    zyv::tasks::set_tasks_window_hooks({[] { open_tasks_window(); }});
    passes::set_open_tasks_window_hook([] { open_tasks_window(); });
    app_actions::install_action_target("zyv::OpenTasks",
                                       [later](workspace::Workspace*) { later(); });
}

}  // namespace zyv::tools::tasks
