#include "panels/stats_widget/listen_counts.h"

#include <QString>
#include <QVariantList>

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

ListenCounts read_listen_counts(zyv::library::sqlite::Connection& conn, std::int64_t now) {
    const auto bounds = listen_bounds(now);
    auto counts = zyv::library::listens_at_or_after(
        conn, std::vector<std::int64_t>(bounds.begin(), bounds.end()));
    if (!counts || counts->size() != bounds.size()) return {};
    std::array<std::int64_t, 9> n{};
    std::copy(counts->begin(), counts->end(), n.begin());
    return counts_from(n);
}

ListenCounts read_listen_counts(const std::filesystem::path& db, std::int64_t now) {
    if (db.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::exists(db, ec)) return {};
    auto conn = zyv::library::sqlite::Connection::open(db);
    if (!conn) return {};
    return read_listen_counts(*conn, now);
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
