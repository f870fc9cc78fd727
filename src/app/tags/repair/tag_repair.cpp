/*
 * Holds the state behind the tag repair window: the scope, the affected files with their ticks,
 * the counters and the last messages. A scan clears the results, sets the total, appends batches
 * and finishes; a repair counts files and then hands over its outcome, which takes the repaired
 * rows out. affected_ and marks_ run side by side by index, and the row model reads both through
 * pointers, so each change to them must be followed by the matching call on the model.
 */
#include "app/tags/repair/tag_repair.h"

#include <algorithm>
#include <unordered_set>

#include "i18n/messages.h"
#include "library/store/track_queries.h"
#include "library/tags/id3v2_repair.h"
#include "library/tags/writable.h"
#include "panel_kit/text/qt_text.h"
#include "services/catalogue/library.h"

namespace zyv::tags::repair {

namespace {

namespace fs = std::filesystem;

using panel_kit::qt_text;

// Message arguments take signed 64-bit numbers, while the counters here are unsigned.
std::int64_t n(std::uint64_t v) {
    return std::int64_t(v);
}

// Component-wise: /music/a does not hold /music/ab.
bool holds(const fs::path& root, const fs::path& path) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r) {
        // An empty component comes from a trailing separator. It is passed over without moving p,
        // so /music/a/ holds both /music/a and /music/a/b.mp3.
        if (r->empty()) continue;
        if (p == path.end() || *r != *p) return false;
        ++p;
    }
    return true;
}

}  // namespace

// Three answers in one value: no outer value means the file is fine, an outer value with nothing
// inside means it can be repaired, and a text inside is a problem reading the tags. The repairable
// case is tested first, so such a file is listed without an error.
std::optional<std::optional<std::string>> repair_check(const fs::path& path) {
    if (library::needs_tag_repair(path)) return std::optional<std::string>();
    if (auto problem = library::tag_parse_problem(path)) return problem;
    return std::nullopt;
}

int RepairRowsModel::rowCount(const QModelIndex& parent) const {
    // Before the first reset there is no list, and the model counts as empty.
    return parent.isValid() || !rows_ ? 0 : int(rows_->size());
}

QVariant RepairRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::size_t i = std::size_t(index.row());
    const AffectedFile& f = (*rows_)[i];
    switch (role) {
        case Name: return qt_text(f.name);
        // The second line gives the reading problem when there is one, else the folder.
        case Detail: return qt_text(f.error.value_or(f.folder));
        // A row without a mark reads as unticked.
        case Checked: return marks_ && i < marks_->size() && (*marks_)[i];
        default: return {};
    }
}

QHash<int, QByteArray> RepairRowsModel::roleNames() const {
    return {{Name, "name"}, {Detail, "detail"}, {Checked, "checked"}};
}

// The model keeps the pointers and copies nothing, so both lists must outlive it or be replaced by
// another reset.
void RepairRowsModel::reset(const std::vector<AffectedFile>* rows, const std::vector<bool>* marks) {
    beginResetModel();
    rows_ = rows;
    marks_ = marks;
    endResetModel();
}

void RepairRowsModel::append(std::size_t from) {
    // The rows were already appended to the list this model reads.
    const int last = rowCount() - 1;
    // A batch may bring no rows: with 5 rows and from 5, last is 4 and nothing is announced. With
    // 3 more, rows 5 to 7 are.
    if (int(from) > last) return;
    beginInsertRows({}, int(from), last);
    endInsertRows();
}

void RepairRowsModel::marks_changed() {
    // Reports the tick of all rows, even for a single toggle. An empty list has no first or last
    // index to report.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Checked});
}

// The addresses of the two members stay the same for the life of the view, whatever the lists
// hold.
TagRepair::TagRepair(QPointer<services::Library> library, QObject* parent)
    : tasks::ArtPageController(parent), library_(std::move(library)) {
    rows_.reset(&affected_, &marks_);
}

QString TagRepair::scope_text() const {
    if (!scope_folder_) return qt_text(i18n::tr("tags-repair-pick-folder"));
    return qt_text(library::path_text(*scope_folder_));
}

QString TagRepair::scan_label() const {
    return qt_text(i18n::tr(scanned_ ? "tags-repair-rescan" : "tags-repair-scan"));
}

QString TagRepair::scan_progress() const {
    if (!scanning_) return {};
    // The total is zero until the walk over the folders has ended, so no count is shown yet.
    if (files_found_ == 0) return qt_text(i18n::tr("tags-repair-scanning"));
    return qt_text(i18n::tr("tags-repair-scanning-count",
                            {{"tested", n(files_tested_)}, {"found", n(files_found_)}}));
}

QString TagRepair::count_text() const {
    return qt_text(i18n::tr(scanning_ ? "tags-repair-count-so-far" : "tags-repair-count",
                            {{"count", n(affected_.size())}}));
}

// True for an empty list as well.
bool TagRepair::all_checked() const {
    return std::all_of(marks_.begin(), marks_.end(), [](bool b) { return b; });
}

int TagRepair::checked_count() const {
    // Counts only marks that have a row, the same range repair collects its paths from.
    const std::size_t shared = std::min(marks_.size(), affected_.size());
    return int(std::count(marks_.begin(), marks_.begin() + std::ptrdiff_t(shared), true));
}

QString TagRepair::repair_label() const {
    return qt_text(
        i18n::tr("tags-repair-repair-button", {{"count", std::int64_t(checked_count())}}));
}

QString TagRepair::empty_text() const {
    return qt_text(i18n::tr(scanned_ ? "tags-repair-no-affected" : "tags-repair-scan-hint"));
}

// The message is made anew on each read, so it follows the language; no function means no message.
QString TagRepair::result_message() const {
    return result_ ? qt_text(result_()) : QString();
}

QString TagRepair::error_message() const {
    return error_ ? qt_text(error_()) : QString();
}

bool TagRepair::show_hint() const {
    return !repairing_ && scanned_ && checked_count() > 0;
}

QString TagRepair::status_text() const {
    if (repairing_)
        return qt_text(i18n::tr(
            "tags-repair-progress",
            {{"done", n(std::min(repair_done_ + 1, repair_total_))}, {"total", n(repair_total_)}}));
    if (show_hint()) return {};
    return qt_text(i18n::tr(scanned_ ? "tags-repair-check-to-repair" : "tags-repair-scan-first"));
}

// Emits nothing itself; its callers signal the change once their own state is set as well.
void TagRepair::clear_results() {
    scanned_ = false;
    affected_.clear();
    marks_.clear();
    result_ = nullptr;
    error_ = nullptr;
    rows_.reset(&affected_, &marks_);
}

void TagRepair::setWholeLibrary() {
    // A scan under way goes on adding rows, and those of the old scope would land in the cleared
    // list.
    if (scanning_ || repairing_) return;
    scope_folder_.reset();
    clear_results();
    Q_EMIT changed();
}

void TagRepair::set_repair_folder(fs::path folder) {
    if (scanning_ || repairing_) return;
    scope_folder_ = std::move(folder);
    clear_results();
    Q_EMIT changed();
}

void TagRepair::toggleRow(int index) {
    if (index < 0 || std::size_t(index) >= marks_.size()) return;
    marks_[std::size_t(index)] = !marks_[std::size_t(index)];
    rows_.marks_changed();
    Q_EMIT changed();
}

// During a scan this reaches the rows found so far; later ones arrive with their own ticks.
void TagRepair::setAllMarks(bool value) {
    if (repairing_) return;
    std::fill(marks_.begin(), marks_.end(), value);
    rows_.marks_changed();
    Q_EMIT changed();
}

void TagRepair::close() {
    Q_EMIT closeRequested();
}

// Comes before the first batch: with a total of 0, the cap in append_batch would hold the tested
// count at 0.
void TagRepair::set_scan_total(std::uint64_t count) {
    files_found_ = count;
    Q_EMIT changed();
}

void TagRepair::append_batch(std::vector<std::pair<fs::path, std::optional<std::string>>> found,
                             std::size_t batch_size) {
    // The length before adding is the index of the first new row, which the model needs to
    // announce them.
    const std::size_t from = affected_.size();
    for (auto& [path, error] : found) {
        const fs::path name = path.filename();
        AffectedFile row{library::path_text(name.empty() ? path : name),
                         library::path_text(path.parent_path()), std::move(error), path};
        // Repairable files start ticked and those with a reading problem unticked. The mark is set
        // before the row is moved into the list.
        marks_.push_back(!row.error);
        affected_.push_back(std::move(row));
    }
    // Grows by the files tested, not by those found affected: 200 tested and a batch of 50 with 2
    // affected gives 250.
    files_tested_ = std::min<std::uint64_t>(files_found_, files_tested_ + batch_size);
    rows_.append(from);
    Q_EMIT changed();
}

void TagRepair::finish_scan() {
    scanning_ = false;
    scanned_ = true;
    Q_EMIT changed();
}

void TagRepair::count_repaired_file() {
    ++repair_done_;
    Q_EMIT changed();
}

void TagRepair::finish_repair(const RepairOutcome& outcome) {
    if (library_) {
        // A chosen folder may lie outside the library, so the catalogue is told only of files
        // under one of its roots.
        services::PathList inside;
        const auto roots = library_->catalog_roots();
        for (const auto& p : outcome.repaired)
            if (std::any_of(roots.begin(), roots.end(),
                            [&](const fs::path& r) { return holds(r, p); }))
                inside.push_back(p);
        if (!inside.empty()) library_->catalog_files_written(inside);
    }
    std::unordered_set<std::string> repaired;
    for (const auto& p : outcome.repaired) repaired.insert(p.native());
    // Rows not repaired keep their order; they are moved over, and the old list is then replaced.
    std::vector<AffectedFile> left;
    for (auto& row : affected_)
        if (!repaired.contains(row.path.native())) left.push_back(std::move(row));
    affected_ = std::move(left);
    marks_.clear();
    // Ticks start afresh, so a file whose repair failed is ticked again for another try, and one
    // the user had unticked by hand is too.
    for (const auto& row : affected_) marks_.push_back(!row.error);
    rows_.reset(&affected_, &marks_);
    repairing_ = false;
    const auto count = std::int64_t(repaired.size());
    // Takes the numbers by value, because outcome is only borrowed for this call while the message
    // is read later.
    result_ = [count, failed = outcome.failed] {
        return failed == 0 ? i18n::tr("tags-repair-result", {{"count", count}})
                           : i18n::tr("tags-repair-result-failed",
                                      {{"count", count}, {"failed", n(failed)}});
    };
    // Copies the failure for the same reason. A run without one clears the error.
    if (outcome.first_error)
        error_ = [first = *outcome.first_error] { return first.text(); };
    else
        error_ = nullptr;
    Q_EMIT changed();
}

}  // namespace zyv::tags::repair
