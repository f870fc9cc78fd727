#pragma once
// The nine listen counts the statistics widget keeps, how they are read in
// one pass over the listening record, and what the widget and its card show
// of them. Reading touches only its arguments and may run on a worker thread.

#include <QVariantMap>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "panels/stats_widget/stats_config.h"

namespace zyv::library::sqlite {
class Connection;
}

namespace zyv::panels::stats_widget {

struct ListenCounts {
    /// Per range day..year: listens in the window ending now, and in the
    /// window of the same length just before it.
    std::array<std::uint64_t, 4> current{}, previous{};
    std::uint64_t all = 0;
    friend bool operator==(const ListenCounts&, const ListenCounts&) = default;
};

/// The nine lower bounds counted, for `now` in seconds since the epoch.
std::array<std::int64_t, 9> listen_bounds(std::int64_t now);
/// The counts from the nine at-or-after counts of `listen_bounds`; a
/// previous window that would be negative is 0.
ListenCounts counts_from(const std::array<std::int64_t, 9>& at_or_after);
/// The counts over `conn` at `now`; all 0 when the record cannot be read.
ListenCounts read_listen_counts(zyv::library::sqlite::Connection& conn, std::int64_t now);

/// The listen counts of one library database, kept between refreshes: a read
/// connection and every listen's `played_at` in order, so a count is nine
/// binary searches. A refresh reads only what changed: nothing when no other
/// connection wrote since, the listens appended since when that is all that
/// happened (the row count and the newest rows before them tell), and the
/// whole record again otherwise. Reopened when the path or the file at it
/// changes. Any thread; reads run one at a time.
class ListenReader {
public:
    ListenReader();
    ~ListenReader();
    ListenReader(const ListenReader&) = delete;
    ListenReader& operator=(const ListenReader&) = delete;
    /// The counts over the database at `db` at `now`; all 0 when there is
    /// no database there or it cannot be read (what was kept is then
    /// dropped, to be read afresh by the next count).
    ListenCounts read(const std::filesystem::path& db, std::int64_t now);
    /// How many times the whole record was read.
    std::uint64_t whole_reads() const { return whole_reads_; }

private:
    bool open(const std::filesystem::path& db, std::uint64_t device, std::uint64_t inode);
    bool sync();
    bool load_all();
    bool take_appended();
    bool read_tail(std::int64_t up_to_id, std::vector<std::pair<std::int64_t, std::int64_t>>& out);

    std::mutex mutex_;
    std::filesystem::path path_;
    std::uint64_t device_ = 0, inode_ = 0;
    std::unique_ptr<zyv::library::sqlite::Connection> conn_;
    bool loaded_ = false;
    std::int64_t data_version_ = 0;
    std::vector<std::int64_t> times_;  // every played_at, ascending
    std::int64_t max_id_ = 0;
    /// (id, played_at) of the highest ids when last read, ascending by id.
    std::vector<std::pair<std::int64_t, std::int64_t>> tail_;
    std::uint64_t whole_reads_ = 0;
};

/// Whole seconds since the epoch; 0 for a clock set before it.
std::int64_t now_seconds();

/// The shown number of `range`.
std::uint64_t shown_count(const ListenCounts& c, ListenRange range);
/// Current minus previous of `range`; none for all time or with the change off.
std::optional<std::int64_t> listen_change(const ListenCounts& c, const StatsWidgetConfig& config);
/// The card's change text: "0", "+n" or "-n" with the locale's grouping.
std::string change_text(std::int64_t change);
/// The chip's icon for the sign of a change.
const char* change_icon(std::int64_t change);

/// The card's values: a `title` and one row per range in index order
/// (`label`, `count`, `change` when shown, `current` on the configured one).
QVariantMap stats_card_content(const ListenCounts& c, const StatsWidgetConfig& config);

inline constexpr const char* kStatsCardType = "StatsTooltip";

}  // namespace zyv::panels::stats_widget
