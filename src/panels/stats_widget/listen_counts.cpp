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

namespace zyv::panels::stats_widget {

std::array<std::int64_t, 9> listen_bounds(std::int64_t now) {
    std::array<std::int64_t, 9> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int64_t w = range_table()[i].seconds;
        out[2 * i] = now - w;
        out[2 * i + 1] = now - 2 * w;
    }
    out[8] = 0;
    return out;
}

ListenCounts counts_from(const std::array<std::int64_t, 9>& n) {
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

ListenCounts ListenReader::read(const std::filesystem::path& db, std::int64_t now) {
    std::lock_guard lock(mutex_);
    struct stat st {};
    // Never create the file: no database is no listens.
    if (db.empty() || ::stat(db.c_str(), &st) != 0) {
        conn_.reset();
        return {};
    }
    const auto device = std::uint64_t(st.st_dev), inode = std::uint64_t(st.st_ino);
    if (conn_ && (db != path_ || device != device_ || inode != inode_)) conn_.reset();
    if (!conn_) {
        auto conn = zyv::library::sqlite::Connection::open(db);
        if (!conn) return {};
        // Only reads go through it; the index pages are read from the
        // mapped file rather than copied into a page cache of its own.
        (void)conn->exec("PRAGMA query_only = ON");
        (void)conn->exec("PRAGMA mmap_size = 1073741824");
        conn_ = std::make_unique<zyv::library::sqlite::Connection>(std::move(*conn));
        path_ = db;
        device_ = device;
        inode_ = inode;
    }
    auto counts = try_listen_counts(*conn_, now);
    if (!counts) conn_.reset();
    return counts.value_or(ListenCounts{});
}

std::int64_t now_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    return s > 0 ? std::int64_t(s) : 0;
}

std::uint64_t shown_count(const ListenCounts& c, ListenRange range) {
    return range == ListenRange::all ? c.all : c.current[std::size_t(range)];
}

namespace {

std::int64_t change_of(const ListenCounts& c, std::size_t i) {
    return std::int64_t(c.current[i]) - std::int64_t(c.previous[i]);
}

}  // namespace

std::optional<std::int64_t> listen_change(const ListenCounts& c, const StatsWidgetConfig& config) {
    if (!config.show_change || config.range == ListenRange::all) return std::nullopt;
    return change_of(c, std::size_t(config.range));
}

std::string change_text(std::int64_t change) {
    if (change == 0) return "0";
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
        if (config.show_change && r.range != ListenRange::all)
            row.insert("change",
                       QString::fromStdString(change_text(change_of(c, std::size_t(r.range)))));
        rows.push_back(row);
    }
    return {{"title", QString::fromStdString(i18n::tr("stats-tooltip-listens"))}, {"rows", rows}};
}

}  // namespace zyv::panels::stats_widget
