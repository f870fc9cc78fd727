/*
 * Keeps groups, check flags and list rows in step through scans, policy changes and trash runs.
 * Flags and rows refer to groups and copies by index, so whatever replaces or sorts the groups
 * also rebuilds both, in the order sort, select, rows. begin_scan() and begin_trash() raise flags
 * that exclude each other until the matching finish call. The filter leaves groups and flags as
 * they are; it narrows the rows, the selected count and what a trash run takes.
 */
#include "app/duplicates/duplicates_model.h"

#include <algorithm>

#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/text_trim.h"
#include "library/unicode_text.h"

namespace zyv::duplicates {

namespace {

// Whether `a` goes before `b` under the policy (a strict order; equal copies
// keep their place).
bool before(const DuplicateCopy& a, const DuplicateCopy& b, DuplicatePolicy policy) {
    // Each policy falls back on a second key. Under quality, 320 goes before 128, and at equal
    // bitrates the smaller `added` goes first; the other two compare `added` first and break ties
    // by the higher bitrate.
    switch (policy) {
        case DuplicatePolicy::quality:
            if (a.bitrate != b.bitrate) return a.bitrate > b.bitrate;
            return a.added < b.added;
        case DuplicatePolicy::oldest:
            if (a.added != b.added) return a.added < b.added;
            return a.bitrate > b.bitrate;
        case DuplicatePolicy::newest:
            if (a.added != b.added) return a.added > b.added;
            return a.bitrate > b.bitrate;
    }
    return false;
}

bool contains(const std::string& text, const std::string& part) {
    // Only `text` is lowered here, so `part` has to be lower-cased already, as set_filter() does.
    return library::lower_full(text).find(part) != std::string::npos;
}

}  // namespace

Selection auto_selection(const std::vector<DuplicateSet>& groups) {
    Selection s;
    s.reserve(groups.size());
    for (const auto& g : groups) {
        // Each flag starts as same_album, then the first is cleared: three copies on one album
        // give {false, true, true}, on different albums all false. The first copy is the keeper,
        // so the copies must be sorted beforehand.
        std::vector<bool> flags(g.copies.size(), g.same_album);
        if (!flags.empty()) flags[0] = false;
        s.push_back(std::move(flags));
    }
    return s;
}

void sort_copies(std::vector<DuplicateSet>& groups, DuplicatePolicy policy) {
    for (auto& g : groups)
        std::stable_sort(g.copies.begin(), g.copies.end(),
                         [policy](const DuplicateCopy& a, const DuplicateCopy& b) {
                             return before(a, b, policy);
                         });
}

bool group_matches_filter(const DuplicateSet& group, const std::string& filter) {
    if (filter.empty()) return true;
    // A match shows the whole group: a hit in the title, the artist or a single copy's name or
    // folder keeps all its copies listed.
    if (contains(group.title, filter) || contains(group.artist, filter)) return true;
    return std::any_of(group.copies.begin(), group.copies.end(), [&](const DuplicateCopy& c) {
        return contains(c.name, filter) || contains(c.folder, filter);
    });
}

std::size_t DuplicatesModel::selected_count() const {
    std::size_t n = 0;
    // Skips the same groups as begin_trash(), so the number shown equals the number of files a run
    // would take.
    for (std::size_t g = 0; g < groups_.size(); ++g)
        if (group_matches_filter(groups_[g], filter_))
            n += static_cast<std::size_t>(
                std::count(selection_[g].begin(), selection_[g].end(), true));
    return n;
}

bool DuplicatesModel::any_checked() const {
    return std::any_of(selection_.begin(), selection_.end(), [](const std::vector<bool>& flags) {
        return std::find(flags.begin(), flags.end(), true) != flags.end();
    });
}

bool DuplicatesModel::begin_scan(bool have_projection) {
    if (scanning_ || trashing_) return false;
    if (!have_projection) {
        // error_notice() reports a trash failure before the loading notice, so an old failure
        // would hide the new notice. Groups, rows and the last result stay.
        trash_failure_.reset();
        loading_notice_ = true;
        return false;
    }
    scanning_ = true;
    scanned_ = false;
    groups_.clear();
    selection_.clear();
    rows_.clear();
    trash_result_.reset();
    trash_failure_.reset();
    loading_notice_ = false;
    return true;
}

void DuplicatesModel::finish_scan(std::vector<DuplicateSet> groups) {
    // A set with fewer than two copies is no duplicate. Dropping it here also means each remaining
    // group has a copy to keep and one to spare.
    std::erase_if(groups, [](const DuplicateSet& g) { return g.copies.size() < 2; });
    groups_ = std::move(groups);
    sort_copies(groups_, policy_);
    selection_ = auto_selection(groups_);
    rebuild_rows();
    scanning_ = false;
    scanned_ = true;
}

void DuplicatesModel::set_policy(DuplicatePolicy policy) {
    // Choosing the current policy again returns early, so checks made by hand survive.
    if (trashing_ || policy == policy_) return;
    policy_ = policy;
    // Sorting gives copies new indices, so the old flags would point at other files. They are
    // replaced by the automatic selection, and checks made by hand are lost.
    sort_copies(groups_, policy_);
    selection_ = auto_selection(groups_);
    rebuild_rows();
}

void DuplicatesModel::set_filter(std::string_view text) {
    // Trimmed and lower-cased once here, as the matching expects. The flags are untouched, so
    // checks in a group that gets hidden are back when it is shown again.
    filter_ = library::lower_full(library::trim_unicode(text));
    rebuild_rows();
}

void DuplicatesModel::toggle_copy(std::size_t group, std::size_t copy) {
    if (group >= selection_.size() || copy >= selection_[group].size()) return;
    auto& flags = selection_[group];
    // Unchecking returns at once, since it cannot leave a group with every copy checked.
    if (flags[copy]) {
        flags[copy] = false;
        return;
    }
    flags[copy] = true;
    // With two copies and flags {false, true}, checking copy 0 gives {true, true}; the others are
    // then all checked, so copy 1 is cleared and the result is {true, false}.
    bool others_checked = true;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (i != copy && !flags[i]) others_checked = false;
    // A group never has every copy checked: the first other one is kept.
    if (others_checked)
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (i != copy) {
                flags[i] = false;
                break;
            }
}

void DuplicatesModel::toggle_selection() {
    if (any_checked()) {
        // Clears hidden groups as well, in line with any_checked().
        for (auto& flags : selection_) std::fill(flags.begin(), flags.end(), false);
    } else {
        selection_ = auto_selection(groups_);
    }
}

std::vector<TrashItem> DuplicatesModel::begin_trash() {
    if (scanning_ || trashing_) return {};
    std::vector<TrashItem> items;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        // Checked copies in groups hidden by the filter are left out, so a run takes only files
        // from groups the list shows.
        if (!group_matches_filter(groups_[g], filter_)) continue;
        // Each item keeps its indices beside the path, because finish_trash() removes the moved
        // copies by index.
        for (std::size_t c = 0; c < groups_[g].copies.size(); ++c)
            if (selection_[g][c]) items.push_back({g, c, groups_[g].copies[c].path});
    }
    if (items.empty()) return items;
    trashing_ = true;
    done_ = 0;
    total_ = items.size();
    trash_result_.reset();
    trash_failure_.reset();
    loading_notice_ = false;
    return items;
}

void DuplicatesModel::finish_trash(const std::set<std::pair<std::size_t, std::size_t>>& moved,
                                   std::uint64_t failed,
                                   std::optional<TrashFailure> first_failure) {
    std::vector<DuplicateSet> kept;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        DuplicateSet& group = groups_[g];
        std::vector<DuplicateCopy> copies;
        // `moved` holds the indices from the start of the run, so the test uses the old positions
        // while the survivors go into a new vector. With (0, 1) moved out of three copies, copies
        // 0 and 2 remain and become 0 and 1.
        for (std::size_t c = 0; c < group.copies.size(); ++c)
            if (!moved.contains({g, c})) copies.push_back(std::move(group.copies[c]));
        group.copies = std::move(copies);
        // A group left with a single copy has no duplicate any more and goes from the list.
        if (group.copies.size() >= 2) kept.push_back(std::move(group));
    }
    groups_ = std::move(kept);
    // The indices have shifted, so the selection is made anew. A copy that could not be moved may
    // therefore come back checked.
    selection_ = auto_selection(groups_);
    rebuild_rows();
    trashing_ = false;
    trash_result_ = {moved.size(), failed};
    trash_failure_ = std::move(first_failure);
    loading_notice_ = false;
}

std::optional<std::string> DuplicatesModel::result_notice() const {
    if (!trash_result_) return std::nullopt;
    const auto count = static_cast<std::int64_t>(trash_result_->first);
    const auto failed = static_cast<std::int64_t>(trash_result_->second);
    return failed == 0
               ? i18n::tr("duplicates-trash-result", {{"count", count}})
               : i18n::tr("duplicates-trash-result-failed", {{"count", count}, {"failed", failed}});
}

std::optional<std::string> DuplicatesModel::error_notice() const {
    // The trash failure takes precedence over the loading notice.
    if (trash_failure_)
        return i18n::tr(
            "duplicates-trash-error",
            {{"name", trash_failure_->name}, {"error", i18n::reason_text(trash_failure_->error)}});
    if (loading_notice_) return i18n::tr("duplicates-library-loading");
    return std::nullopt;
}

void DuplicatesModel::toggle_row(std::size_t row) {
    // The bounds test has to precede the lookup, and the lookup the dereference below: a header
    // row has no copy.
    if (trashing_ || row >= rows_.size() || !rows_[row].copy) return;
    toggle_copy(rows_[row].group, *rows_[row].copy);
}

std::optional<std::size_t> DuplicatesModel::copy_row_from(std::size_t row, int step) const {
    if (rows_.empty()) return std::nullopt;
    // The subtraction cannot wrap, because an empty list has already returned.
    row = std::min(row, rows_.size() - 1);
    const auto is_copy = [&](std::size_t i) { return rows_[i].copy.has_value(); };
    const auto below = [&](std::size_t from) -> std::optional<std::size_t> {
        for (std::size_t i = from; i < rows_.size(); ++i)
            if (is_copy(i)) return i;
        return std::nullopt;
    };
    const auto above = [&](std::size_t from) -> std::optional<std::size_t> {
        // Counts down on an unsigned index by testing before the decrement. From 0 it looks at row
        // 0 and stops, where a test for i >= 0 would hold forever.
        for (std::size_t i = from + 1; i-- > 0;)
            if (is_copy(i)) return i;
        return std::nullopt;
    };
    const auto here = [&] {
        if (is_copy(row)) return std::optional(row);
        if (auto next = below(row)) return next;
        return above(row);
    };
    // With rows header, copy, copy, header, copy (0 to 4), +1 from row 2 skips the header and
    // gives 4, and -1 from row 4 gives 2. At either end the search finds nothing and here() keeps
    // the current copy row.
    if (step > 0 && row + 1 < rows_.size())
        if (auto next = below(row + 1)) return next;
    if (step < 0 && row > 0)
        if (auto next = above(row - 1)) return next;
    return here();
}

void DuplicatesModel::rebuild_rows() {
    rows_.clear();
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (!group_matches_filter(groups_[g], filter_)) continue;
        // Rows store indices into groups_, not positions among the shown groups: with group 0
        // hidden, the first row carries group 1. The header goes in before its copies, which
        // copy_row_from() counts on when it looks below a header.
        rows_.push_back({g, std::nullopt});
        for (std::size_t c = 0; c < groups_[g].copies.size(); ++c) rows_.push_back({g, c});
    }
}

}  // namespace zyv::duplicates
