/*
 * Connects the duplicate model to the view: calls from the view change the model, then changed()
 * makes the list and the bound properties read it again. Scans and trash runs work on background
 * jobs that leave the model alone; their results are applied back on the UI thread. Both follow a
 * begin, work, finish order, and the finish step has to run for the model to accept the next scan
 * or run. Texts are worded when read, so they follow the current language.
 */
#include "app/duplicates/duplicates_controller.h"

#include <QVariantMap>

#include <set>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"
#include "services/jobs/job_threads.h"
#include "services/passes/ui_post.h"
#include "services/player/backdrop.h"
#include "services/thumbs/thumbs.h"
#include "services/ui_job.h"

namespace zyv::duplicates {

namespace {

using panel_kit::qt_text;

struct TrashOutcome {
    // Pairs of group and copy index as begin_trash() gave them. They still fit at the end because
    // the model refuses a new scan or policy during a run.
    std::set<std::pair<std::size_t, std::size_t>> moved;
    // Kept beside the indices because the library is told by path, which works even when the
    // controller and its model are gone.
    std::vector<std::filesystem::path> moved_paths;
    std::uint64_t failed = 0;
    // Only the first failure is kept for the notice, while `failed` counts them all.
    std::optional<TrashFailure> first_failure;
};

}  // namespace

// The list is connected first. Qt calls slots in connection order, so receivers connected later
// find the rows already up to date.
DuplicatesController::DuplicatesController(QPointer<services::Library> library,
                                           QPointer<services::Thumbs> thumbs,
                                           QPointer<services::NowPlayingArt> art, QObject* parent)
    : QObject(parent),
      library_(std::move(library)),
      thumbs_(std::move(thumbs)),
      art_(std::move(art)) {
    // Every change reaches the list, which updates in place what it can.
    connect(this, &DuplicatesController::changed, this, [this] { row_model_.show(rows()); });
    // A cover that lands is looked up again with the rows.
    if (thumbs_)
        connect(thumbs_.data(), &services::Thumbs::changed, this, [this] {
            // Without groups no row shows a cover, so a landing one needs no refresh.
            if (!model_.groups().empty()) Q_EMIT changed();
        });
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}

QObject* DuplicatesController::now_playing_art() const {
    return art_.data();
}

DuplicatesController::~DuplicatesController() {
    // The trash job shares ownership of this flag, so it can still read it after the controller is
    // destroyed.
    closed_->store(true);
}

void DuplicatesController::scan() {
    // The projection is null when the library is gone or has none to give; begin_scan() then sets
    // the loading notice and refuses.
    auto projection = library_ ? library_->projection() : nullptr;
    const bool start = model_.begin_scan(projection != nullptr);
    // Sent before the early return, so that the loading notice reaches the view even though no
    // scan starts.
    Q_EMIT changed();
    if (!start) return;
    // library_ is set here, since begin_scan() returns true only with a projection, and that came
    // from the library. The path is copied so that the job need not touch the library.
    const std::filesystem::path db = library_->db_path();
    services::run_then_apply(
        this, "duplicates-scan",
        [projection = std::move(projection), db]() mutable {
            auto sets = services::passes::scan_duplicates(*projection, db);
            // Lets go of the projection as soon as the scan is done instead of when the closure is
            // destroyed.
            projection.reset();
            return sets;
        },
        [](DuplicatesController& self, base::Result<std::vector<DuplicateSet>> sets) {
            // A failed scan also passes through finish_scan(), with an empty list, because that
            // call clears the scanning flag; while it is set, further scans and trash runs are
            // refused.
            self.model_.finish_scan(sets ? std::move(*sets) : std::vector<DuplicateSet>{});
            Q_EMIT self.changed();
        });
}

void DuplicatesController::trash() {
    auto items = model_.begin_trash();
    // An empty list means the model changed nothing, so there is nothing to announce.
    if (items.empty()) return;
    Q_EMIT changed();
    // The job may outlive the controller. The guarded pointer is tested only inside the posted
    // closures, on the UI thread, where the controller lives.
    QPointer<DuplicatesController> self(this);
    QPointer<services::Library> library = library_;
    services::spawn_job("duplicates-trash", [items = std::move(items), self, library,
                                             closed = closed_](std::stop_token st) {
        TrashOutcome out;
        for (const auto& item : items) {
            // Checked between files, so a move under way is completed. Leaving the loop still
            // reaches the final post, which reports the files already moved.
            if (closed->load() || st.stop_requested()) break;
            if (auto moved = services::passes::move_to_trash(item.path)) {
                out.moved.insert({item.group, item.copy});
                out.moved_paths.push_back(item.path);
            } else {
                ++out.failed;
                if (!out.first_failure) {
                    // A path ending in a separator has an empty filename, so the whole path is
                    // named instead: "/music/a.flac" gives "a.flac", "/music/" stays as it is.
                    const auto name = item.path.filename().empty() ? item.path.string()
                                                                   : item.path.filename().string();
                    out.first_failure = TrashFailure{name, moved.error().message};
                }
            }
            // Posted for failed files too, so progress counts files tried: three files with one
            // failure still reach 3 of 3.
            services::passes::post_to_ui([self] {
                if (!self) return;
                self->model_.trash_step();
                Q_EMIT self->changed();
            });
        }
        // The outcome is moved into the closure, so the job must not use `out` after this point.
        // The library is checked separately from the controller because either can be gone without
        // the other.
        services::passes::post_to_ui([self, library, out = std::move(out)]() mutable {
            // Files that reached the trash leave the library, window or not.
            if (library && !out.moved_paths.empty()) library->catalog_remove_files(out.moved_paths);
            if (!self) return;
            self->model_.finish_trash(out.moved, out.failed, std::move(out.first_failure));
            Q_EMIT self->changed();
        });
    });
}

void DuplicatesController::setPolicy(int policy) {
    // The bounds match the enum's values 0 to 2, so the cast below yields a named policy.
    if (policy < 0 || policy > 2) return;
    model_.set_policy(static_cast<DuplicatePolicy>(policy));
    Q_EMIT changed();
}

void DuplicatesController::setFilter(const QString& text) {
    model_.set_filter(text.toStdString());
    Q_EMIT changed();
}

void DuplicatesController::toggleCopy(int group, int copy) {
    // Negative numbers are refused before the cast, which would turn them into huge indices. The
    // upper bounds are checked by the model.
    if (group < 0 || copy < 0) return;
    model_.toggle_copy(static_cast<std::size_t>(group), static_cast<std::size_t>(copy));
    Q_EMIT changed();
}

void DuplicatesController::toggleRow(int row) {
    if (row < 0) return;
    model_.toggle_row(static_cast<std::size_t>(row));
    Q_EMIT changed();
}

int DuplicatesController::copyRowFrom(int row, int step) const {
    // A negative row ignores `step` and looks from row 0 with step 0: with a header at row 0 and
    // its copies after it, the result is 1.
    const auto to = row < 0 ? model_.copy_row_from(0, 0)
                            : model_.copy_row_from(static_cast<std::size_t>(row), step);
    return to ? static_cast<int>(*to) : -1;
}

void DuplicatesController::toggleSelection() {
    model_.toggle_selection();
    Q_EMIT changed();
}

QString DuplicatesController::result_notice() const {
    return model_.result_notice() ? qt_text(*model_.result_notice()) : QString();
}

QString DuplicatesController::error_notice() const {
    return model_.error_notice() ? qt_text(*model_.error_notice()) : QString();
}

QString DuplicatesController::progress_text() const {
    if (!model_.trashing()) return {};
    return qt_text(
        i18n::tr("duplicates-trashing", {{"done", static_cast<std::int64_t>(model_.done())},
                                         {"total", static_cast<std::int64_t>(model_.total())}}));
}

QVariantList DuplicatesController::rows() const {
    QVariantList out;
    const auto& groups = model_.groups();
    for (const auto& row : model_.rows()) {
        // Guards the lookup below against a row whose group is not in the list.
        if (row.group >= groups.size()) continue;
        const auto& g = groups[row.group];
        QVariantMap m;
        // Headers carry the group's facts only. Copy rows carry them as well, plus the keys set
        // further down, so "copy" and "checked" are absent on a header.
        m["header"] = !row.copy.has_value();
        m["group"] = static_cast<int>(row.group);
        m["title"] = qt_text(g.title);
        m["artist"] = qt_text(g.artist);
        m["sameAlbum"] = g.same_album;
        m["copies"] = static_cast<int>(g.copies.size());
        m["durationMs"] = static_cast<qint64>(g.duration_ms);
        const std::string clock = i18n::format_clock_ms(g.duration_ms);
        // Without an artist the clock stands alone, with no separator before it.
        m["sub"] = qt_text(g.artist.empty() ? clock : g.artist + " - " + clock);
        m["copyCount"] = qt_text(i18n::tr("duplicates-copy-count",
                                          {{"count", static_cast<std::int64_t>(g.copies.size())}}));
        m["differentAlbums"] =
            g.same_album ? QString() : qt_text(i18n::tr("duplicates-different-albums"));
        if (row.copy && *row.copy < g.copies.size()) {
            const auto& c = g.copies[*row.copy];
            m["copy"] = static_cast<int>(*row.copy);
            m["name"] = qt_text(c.name);
            m["folder"] = qt_text(c.folder);
            m["codec"] = qt_text(c.codec);
            m["bitrate"] = static_cast<int>(c.bitrate);
            // With no positive bitrate the codec stands alone, so no "0 kbps" is shown.
            m["detail"] = qt_text(
                c.bitrate > 0 ? c.codec + " " + i18n::format_decimal_unit(0, "kbps", c.bitrate)
                              : c.codec);
            // Indexing by group and copy relies on the selection having the same shape as the
            // groups, which the model restores whenever it replaces or sorts them.
            m["checked"] = static_cast<bool>(model_.selection()[row.group][*row.copy]);
            // Asking starts the fetch of a cover not held yet; the icon shows meanwhile.
            if (services::Thumbs* thumbs = thumbs_.data()) {
                const auto cover = thumbs->thumbnail(c.path.string());
                // Until the picture is ready the "thumb" key stays absent. When it lands,
                // Thumbs::changed leads to changed(), and this lookup runs again.
                if (cover.state == services::ThumbLookup::State::Ready && cover.picture)
                    m["thumb"] = cover.picture->image;
            }
        }
        out.push_back(m);
    }
    return out;
}

QString DuplicatesController::summary_text() const {
    std::int64_t extras = 0;
    // One copy of each group is the keeper, so groups of 3 and 2 copies give 2 + 1 = 3 extras.
    // Groups hidden by the filter count as well.
    for (const auto& g : model_.groups()) extras += static_cast<std::int64_t>(g.copies.size()) - 1;
    return qt_text(i18n::tr(
        "duplicates-groups-summary",
        {{"groups", static_cast<std::int64_t>(model_.groups().size())}, {"extras", extras}}));
}

QString DuplicatesController::selection_button() const {
    return qt_text(
        i18n::tr(model_.any_checked() ? "duplicates-select-none" : "duplicates-auto-select"));
}

QString DuplicatesController::selected_text() const {
    const auto n = model_.selected_count();
    if (n == 0) return {};
    return qt_text(
        i18n::tr("duplicates-selected-count", {{"count", static_cast<std::int64_t>(n)}}));
}

QString DuplicatesController::amber_line() const {
    if (model_.trashing()) {
        // The file being moved: one past those done, never past the total.
        const auto shown = std::min(model_.done() + 1, model_.total());
        return qt_text(i18n::tr("duplicates-trashing",
                                {{"done", static_cast<std::int64_t>(shown)},
                                 {"total", static_cast<std::int64_t>(model_.total())}}));
    }
    if (model_.error_notice()) return qt_text(*model_.error_notice());
    // selected_count() leaves out hidden groups, so the hint also shows when the only checked
    // copies are filtered away.
    if (!model_.groups().empty() && model_.selected_count() == 0)
        return qt_text(i18n::tr("duplicates-check-to-trash"));
    return {};
}

QString DuplicatesController::trash_label() const {
    return qt_text(i18n::tr("duplicates-trash-button",
                            {{"count", static_cast<std::int64_t>(model_.selected_count())}}));
}

QString DuplicatesController::policyName(int policy) const {
    switch (policy) {
        case 1: return qt_text(i18n::tr("duplicates-policy-oldest"));
        case 2: return qt_text(i18n::tr("duplicates-policy-newest"));
        // Covers value 0 and any number that is no policy.
        default: return qt_text(i18n::tr("duplicates-policy-quality"));
    }
}

QString DuplicatesController::policy_label() const {
    return policyName(static_cast<int>(model_.policy()));
}

QString DuplicatesController::empty_text() const {
    // Must come first: a starting scan clears both the groups and the scanned flag, so the next
    // test would show the scan hint while the scan runs.
    if (model_.scanning()) return {};
    if (model_.groups().empty())
        return qt_text(
            i18n::tr(model_.scanned() ? "duplicates-no-duplicates" : "duplicates-scan-hint"));
    // Each shown group adds at least a header row, so groups without rows mean that the filter
    // hides them all.
    if (model_.rows().empty()) return qt_text(i18n::tr("duplicates-no-filter-matches"));
    return {};
}

}  // namespace zyv::duplicates
