// The tag repair window's two runs and its opener: the scan walks the roots
// once, then tests one batch at a time on the thread pool; the repair
// rewrites one file at a time. Each reaches the view through a weak handle
// and ends at the first update that finds it gone.

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>

#include "app/tags/repair/tag_repair.h"
#include "app/tasks/off_thread.h"
#include "i18n/messages.h"
#include "library/scanner/folder_walk.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_api/windows/workspace_windows.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"

namespace zyv::tags::repair {

namespace {

using tasks::off_thread;

namespace fs = std::filesystem;

using Found = std::vector<std::pair<fs::path, std::optional<std::string>>>;

// One scan from walk to last batch. Each job's callbacks hold a shared pointer to the run, which
// keeps it alive between steps; when a callback starts no further job, the run is released.
struct ScanRun : std::enable_shared_from_this<ScanRun> {
    QPointer<TagRepair> view;
    std::vector<fs::path> roots;
    std::shared_ptr<const library::LibraryExclude> exclude;
    std::vector<fs::path> files;
    // Index of the first file not yet handed to a job.
    std::size_t next = 0;

    void start() {
        auto self = shared_from_this();
        off_thread<std::vector<fs::path>>(
            [self] {
                // The roots are walked one after another into a single list, so the total is known
                // before the first file is tested.
                std::vector<fs::path> all;
                for (const auto& root : self->roots) {
                    auto found = library::list_audio_files(root, root, *self->exclude);
                    all.insert(all.end(), found.begin(), found.end());
                }
                return all;
            },
            [self](std::vector<fs::path> all) {
                if (!self->view) return;
                self->files = std::move(all);
                // The total goes in before the first batch, because append_batch caps its tested
                // count with it.
                self->view->set_scan_total(self->files.size());
                self->batch();
            });
    }

    // Uses the view unchecked, so a caller must have just found it alive, as both callbacks do.
    void batch() {
        // Also ends a scan whose walk found no files, without starting a job.
        if (next >= files.size()) {
            view->finish_scan();
            return;
        }
        // The last batch may be shorter: if kScanBatch were 100, 250 files would go as 100, 100
        // and 50.
        const std::size_t end = std::min(files.size(), next + kScanBatch);
        std::vector<fs::path> paths(files.begin() + std::ptrdiff_t(next),
                                    files.begin() + std::ptrdiff_t(end));
        // Moved on before the job starts, since its callback calls batch again and reads it.
        next = end;
        auto self = shared_from_this();
        // Taken before paths is moved into the job. It counts the files tested, which the result
        // cannot tell, as that holds only the affected ones.
        const std::size_t size = paths.size();
        off_thread<Found>(
            [paths = std::move(paths)] {
                Found found;
                for (const auto& p : paths)
                    if (auto check = repair_check(p)) found.emplace_back(p, *check);
                return found;
            },
            [self, size](Found found) {
                if (!self->view) return;
                self->view->append_batch(std::move(found), size);
                self->batch();
            });
    }
};

// One repair, file after file, kept alive like the scan by the callbacks that hold it. The outcome
// gathers here and reaches the view once, at the end.
struct RepairRun : std::enable_shared_from_this<RepairRun> {
    QPointer<TagRepair> view;
    QPointer<services::Library> library;
    std::vector<fs::path> paths;
    std::size_t next = 0;
    RepairOutcome outcome;

    // The watcher's report of the coming write is the program's own, not an
    // outside change to sync.
    bool note_repair_write(const fs::path& path) {
        if (!library) return false;
        // Recorded ahead of the write, since the watcher may report the file as soon as it
        // changes.
        library->record_write_echo(path);
        return true;
    }

    // Needs a live view, like batch: repair calls it from the view itself, and the callback tests
    // the view first.
    void step() {
        if (next == paths.size()) {
            view->finish_repair(outcome);
            return;
        }
        const fs::path path = paths[next++];
        if (!note_repair_write(path)) return;  // the catalogue went: no further file is touched
        auto self = shared_from_this();
        off_thread<std::optional<std::string>>(
            [path]() -> std::optional<std::string> {
                // Both arguments after the path are empty: the file is written again with no edits
                // passed along. Success comes back as no value, failure as the message.
                auto written = library::write_tags_atomic(path, {}, {});
                if (written) return std::nullopt;
                return written.error().message;
            },
            [self, path](std::optional<std::string> failure) {
                if (failure) {
                    ++self->outcome.failed;
                    // Later failures raise the count but leave the first file's name and reason in
                    // place.
                    if (!self->outcome.first_error) {
                        const fs::path name = path.filename().empty() ? path : path.filename();
                        // Lossy, as the rows show names: a name in no valid UTF-8 still reads.
                        const auto& raw = name.native();
                        self->outcome.first_error = editor::WriteFailure{
                            QString::fromUtf8(raw.data(), qsizetype(raw.size())).toStdString(),
                            *failure};
                    }
                } else {
                    self->outcome.repaired.push_back(path);
                }
                if (!self->view) return;
                self->view->count_repaired_file();
                // The next file starts only after this one has been reported, so no two writes
                // overlap.
                self->step();
            });
    }
};

}  // namespace

// Scans the chosen folder, or all catalogue roots when none is chosen.
void TagRepair::scan() {
    if (scanning_ || repairing_) return;
    auto run = std::make_shared<ScanRun>();
    run->view = this;
    if (scope_folder_) {
        run->roots = {*scope_folder_};
        // A chosen folder is walked with a default-made exclude and not with the catalogue's
        // patterns.
        run->exclude = std::make_shared<const library::LibraryExclude>();
    } else {
        // The catalogue's own compiled patterns, as its scans walk with.
        if (library_) {
            run->roots = library_->catalog_roots();
            run->exclude = library_->catalog_library_exclude();
        }
    }
    // Leaves before anything is cleared, so the results of an earlier scan stay on show beside the
    // error.
    if (run->roots.empty()) {
        // Kept as a function and not as text, so the message is looked up in the language in use
        // when it is read.
        error_ = [] { return i18n::tr("tags-repair-no-folder"); };
        Q_EMIT changed();
        return;
    }
    scanning_ = true;
    // append_batch only adds, so rows from an earlier scan would otherwise mix with the new ones.
    clear_results();
    files_tested_ = 0;
    files_found_ = 0;
    Q_EMIT changed();
    run->start();
}

void TagRepair::repair() {
    if (repairing_ || scanning_) return;
    // Paths are copied from the ticked rows, so changing ticks later does not alter the run.
    std::vector<fs::path> paths;
    for (std::size_t i = 0; i < std::min(affected_.size(), marks_.size()); ++i)
        if (marks_[i]) paths.push_back(affected_[i].path);
    if (paths.empty()) return;
    repairing_ = true;
    repair_done_ = 0;
    repair_total_ = paths.size();
    // The texts of the run before go, so they are not taken for this one's.
    result_ = nullptr;
    error_ = nullptr;
    Q_EMIT changed();
    auto run = std::make_shared<RepairRun>();
    run->view = this;
    run->library = library_;
    run->paths = std::move(paths);
    run->step();
}

void TagRepair::pickFolder() {
    if (scanning_ || repairing_) return;
    // The answer comes through a callback and the view may be gone by then, hence the weak handle.
    // No folder means nothing was picked and the scope stays. set_repair_folder tests again for a
    // run, as one may have begun in the meantime.
    QPointer<TagRepair> self(this);
    panel_api::pick_folder([self](std::optional<fs::path> folder) {
        if (self && folder) self->set_repair_folder(std::move(*folder));
    });
}

// Keeps one window at a time. While it is open, a further call only brings it forward and the
// library passed is not used.
void open_tag_repair_window(QPointer<services::Library> library) {
    // A closed child window deletes itself, so a live pointer is an open window.
    static QPointer<QQuickWindow> open;
    if (open) {
        open->raise();
        open->requestActivate();
        return;
    }
    auto* view = new TagRepair(std::move(library));
    // The cover behind it is the one the front workspace window plays.
    if (auto front = panel_api::find_open_window())
        view->set_art(front->second.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("tags-repair-window-title");
    request.size = QSizeF(720, 600);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/TagRepair.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("repair"), view);
    if (!window) return;
    QObject::connect(view, &TagRepair::closeRequested, window, [window] { window->close(); });
    // Set only once the window exists; the pointer clears itself when the window is deleted, and
    // the next call then makes a new one.
    open = window;
}

}  // namespace zyv::tags::repair
