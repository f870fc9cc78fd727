// The move runner: one move at a time on the thread pool, every report back
// on the UI thread. It owns its plan and outlives the view when it must.

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <memory>

#include "app/tags/rename/rename_files.h"
#include "services/catalogue/library.h"

namespace zyv::tags::rename {

namespace {

struct MoveOutcome {
    std::optional<std::string> error;
    MovedPairs sidecars;
};

MoveOutcome move_one(const PlannedMove& move) {
    MoveOutcome out;
    out.error = move_file(move.from, move.to, move.case_only);
    if (!out.error) out.sidecars = move_lyrics_sidecars(move.from, move.to);
    return out;
}

struct Run : std::enable_shared_from_this<Run> {
    std::vector<PlannedMove> moves;
    QPointer<services::Library> library;
    QPointer<RenameFiles> view;
    std::size_t next = 0;
    MoveReport report;

    void step() {
        if (next == moves.size()) {
            finish();
            return;
        }
        const PlannedMove& move = moves[next];
        if (library) library->record_rename_echo(move.from, move.to);
        auto self = shared_from_this();
        QThreadPool::globalInstance()->start([self, move] {
            MoveOutcome outcome = move_one(move);
            QMetaObject::invokeMethod(
                qApp, [self, outcome = std::move(outcome)] { self->done(outcome); },
                Qt::QueuedConnection);
        });
    }

    void done(const MoveOutcome& outcome) {
        const PlannedMove& move = moves[next];
        if (outcome.error) {
            ++report.failed;
            if (!report.first_error) {
                report.first_name = move.name;
                report.first_error = outcome.error;
            }
        } else {
            if (library) {
                library->record_rename_echo(move.from, move.to);
                for (const auto& [from, to] : outcome.sidecars)
                    library->record_rename_echo(from, to);
            }
            report.moved.emplace_back(move.from, move.to);
        }
        ++next;
        if (view) view->advance();
        step();
    }

    void finish() {
        // The catalogue learns of the moves even when the window is gone:
        // the echoes above keep the watcher from reporting them.
        if (library) library->catalog_files_moved(report.moved);
        if (view) view->finish_moves(report);
    }
};

}  // namespace

void run_moves(std::vector<PlannedMove> moves, QPointer<services::Library> library,
               QPointer<RenameFiles> view) {
    auto run = std::make_shared<Run>();
    run->moves = std::move(moves);
    run->library = std::move(library);
    run->view = std::move(view);
    run->step();
}

}  // namespace zyv::tags::rename
