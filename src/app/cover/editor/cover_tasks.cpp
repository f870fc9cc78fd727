// The cover editor's background work and its window: reading the files'
// pictures, reading a chosen image file, and the save, which writes one file
// after the other through the verified tag writer. Each reaches the editor
// through a weak handle; a save goes on writing when the window closed.

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

#include "app/cover/editor/cover_editor.h"
#include "app/cover/editor/cover_editor_window.h"
#include "app/cover/matcher/cover_match.h"
#include "app/tags/editor/save_pool.h"
#include "app/tasks/off_thread.h"
#include "i18n/messages.h"
#include "library/sources/source_labels.h"
#include "library/store/track_queries.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/tags/writable.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/panel_window_host.h"
#include "services/catalogue/library.h"
#include "services/player/backdrop.h"

namespace zyv::cover::editor {

namespace {

using tasks::off_thread;

namespace fs = std::filesystem;

using ReadResult = std::vector<ReadOutcome>;

// Writes the jobs strictly one after another: `step` hands one file to a worker, and that file's
// completion calls `step` again. The callbacks hold a shared pointer to the run, so it lives until
// the last one ends, whoever let go of it before. `editor` is weak: once the editor is gone, the
// remaining files are still written and only the reports are dropped.
struct SaveRun : std::enable_shared_from_this<SaveRun> {
    QPointer<CoverEditor> editor;
    std::vector<SaveJob> jobs;
    std::size_t next = 0;
    SaveOutcome outcome;

    void step() {
        // Reached once per run, because each step schedules exactly one successor; that is why
        // `outcome` can be moved out here.
        if (next == jobs.size()) {
            if (editor) editor->apply_save_result(std::move(outcome));
            return;
        }
        // The index is fixed before the work starts, so both callbacks speak of the same file.
        // With three jobs `at` takes 0, 1 and 2, and the fourth call finds `next` at 3 and
        // reports.
        const std::size_t at = next++;
        auto self = shared_from_this();
        off_thread<std::optional<std::string>>(
            [self, at]() -> std::optional<std::string> {
                const SaveJob& job = self->jobs[at];
                auto written = library::write_tags_atomic(job.path, {}, job.changes);
                // The optional carries the failure: empty means the file was written.
                if (written) return std::nullopt;
                return written.error().message;
            },
            [self, at](std::optional<std::string> failure) {
                const SaveJob& job = self->jobs[at];
                if (failure) {
                    ++self->outcome.failed;
                    // The first failure alone keeps its name and message, later ones only raise
                    // the count: if the second and fourth of five files fail, `failed` is 2 and
                    // `first_error` names the second.
                    if (!self->outcome.first_error) {
                        const std::filesystem::path name = job.path.filename();
                        // A path that ends in a separator has no file name, so the whole path is
                        // shown instead.
                        self->outcome.first_error = tags::editor::WriteFailure{
                            library::path_text(name.empty() ? job.path : name), *failure};
                    }
                } else {
                    self->outcome.written.push_back(job);
                }
                // Counted for failures too, and before the next step, so the last file is in the
                // count when the result is applied.
                if (self->editor) self->editor->count_saved_file();
                self->step();
            });
    }
};

}  // namespace

// Gives one result per track, in track order, whatever became of the file, so that a result can be
// matched to its track by index. The worker gets its own copy of the paths and never touches
// `tracks_`.
void CoverEditor::start_read() {
    std::vector<fs::path> paths;
    for (const auto& t : tracks_) paths.push_back(t.path);
    QPointer<CoverEditor> self(this);
    off_thread<ReadResult>(
        [paths = std::move(paths)] {
            ReadResult results;
            // The slots show the first edited file's pictures: their bytes are kept.
            bool kept_one = false;
            for (std::size_t i = 0; i < paths.size(); ++i) {
                // A format whose pictures cannot be written is not a file
                // whose pictures cannot be read: it is left out, not fatal.
                if (auto refused = library::format_refusal(paths[i])) {
                    results.emplace_back(LeftOutFile{std::move(*refused)});
                    continue;
                }
                auto read = library::read_slot_pictures(paths[i]);
                // `std::exchange` returns the old flag and is evaluated only for a successful
                // read. For files that are refused, failed, read and read, the third keeps its
                // bytes and the fourth does not.
                if (read)
                    results.emplace_back(keep_pictures(*read, !std::exchange(kept_one, true)));
                else
                    results.emplace_back(read.error().message);
            }
            return results;
        },
        [self](ReadResult results) {
            if (self) self->apply_current_art(std::move(results));
        });
}

// Runs in three stages: the chooser, then a worker that reads and decodes the file, then
// `apply_chosen_image`. The editor may be closed during either wait, so each callback tests the
// weak handle first.
void CoverEditor::replaceSlot(int slot) {
    if (saving_) return;
    QPointer<CoverEditor> self(this);
    // Where the last picture came from, else beside the first track (where
    // an album's own cover.jpg lies).
    std::optional<fs::path> start = last_image_folder_;
    if (!start && !tracks_.empty()) start = tracks_.front().path.parent_path();
    panel_api::pick_file_to_open(
        [self, slot](std::optional<fs::path> path) {
            // Emitted before the path is looked at, so a cancelled chooser also reports that it
            // has closed.
            if (self) Q_EMIT self->chooserClosed();
            if (!self || !path) return;
            // Remembered before the file is read, so the next chooser opens there even if this
            // picture is refused.
            self->last_image_folder_ = path->parent_path();
            off_thread<std::optional<ChosenImage>>(
                [path = *path] { return read_chosen_image(path); },
                [self, slot](std::optional<ChosenImage> image) {
                    if (self) self->apply_chosen_image(std::move(image), slot);
                });
        },
        panel_api::image_file_types(), i18n::tr("cover-editor-choose-image"), start);
}

// Does nothing until the pictures have been read, since the jobs are worked out against what the
// files hold now. With nothing to change it just asks to close.
void CoverEditor::save() {
    if (!file_pictures_ || saving_) return;
    auto jobs = build_save_jobs(tracks_, *file_pictures_, slots_);
    if (jobs.empty()) {
        Q_EMIT closeRequested();
        return;
    }
    // The flag and the counters are set and announced before the first write, so the view starts
    // at 0 of `total_`; the flag also keeps a second save from starting.
    saving_ = true;
    done_ = 0;
    total_ = jobs.size();
    status_ = nullptr;
    refresh();
    auto run = std::make_shared<SaveRun>();
    run->editor = this;
    run->jobs = std::move(jobs);
    // `step` calls `shared_from_this`, so the run must already be owned by a shared pointer. After
    // this function returns, the callbacks alone keep it alive.
    run->step();
}

// Seeds the matcher with the first track's artist and album. Without a library or a row for that
// track both stay empty, and the matcher opens all the same.
void CoverEditor::searchOnline() {
    if (reading() || saving_ || tracks_.empty()) return;
    std::string artist, album;
    if (library_) {
        const EditorTrack& first = tracks_.front();
        library::TrackLocation at{library::local_source(), first.path.string(), first.sub_track};
        if (auto found = library_->catalog_read_track(at)) {
            artist = found->second.artist;
            album = found->second.album;
        }
    }
    matcher::open_cover_matcher(this, artist, album);
}

QWindow* open_cover_editor_window(const editors::WindowKey&, editors::TrackIds ids,
                                  panel_api::PanelContext context) {
    auto* editor =
        new CoverEditor(resolve_editor_tracks(context.library.data(), ids), context.library);
    // Must come before the window is opened: the property is declared CONSTANT, so the view is not
    // told of a later change.
    editor->set_art(context.now_playing_art.data());
    panel_api::ChildWindowRequest request;
    request.title_text = panel_api::message_title("cover-editor-window-title");
    request.size = QSizeF(560, 680);
    request.min_size = QSizeF(560, 400);
    request.content = QUrl(QStringLiteral("qrc:/qt/qml/Zyv/App/qml/CoverEditorView.qml"));
    QQuickWindow* window =
        panel_api::open_child_window(std::move(request), QStringLiteral("editor"), editor);
    if (!window) return nullptr;
    QObject::connect(editor, &CoverEditor::closeRequested, window, [window] { window->close(); });
    // Started only once there is a window to show the result; the view shows its reading state
    // until the pictures arrive.
    editor->start_read();
    return window;
}

}  // namespace zyv::cover::editor
