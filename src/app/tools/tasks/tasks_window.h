#pragma once
// The tasks window: one row per kind of long background work, with its live
// progress and Stop while it runs, or what is left to do and Start while it
// is idle; Start of a pass raises the pass prompt the window hosts. It reads
// the job records and never runs a job; it re-renders on every tick of the
// task registry and on catalogue notices. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>

#include "app/tools/tasks/task_rows.h"
#include "services/passes/pass_status.h"

namespace zyv::services {
class Library;
}
namespace zyv::pass_prompt {
class PassPromptController;
}

namespace zyv::tools::tasks {

class TasksWindow : public QObject {
    Q_OBJECT
    /// Each {kind, jobId, icon, title, button ("stop", "start", "close"),
    /// buttonLabel, buttonIcon, buttonEnabled, running, fraction, status,
    /// current, lines, note}: the finished and extra jobs first, then the six
    /// fixed rows.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int rowCount READ row_count NOTIFY changed)
    /// How many rows come before the fixed six (the rule goes after them).
    Q_PROPERTY(int extraCount READ extra_count NOTIFY changed)
    Q_PROPERTY(QString noLibraryNote READ no_library_note NOTIFY changed)
    Q_PROPERTY(bool surveying READ surveying NOTIFY changed)
    Q_PROPERTY(QObject* prompt READ prompt_object CONSTANT)

public:
    explicit TasksWindow(QPointer<services::Library> library, QObject* parent = nullptr);
    ~TasksWindow() override;

    QVariantList rows() const { return rows_; }
    int row_count() const { return int(rows_.size()); }
    int extra_count() const { return extra_; }
    QString no_library_note() const;
    bool surveying() const { return surveying_; }
    QObject* prompt_object() const;
    pass_prompt::PassPromptController* prompt() const { return prompt_; }

    /// The row's button: Stop while it runs, else Start (or the inert close).
    Q_INVOKABLE void press(int kind, qint64 job_id);

    /// Takes in runs that ended, re-reads every record and rebuilds the rows.
    void render();
    /// Counts the workloads again off the UI thread; the newest answer wins.
    void survey();
    const PassWorkloads& workloads() const { return workloads_; }
    const std::optional<LastRun>& last_run(services::passes::PassKind kind) const {
        return last_runs_[std::size_t(kind)];
    }

    void start_job(JobKind kind);
    void request_stop(JobKind kind, std::uint64_t job_id);

Q_SIGNALS:
    void changed();
    /// A survey's answer was applied.
    void surveyed();

private:
    bool library_alive() const { return library_ != nullptr; }
    void refresh_finished_passes();
    QVariantMap fixed_row(JobKind kind) const;

    QPointer<services::Library> library_;
    pass_prompt::PassPromptController* prompt_ = nullptr;
    PassWorkloads workloads_;
    std::array<std::optional<LastRun>, 5> last_runs_;
    std::array<services::passes::PassRecord, 5> passes_;
    std::uint64_t romanize_skipped_ = 0;
    std::uint64_t generation_ = 0;
    bool surveying_ = false;
    QVariantList rows_;
    int extra_ = 0;
};

/// Opens "zyv - Tasks" over the front-most main window's catalogue (or none),
/// at the saved size when it reaches 420 x 320, else 640 x 480, or raises the
/// open one. Runs in the event it is called from: callers queue it.
void open_tasks_window();
/// Installs the opener behind `zyv::OpenTasks`, the chip and the job starts.
void install_tasks_window();

}  // namespace zyv::tools::tasks
