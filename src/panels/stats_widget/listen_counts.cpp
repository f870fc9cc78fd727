/*
 * Turns the played_at times of the listens table into nine counts, and those into the numbers,
 * change text and icon names to show. Both readers count the listens at or after nine lower bounds
 * and leave it to counts_from to split them into windows. One reader queries a connection its
 * caller owns; ListenReader keeps the sorted times in memory and, on each read, opens the file if
 * needed, brings the times up to date with sync, and only then searches them. The display
 * functions at the end work on a finished ListenCounts and touch no database.
 */
#include "panels/stats_widget/listen_counts.h"

#include <QString>
#include <QVariantList>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "library/listens/listen_windows.h"
#include "library/sqlite/connection.h"
#include "library/store/query_helpers.h"

namespace zyv::panels::stats_widget {

// Even slots hold the start of the current window, odd slots the start of the one before it;
// counts_from relies on this layout. With now = 1000000 the day row gives 913600 in slot 0 and
// 827200 in slot 1.
std::array<std::int64_t, 9> listen_bounds(std::int64_t now) {
    std::array<std::int64_t, 9> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int64_t w = range_table()[i].seconds;
        out[2 * i] = now - w;
        out[2 * i + 1] = now - 2 * w;
    }
    // The last slot serves all time: every listen stamped at or after the epoch passes it.
    out[8] = 0;
    return out;
}

// An at-or-after count for the earlier bound also includes the current window, so the previous
// window is the difference. With n[0] = 5 and n[1] = 12, the current day has 5 listens and the day
// before has 7.
ListenCounts counts_from(const std::array<std::int64_t, 9>& n) {
    // Clamped while still signed, since a negative value cast to unsigned would become a huge
    // count.
    auto u = [](std::int64_t v) { return v > 0 ? std::uint64_t(v) : 0; };
    ListenCounts c;
    for (std::size_t i = 0; i < 4; ++i) {
        c.current[i] = u(n[2 * i]);
        c.previous[i] = u(n[2 * i + 1] - n[2 * i]);
    }
    c.all = u(n[8]);
    return c;
}

namespace {

std::optional<ListenCounts> try_listen_counts(zyv::library::sqlite::Connection& conn,
                                              std::int64_t now) {
    const auto bounds = listen_bounds(now);
    auto counts = zyv::library::listens_at_or_after(
        conn, std::vector<std::int64_t>(bounds.begin(), bounds.end()));
    // The copy below fills a fixed array of nine, so any other number of counts has to be turned
    // away first.
    if (!counts || counts->size() != bounds.size()) return std::nullopt;
    std::array<std::int64_t, 9> n{};
    std::copy(counts->begin(), counts->end(), n.begin());
    return counts_from(n);
}

}  // namespace

ListenCounts read_listen_counts(zyv::library::sqlite::Connection& conn, std::int64_t now) {
    return try_listen_counts(conn, now).value_or(ListenCounts{});
}

ListenReader::ListenReader() = default;
ListenReader::~ListenReader() = default;

namespace {

// Rows of the newest ids compared on each refresh: the ids a deletion at the
// top frees are given again to the next listens, which then hide among the
// old ids; comparing the newest rows finds them.
constexpr int kTail = 64;

// Appends the (id, played_at) rows `st` gives; false when one cannot be read.
bool read_id_times(zyv::library::sqlite::Statement& st,
                   std::vector<std::pair<std::int64_t, std::int64_t>>& out) {
    using zyv::library::sqlite::Statement;
    const auto read = zyv::library::detail::each_row(st, [&](Statement& row) -> base::Result<> {
        auto id = row.integer(0);
        if (!id) return base::fail(id.error());
        auto at = row.integer(1);
        if (!at) return base::fail(at.error());
        out.emplace_back(*id, *at);
        return {};
    });
    return read.has_value();
}

}  // namespace

ListenCounts ListenReader::read(const std::filesystem::path& db, std::int64_t now) {
    std::lock_guard lock(mutex_);
    struct stat st {};
    // Never create the file: no database is no listens.
    if (db.empty() || ::stat(db.c_str(), &st) != 0) {
        conn_.reset();
        return {};
    }
    // A file replaced at the same path has another device or inode pair, while an open connection
    // would go on reading the old file.
    const auto device = std::uint64_t(st.st_dev), inode = std::uint64_t(st.st_ino);
    if (conn_ && (db != path_ || device != device_ || inode != inode_)) conn_.reset();
    if (!conn_ && !open(db, device, inode)) return {};
    if (!sync()) {
        conn_.reset();
        return {};
    }
    std::array<std::int64_t, 9> n{};
    const auto bounds = listen_bounds(now);
    // The times are ascending, so the distance from the first one not below the bound to the end
    // is the count. For times 10, 20, 20, 30 and bound 20 that is 3.
    for (std::size_t i = 0; i < bounds.size(); ++i)
        n[i] =
            std::int64_t(times_.end() - std::lower_bound(times_.begin(), times_.end(), bounds[i]));
    return counts_from(n);
}

bool ListenReader::open(const std::filesystem::path& db, std::uint64_t device,
                        std::uint64_t inode) {
    auto conn = zyv::library::sqlite::Connection::open(db);
    if (!conn) return false;
    // Only reads go through it; pages are read from the mapped file rather
    // than copied into a page cache of its own.
    (void)conn->exec("PRAGMA query_only = ON");
    (void)conn->exec("PRAGMA mmap_size = 1073741824");
    conn_ = std::make_unique<zyv::library::sqlite::Connection>(std::move(*conn));
    path_ = db;
    device_ = device;
    inode_ = inode;
    // A new connection has nothing to compare with: data_version values only mean something within
    // one connection, so the next sync must read everything.
    loaded_ = false;
    return true;
}

bool ListenReader::sync() {
    // One transaction spans the version, the row count and the rows, so they all describe the same
    // state of the database.
    auto tx = zyv::library::sqlite::Transaction::begin(*conn_);
    if (!tx) return false;
    // Another connection's commit moves the version; none since the last
    // read leaves everything kept as it is.
    auto version = conn_->query_int("PRAGMA data_version");
    if (!version) return false;
    if (loaded_ && *version == data_version_) return true;
    // The appended path needs times from an earlier load to build on. It may fail after it has
    // already changed times_, which is harmless here because load_all starts by clearing them.
    const bool ok = (loaded_ && take_appended()) || load_all();
    if (!ok) {
        loaded_ = false;
        return false;
    }
    loaded_ = true;
    data_version_ = *version;
    return bool(tx->commit());
}

bool ListenReader::load_all() {
    ++whole_reads_;
    times_.clear();
    auto st = conn_->prepare("SELECT played_at FROM listens ORDER BY played_at");
    if (!st) return false;
    for (;;) {
        auto row = st->step();
        if (!row) return false;
        if (!*row) break;
        auto at = st->integer(0);
        if (!at) return false;
        times_.push_back(*at);
    }
    // An empty table gives 0, which leaves the tail empty and lets the next refresh pick up rows
    // with an id above 0.
    auto top = conn_->query_int("SELECT COALESCE(MAX(id), 0) FROM listens");
    if (!top) return false;
    max_id_ = *top;
    return read_tail(max_id_, tail_);
}

// Appended listens only: the newest rows read last time are there unchanged
// and the row count grew by exactly the rows above them. Anything else
// (a deletion, a changed row) reads the whole record again.
bool ListenReader::take_appended() {
    std::vector<std::pair<std::int64_t, std::int64_t>> tail;
    if (!read_tail(max_id_, tail) || tail != tail_) return false;
    auto count = conn_->query_int("SELECT COUNT(*) FROM listens");
    if (!count) return false;
    auto st = conn_->prepare("SELECT id, played_at FROM listens WHERE id > ?1 ORDER BY id");
    if (!st || !st->bind(1, max_id_)) return false;
    std::vector<std::pair<std::int64_t, std::int64_t>> added;
    if (!read_id_times(*st, added)) return false;
    // With 100 times kept and 3 rows added the table must hold 103; a count of 102 means an older
    // row was deleted, even one below the compared tail.
    if (*count != std::int64_t(times_.size() + added.size())) return false;
    // The version also moves for commits that leave this table alone, so no new rows is a normal
    // outcome.
    if (added.empty()) return true;
    const auto middle = times_.size();
    // Rows arrive by id, which need not be time order. Only the new part is sorted and then merged
    // into the old one, keeping times_ ascending for the binary searches. The split is held as an
    // index because push_back may reallocate and invalidate iterators.
    for (const auto& [id, at] : added) times_.push_back(at);
    std::sort(times_.begin() + std::ptrdiff_t(middle), times_.end());
    std::inplace_merge(times_.begin(), times_.begin() + std::ptrdiff_t(middle), times_.end());
    max_id_ = added.back().first;
    return read_tail(max_id_, tail_);
}

// Descending order with a limit picks the highest ids, and the reversal puts them back in
// ascending order. With ids 1 to 100 and a limit of 64, the result runs from 37 to 100.
bool ListenReader::read_tail(std::int64_t up_to_id,
                             std::vector<std::pair<std::int64_t, std::int64_t>>& out) {
    out.clear();
    auto st = conn_->prepare(
        "SELECT id, played_at FROM listens WHERE id <= ?1 ORDER BY id DESC LIMIT ?2");
    if (!st || !st->bind_all(up_to_id, std::int64_t(kTail))) return false;
    if (!read_id_times(*st, out)) return false;
    std::reverse(out.begin(), out.end());
    return true;
}

std::int64_t now_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    return s > 0 ? std::int64_t(s) : 0;
}

// The all range has to be handled first: its index, 4, lies past the end of the four-element
// array.
std::uint64_t shown_count(const ListenCounts& c, ListenRange range) {
    return range == ListenRange::all ? c.all : c.current[std::size_t(range)];
}

namespace {

std::int64_t change_of(const ListenCounts& c, std::size_t i) {
    // Both sides are made signed before subtracting, so 3 listens after 5 give -2 rather than
    // wrapping around.
    return std::int64_t(c.current[i]) - std::int64_t(c.previous[i]);
}

}  // namespace

std::optional<std::int64_t> listen_change(const ListenCounts& c, const StatsWidgetConfig& config) {
    if (!config.show_change || config.range == ListenRange::all) return std::nullopt;
    return change_of(c, std::size_t(config.range));
}

std::string change_text(std::int64_t change) {
    if (change == 0) return "0";
    // Only the plus sign is added by hand; a negative number brings its own minus from the
    // formatter.
    if (change > 0) return "+" + i18n::format_integer(change);
    return i18n::format_integer(change);
}

const char* change_icon(std::int64_t change) {
    if (change > 0) return "icons/arrow-up.svg";
    if (change < 0) return "icons/arrow-down.svg";
    return "icons/minus.svg";
}

QVariantMap stats_card_content(const ListenCounts& c, const StatsWidgetConfig& config) {
    QVariantList rows;
    for (const RangeRow& r : range_table()) {
        QVariantMap row{
            {"label", QString::fromStdString(i18n::tr(r.label_id))},
            {"count",
             QString::fromStdString(i18n::format_integer(std::int64_t(shown_count(c, r.range))))},
            {"current", r.range == config.range},
        };
        // All time has no previous window, so its row carries no change key at all.
        if (config.show_change && r.range != ListenRange::all)
            row.insert("change",
                       QString::fromStdString(change_text(change_of(c, std::size_t(r.range)))));
        rows.push_back(row);
    }
    return {{"title", QString::fromStdString(i18n::tr("stats-tooltip-listens"))}, {"rows", rows}};
}

}  // namespace zyv::panels::stats_widget
