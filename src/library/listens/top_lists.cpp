#include "library/listens/top_lists.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/store/query_helpers.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

std::string statement(TopListKind kind) {
    // Column and detail come from this fixed table, never from input.
    const char* column = kind == TopListKind::Artist ? "artist" : kind == TopListKind::Album ? "album" : "genre";
    const std::string detail = kind == TopListKind::Album ? "MAX(COALESCE(t.album_artist, l.artist))" : "''";
    return std::string("SELECT COALESCE(t.") + column + ", l." + column + ") AS name, " + detail +
           ", COUNT(*) AS plays, COALESCE(MAX(CASE WHEN t.source = 'local' THEN t.path END), MAX(l.path)) "
           "FROM listens l LEFT JOIN tracks t ON t.id = l.track_id "
           "WHERE l.played_at >= ?1 AND l.played_at < ?2 AND COALESCE(t." + column + ", l." + column + ") <> '' "
           "GROUP BY name ORDER BY plays DESC, name LIMIT ?3";
}

struct Line {
    TopListRow shown;       // name, detail and art of the representative
    std::int64_t best = 0;  // plays of the representative
    std::int64_t total = 0;
};

void accumulate_top(std::unordered_map<std::string, Line>& lines, const TopListRow& row, bool fold) {
    const std::string key = fold ? lower_full(row.name) : row.name;
    auto [it, fresh] = lines.try_emplace(key);
    Line& line = it->second;
    if (fresh) {
        line.shown = row;
        line.best = row.plays;
    } else if (row.plays > line.best || (row.plays == line.best && row.name < line.shown.name)) {
        line.shown = row;
        line.best = row.plays;
    }
    line.total += row.plays;
}

}  // namespace

base::Result<std::vector<TopListRow>> top_list(sqlite::Connection& conn, TopListKind kind, std::int64_t from,
                                               std::int64_t to, std::uint64_t limit, bool fold) {
    const bool regroup = kind == TopListKind::Genre || fold;
    auto st = conn.cached(statement(kind));
    if (!st) return base::fail(st.error());
    const auto sql_limit = regroup ? INT64_MAX : static_cast<std::int64_t>(std::min<std::uint64_t>(limit, INT64_MAX));
    ZYV_TRY((*st)->bind_all(from, to, sql_limit));
    std::vector<TopListRow> rows;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto plays = s.integer(2);
        if (!plays) return base::fail(plays.error());
        rows.push_back({std::string(s.text(0)), std::string(s.text(1)), *plays, std::string(s.text(3))});
        return {};
    }));
    if (!regroup) return rows;

    std::unordered_map<std::string, Line> lines;
    for (const TopListRow& row : rows) {
        if (kind != TopListKind::Genre) {
            accumulate_top(lines, row, fold);
            continue;
        }
        std::set<std::string> seen;
        GenreSplit split = split_genres(row.name);
        while (auto part = next_genre(split)) {
            std::string genre = canonical_genre(*part);
            if (!seen.insert(fold ? lower_full(genre) : genre).second) continue;
            accumulate_top(lines, TopListRow{std::move(genre), {}, row.plays, row.art}, fold);
        }
    }
    std::vector<TopListRow> out;
    out.reserve(lines.size());
    for (auto& [key, line] : lines) {
        line.shown.plays = line.total;
        out.push_back(std::move(line.shown));
    }
    std::sort(out.begin(), out.end(), [](const TopListRow& a, const TopListRow& b) {
        return a.plays != b.plays ? a.plays > b.plays : a.name < b.name;
    });
    if (out.size() > limit) out.resize(static_cast<std::size_t>(limit));
    return out;
}

}  // namespace zyv::library
