#pragma once
// The duplicate finder's state: the groups of copies, which copies are
// checked for the trash, the keep policy, the filter and the rows the list
// shows, and the transitions of a scan and a trash run. UI thread; no Qt.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/passes/duplicate_scan.h"

namespace zyv::duplicates {

using services::passes::DuplicateCopy;
using services::passes::DuplicateSet;

/// Which copy of a group is kept: the first in the policy's order.
enum class DuplicatePolicy : std::uint8_t { quality = 0, oldest = 1, newest = 2 };

/// A group's header (no copy) or one of its copies.
struct DuplicateRow {
    std::size_t group = 0;
    std::optional<std::size_t> copy;
    friend bool operator==(const DuplicateRow&, const DuplicateRow&) = default;
};

using Selection = std::vector<std::vector<bool>>;

/// Every copy but the first of a group on one album; nothing of a group
/// spread over albums.
Selection auto_selection(const std::vector<DuplicateSet>& groups);
/// Stable sort of every group's copies in the policy's order.
void sort_copies(std::vector<DuplicateSet>& groups, DuplicatePolicy policy);
/// `filter` already trimmed and lower-cased; empty matches everything.
bool group_matches_filter(const DuplicateSet& group, const std::string& filter);

/// The first file a trash run could not move: its name and the failure's
/// own words.
struct TrashFailure {
    std::string name;
    std::string error;
};

struct TrashItem {
    std::size_t group = 0, copy = 0;
    std::filesystem::path path;
};

class DuplicatesModel {
public:
    const std::vector<DuplicateSet>& groups() const { return groups_; }
    const Selection& selection() const { return selection_; }
    const std::vector<DuplicateRow>& rows() const { return rows_; }
    const std::string& filter() const { return filter_; }
    DuplicatePolicy policy() const { return policy_; }
    bool scanning() const { return scanning_; }
    bool scanned() const { return scanned_; }
    bool trashing() const { return trashing_; }
    std::uint64_t done() const { return done_; }
    std::uint64_t total() const { return total_; }
    /// Worded when read, so a language switched while the window is open
    /// reaches them.
    std::optional<std::string> result_notice() const;
    std::optional<std::string> error_notice() const;
    /// Checked copies of the groups the filter shows.
    std::size_t selected_count() const;
    /// Whether any copy of any group is checked (hidden groups too).
    bool any_checked() const;

    /// Scan pressed: true when a scan is to start now. Without a projection
    /// only the error notice changes.
    bool begin_scan(bool have_projection);
    void finish_scan(std::vector<DuplicateSet> groups);
    void set_policy(DuplicatePolicy policy);
    /// The filter input's text, as typed.
    void set_filter(std::string_view text);
    void toggle_copy(std::size_t group, std::size_t copy);
    /// The keys' toggle: the copy list row `row` shows, as its check box's
    /// click does. A header row, a row past the end or a trash run under way
    /// changes nothing.
    void toggle_row(std::size_t row);
    /// The copy row the keys land on from `row`: `step` 0 keeps a copy row
    /// and moves off a header to the nearest copy row below it (above it at
    /// the end); -1 and +1 go to the next copy row up or down, passing
    /// headers, and stay when there is none. A `row` past the end counts as
    /// the last row. Empty when no copy row is listed.
    std::optional<std::size_t> copy_row_from(std::size_t row, int step) const;
    /// Auto-select, or Select none when anything is checked.
    void toggle_selection();
    /// Trash pressed: the checked copies of the shown groups; empty when
    /// there is nothing to do (then nothing changes).
    std::vector<TrashItem> begin_trash();
    void trash_step() { ++done_; }
    /// `moved` holds (group, copy) of the files that reached the trash.
    void finish_trash(const std::set<std::pair<std::size_t, std::size_t>>& moved,
                      std::uint64_t failed, std::optional<TrashFailure> first_failure);

private:
    void rebuild_rows();

    // A trash run's end: how many files moved and how many failed.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> trash_result_;
    std::optional<TrashFailure> trash_failure_;
    bool loading_notice_ = false;  // a scan asked for before the library was read
    std::vector<DuplicateSet> groups_;
    Selection selection_;
    std::string filter_;
    std::vector<DuplicateRow> rows_;
    std::uint64_t done_ = 0, total_ = 0;
    bool scanning_ = false, scanned_ = false, trashing_ = false;
    DuplicatePolicy policy_ = DuplicatePolicy::quality;
};

}  // namespace zyv::duplicates
