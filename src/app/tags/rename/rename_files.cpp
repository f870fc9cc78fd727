/*
 * Turns track ids into rename sources, then previews and runs their renames for the window. The
 * sources live in plan_; each new pattern recomputes the preview there and rebuilds the rows, with
 * preview entry i belonging to source i. Applying collects the preview's real moves, sets the
 * running state and hands them to run_moves, which reports back through advance and finish_moves.
 * A run with failures first takes over the paths that did move and then plans again; one without
 * asks for the window to close.
 */
#include "app/tags/rename/rename_files.h"

#include <algorithm>

#include "core/settings/paths.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/text_util.h"
#include "library/projection/row_view.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/library.h"

namespace zyv::tags::rename {

namespace {

namespace fs = std::filesystem;
using i18n::PatternField;

// Component-wise: /music/a does not hold /music/ab.
bool holds(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == path.end() || *r != *p) return false;
    }
    return true;
}

// For display only: bytes that are not valid UTF-8 become replacement characters, so the text
// cannot be turned back into the path.
QString lossy(const fs::path& p) {
    return QString::fromUtf8(p.native().data(), static_cast<qsizetype>(p.native().size()));
}

// With root /music, /music/a/b.flac reads a/b.flac. Without a root, or with one that does not hold
// the path, the full path is shown.
QString shown_from_root(const fs::path& path, const std::optional<fs::path>& root) {
    if (!root || !holds(*root, path)) return lossy(path);
    return lossy(path.lexically_relative(*root));
}

// The rule for file names that plan_renames hands to recompute_rename_preview, which takes it as a
// callable.
std::string safe_stem(std::string_view value, std::string_view fallback) {
    return core::safe_file_stem(value, fallback);
}

// A path with no last component, such as /, falls back to the whole path, so a failure message
// still names something.
std::string display_name(const fs::path& p) {
    const fs::path name = p.filename();
    return lossy(name.empty() ? p : name).toStdString();
}

}  // namespace

// An id given twice yields two sources; nothing here removes duplicates.
std::vector<i18n::RenameSource> build_rename_sources(services::Library& library,
                                                     const std::vector<services::TrackId>& ids) {
    std::vector<i18n::RenameSource> out;
    const auto roots = library.catalog_roots();
    const auto projection = library.projection();
    for (const services::TrackId id : ids) {
        auto paths = library.catalog_track_paths({id});
        if (!paths || paths->empty()) continue;
        i18n::RenameSource src;
        src.path = paths->front();
        // The order of the roots decides when they nest: with /music listed before /music/jazz, a
        // file in the latter is shown from /music.
        for (const auto& root : roots)
            if (holds(root, src.path)) {
                src.root = root;
                break;
            }
        const auto& rows = library.row_of();
        // A track missing from the projection is still offered, but with no tag values and cue
        // left at its default.
        if (auto it = rows.find(id); projection && it != rows.end()) {
            const library::RowView row = library::track_row(*projection, it->second);
            i18n::PatternValues values{{PatternField::Title, std::string(row.title)},
                                       {PatternField::Artist, std::string(row.artist)},
                                       {PatternField::AlbumArtist, std::string(row.album_artist)},
                                       {PatternField::Album, std::string(row.album)},
                                       {PatternField::Genre, std::string(row.genre)}};
            // Zero stands for an unset number in the year, track and disc fields. It is left out,
            // so the pattern sees a missing value and not a "0".
            if (row.year) values.emplace_back(PatternField::Year, std::to_string(row.year));
            if (row.track_no)
                values.emplace_back(PatternField::TrackNumber, std::to_string(row.track_no));
            if (row.disc_no)
                values.emplace_back(PatternField::DiscNumber, std::to_string(row.disc_no));
            src.tags = std::move(values);
            src.cue = row.sub != 0;
        }
        out.push_back(std::move(src));
    }
    return out;
}

// The list is flat, so a valid parent, which would be a row, has no children.
int RenameRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RenameRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& r = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Current: return r.current;
        case Outcome: return r.outcome;
        // Derived from kind, so the two roles cannot disagree.
        case WillMove: return r.kind == 0;
        case Kind: return r.kind;
        default: return {};
    }
}

QHash<int, QByteArray> RenameRowsModel::roleNames() const {
    return {{Current, "current"}, {Outcome, "outcome"}, {WillMove, "willMove"}, {Kind, "kind"}};
}

// Replaces the whole list, since a new pattern can change the outcome of every row at once.
void RenameRowsModel::reset(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

RenameFiles::RenameFiles(std::vector<i18n::RenameSource> sources,
                         QPointer<services::Library> library,
                         const std::optional<core::RenameDialogState>& state, QObject* parent)
    : tasks::ArtPageController(parent), library_(std::move(library)) {
    // The stored list is newest first, so cutting it at kRememberedPatterns drops the oldest.
    if (state)
        for (const auto& p : state->patterns) {
            if (remembered_.size() == kRememberedPatterns) break;
            remembered_.push_back(p);
        }
    plan_.sources = std::move(sources);
    // The window opens with the pattern applied last, or with the default when none is stored.
    plan_.pattern = remembered_.empty() ? std::string(kDefaultPattern) : remembered_.front();
    plan_renames();
    // The rows' texts and a pattern's error are written when planning: plan
    // again in the new language. A run plans when it ends.
    panel_kit::on_language_change(this, [this] {
        if (!moving_) plan_renames();
    });
}

QStringList RenameFiles::remembered() const {
    QStringList out;
    for (const auto& p : remembered_) out.push_back(QString::fromStdString(p));
    return out;
}

// Blocked rows and rows whose name would stay the same do not count, so 10 tracks with 2 blocked
// and 3 unchanged give 5.
int RenameFiles::will_move() const {
    int n = 0;
    for (const auto& e : plan_.preview) {
        const auto* m = std::get_if<i18n::RenameMove>(&e.outcome);
        if (m && !m->unchanged) ++n;
    }
    return n;
}

QString RenameFiles::count_text() const {
    return QString::fromStdString(i18n::tr(
        "tags-rename-will-move",
        {{"count", std::int64_t(will_move())}, {"total", std::int64_t(plan_.sources.size())}}));
}

// One note at a time, the most pressing first: a bad pattern, then the last run's failures, then a
// plan that moves nothing. note_tone tests in the same order, and the two must change together or
// the colour will not fit the text.
QString RenameFiles::note() const {
    if (plan_.pattern_error) return QString::fromStdString(*plan_.pattern_error);
    // A single failure is shown as its own sentence. With several, the message gives their number
    // and carries that sentence as its reason.
    if (failures_.failed > 0) {
        const std::string first =
            i18n::tr("tags-rename-move-error",
                     {{"name", failures_.first_name},
                      {"error", i18n::reason_text(failures_.first_error.value_or(std::string()))}});
        return QString::fromStdString(
            failures_.failed == 1
                ? first
                : i18n::tr("tags-rename-move-errors", {{"count", std::int64_t(failures_.failed)},
                                                       {"error", i18n::reason_text(first)}}));
    }
    if (will_move() == 0) return QString::fromStdString(i18n::tr("tags-rename-nothing-to-move"));
    return {};
}

int RenameFiles::note_tone() const {
    if (plan_.pattern_error) return 1;
    if (failures_.failed > 0) return 2;
    return will_move() == 0 ? 1 : 0;
}

QString RenameFiles::progress_text() const {
    if (!moving_) return {};
    // Shows the file being worked on, not the number finished: with 5 moves, done_ 0 reads 1 of 5.
    // The cap keeps it at 5 of 5 after the last report.
    return QString::fromStdString(i18n::tr(
        "tags-rename-moving",
        {{"done", std::int64_t(std::min(done_ + 1, total_))}, {"total", std::int64_t(total_)}}));
}

// Must run after each change to the sources, the pattern or the language, because the rows hold
// finished texts and not what they were made from.
void RenameFiles::plan_renames() {
    i18n::recompute_rename_preview(plan_, safe_stem);
    std::vector<RenameRowsModel::Row> rows;
    rows.reserve(plan_.preview.size());
    for (std::size_t i = 0; i < plan_.preview.size(); ++i) {
        const auto& entry = plan_.preview[i];
        // Preview and sources are matched by index, so neither may be sorted or filtered alone.
        const auto& root = plan_.sources[i].root;
        // A row starts as blocked (1); only a move outcome changes that, so a block and a plain
        // error text both keep it.
        RenameRowsModel::Row row{shown_from_root(entry.current, root), {}, 1};
        if (const auto* m = std::get_if<i18n::RenameMove>(&entry.outcome)) {
            if (m->unchanged) {
                row.kind = 2;
                row.outcome = QString::fromStdString(i18n::tr("tags-rename-unchanged"));
            } else {
                row.kind = 0;
                row.outcome = shown_from_root(m->target, root);
            }
        } else if (const auto* b = std::get_if<i18n::RenameBlock>(&entry.outcome)) {
            row.outcome = QString::fromStdString(i18n::tr(std::string(i18n::message_id(*b))));
        } else {
            row.outcome = QString::fromStdString(std::get<std::string>(entry.outcome));
        }
        rows.push_back(std::move(row));
    }
    rows_.reset(std::move(rows));
    Q_EMIT changed();
}

void RenameFiles::setPattern(const QString& text) {
    plan_.pattern = text.toStdString();
    plan_renames();
}

// Leaves the remembered order alone; a pattern comes to the front only when it is applied.
void RenameFiles::chooseRemembered(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= remembered_.size()) return;
    setPattern(QString::fromStdString(remembered_[static_cast<std::size_t>(index)]));
}

void RenameFiles::apply() {
    if (moving_) return;
    // The moves are copied out of the preview, so the run does not depend on plan_ staying as it
    // is.
    std::vector<PlannedMove> moves;
    for (const auto& e : plan_.preview) {
        const auto* m = std::get_if<i18n::RenameMove>(&e.outcome);
        if (!m || m->unchanged) continue;
        moves.push_back({e.current, m->target, display_name(e.current), m->case_only});
    }
    if (moves.empty()) return;
    moving_ = true;
    done_ = 0;
    total_ = static_cast<int>(moves.size());
    // Clears the failures of the run before, or note would go on showing them during this one.
    failures_ = {};
    const std::string used(i18n::text::trim(plan_.pattern));
    if (!used.empty()) {
        // Takes out the earlier copy of this pattern before putting it in front: A, B, C with B
        // applied becomes B, A, C. Blank entries go as well, and when the list outgrows its limit
        // the oldest falls off.
        std::erase_if(remembered_, [&](const std::string& p) {
            return p == used || i18n::text::trim(p).empty();
        });
        remembered_.insert(remembered_.begin(), used);
        if (remembered_.size() > kRememberedPatterns) remembered_.resize(kRememberedPatterns);
    }
    // The running state is set and announced before the run starts, so the view is ready for its
    // first report.
    Q_EMIT changed();
    run_moves(std::move(moves), library_, this);
}

// Asks for the window to close and does nothing to a run under way.
void RenameFiles::cancel() {
    Q_EMIT closeRequested();
}

void RenameFiles::advance() {
    ++done_;
    Q_EMIT changed();
}

// Ends the run for the view. Without failures there is nothing left to show, so the window closes.
void RenameFiles::finish_moves(const MoveReport& report) {
    if (report.failed == 0) {
        moving_ = false;
        Q_EMIT closeRequested();
        return;
    }
    moving_ = false;
    // The list of moved pairs stays empty: the view reads only the failure count, name and reason.
    failures_ = {{}, report.first_name, report.first_error, report.failed};
    // Has to come before planning, which overwrites the preview that tells where each file was and
    // where it went.
    carry_moved_paths();
    plan_renames();
}

// Finds out from the disk which files moved, as the kept report does not say. A file at its target
// and gone from its old place gets the new path; a failed one keeps the old path and is offered
// again.
void RenameFiles::carry_moved_paths() {
    for (std::size_t i = 0; i < plan_.preview.size(); ++i) {
        const auto* m = std::get_if<i18n::RenameMove>(&plan_.preview[i].outcome);
        if (!m || m->unchanged) continue;
        std::error_code ec;
        if (fs::exists(m->target, ec) && !fs::exists(plan_.preview[i].current, ec))
            plan_.sources[i].path = m->target;
    }
}

// Stores the applied patterns; one that was typed but not applied is not among them.
void RenameFiles::store_state(float width, float height) const {
    core::RenameDialogState state;
    state.width = width;
    state.height = height;
    state.patterns = remembered_;
    core::update_settings([&](core::Settings& s) { s.windows.rename_dialog = state; });
}

}  // namespace zyv::tags::rename
