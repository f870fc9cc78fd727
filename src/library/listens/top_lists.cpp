/*
 * Ranks names by plays in two stages. One SQL statement groups the listens of a period by the raw
 * column value, and top_list reads those rows and passes them to merge_top_rows. Where genres or
 * case folding are involved, that step splits and adds up the rows in memory, sorts them again and
 * only then applies the limit. Otherwise the order and limit of the query stand.
 */
#include "library/listens/top_lists.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/store/query_helpers.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

std::string statement(TopListKind kind) {
    // Column and detail come from this fixed table, never from input.
    const char* column = kind == TopListKind::Artist  ? "artist"
                         : kind == TopListKind::Album ? "album"
                                                      : "genre";
    const std::string detail =
        kind == TopListKind::Album
            // The greatest of each listen's album artist, or its own artist
            // where the track is gone or names none.
            ? "MAX(COALESCE(NULLIF(t.album_artist, ''), l.artist))"
            : "''";
    // COALESCE falls back to the listen's own value only when the track's is null, which includes
    // a missing track. An empty track value is therefore kept as the name, and the row is then
    // dropped by name <> ''. Art prefers the path of a local track over the path stored with a
    // listen.
    return std::string("SELECT COALESCE(t.") + column + ", l." + column + ") AS name, " + detail +
           ", COUNT(*) AS plays, COALESCE(MAX(CASE WHEN t.source = 'local' THEN t.path END), "
           "MAX(l.path)) AS art "
           "FROM listens l LEFT JOIN tracks t ON t.id = l.track_id "
           "WHERE l.played_at >= ?1 AND l.played_at < ?2 AND name <> '' "
           "GROUP BY name ORDER BY plays DESC, name LIMIT ?3";
}

struct Line {
    TopListRow shown;       // name, detail and art of the largest contribution
    std::size_t from = 0;   // the grouped row that contribution came from
    std::int64_t best = 0;  // plays of that contribution
    std::int64_t total = 0;
};

// Adds one grouped row to the line of its key. The total grows with each row, but name, detail and
// art come from the largest contribution, the smaller name winning a tie. Folding Rock with 5
// plays and rock with 3 gives one line, shown as Rock, with a total of 8.
void accumulate_top(std::unordered_map<std::string, Line>& lines, TopListRow row, std::size_t from,
                    bool fold) {
    std::string key = fold ? lower_full(row.name) : row.name;
    auto [it, fresh] = lines.try_emplace(std::move(key));
    Line& line = it->second;
    line.total += row.plays;
    // The fresh test is needed because a new line starts with best 0 and an empty name, which a
    // row of 0 plays could not beat. The plays are read before the row is moved from.
    if (fresh || row.plays > line.best || (row.plays == line.best && row.name < line.shown.name)) {
        line.best = row.plays;
        line.shown = std::move(row);
        line.from = from;
    }
}

// The distinct genre names of one value, each under the genre it is folded
// into, sorted; with `fold` names equal in lower case count once (the
// smallest spelling stays).
std::vector<std::string> genres_of(const std::string& value, bool fold) {
    std::vector<std::pair<std::string, std::string>> keyed;
    GenreSplit split = split_genres(value);
    while (auto part = next_genre(split)) {
        std::string name = canonical_genre(*part);
        keyed.emplace_back(fold ? lower_full(name) : name, name);
    }
    // Pairs sort by key, then by spelling, and unique keeps the first of each run: Rock and rock
    // share the key rock, and Rock stays. Without this a value naming one genre twice would add
    // its plays twice.
    std::sort(keyed.begin(), keyed.end());
    keyed.erase(std::unique(keyed.begin(), keyed.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                keyed.end());
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (auto& [key, name] : keyed) out.push_back(std::move(name));
    return out;
}

}  // namespace

bool top_rows_merge(TopListKind kind, bool fold) {
    return kind == TopListKind::Genre || fold;
}

std::vector<MergedName> merge_top_rows(TopListKind kind, std::vector<TopListRow> rows,
                                       std::uint64_t limit, bool fold) {
    std::vector<MergedName> out;
    if (!top_rows_merge(kind, fold)) {
        // The rows are taken in the order given, so they must already be sorted as the query sorts
        // them.
        for (std::size_t i = 0; i < rows.size() && i < limit; ++i)
            out.push_back({std::move(rows[i]), i});
        return out;
    }
    std::unordered_map<std::string, Line> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TopListRow& row = rows[i];
        if (kind != TopListKind::Genre) {
            accumulate_top(lines, std::move(row), i, fold);
            continue;
        }
        // Each genre of a value gets the full plays of the row: a value naming Rock and Pop with 5
        // plays adds 5 to both. The art is copied, since several genres may need it.
        for (std::string& genre : genres_of(row.name, fold)) {
            accumulate_top(lines, TopListRow{std::move(genre), {}, row.plays, row.art}, i, fold);
        }
    }
    out.reserve(lines.size());
    for (auto& [key, line] : lines) {
        line.shown.plays = line.total;
        out.push_back({std::move(line.shown), line.from});
    }
    // The map yields lines in no fixed order. No two lines share a name, so comparing plays and
    // then name gives the same list on each run.
    std::sort(out.begin(), out.end(), [](const MergedName& a, const MergedName& b) {
        return a.line.plays != b.line.plays ? a.line.plays > b.line.plays
                                            : a.line.name < b.line.name;
    });
    if (out.size() > limit) out.resize(static_cast<std::size_t>(limit));
    return out;
}

base::Result<std::vector<TopListRow>> top_list(sqlite::Connection& conn, TopListKind kind,
                                               std::int64_t from, std::int64_t to,
                                               std::uint64_t limit, bool fold) {
    const bool merge = top_rows_merge(kind, fold);
    auto st = conn.cached(statement(kind));
    if (!st) return base::fail(st.error());
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // A merged list must see all grouped rows, because small ones can add up. With limit 1 and
    // folding, Blur 6, ABBA 5 and abba 4 must give ABBA with 9, but a limit in SQL would leave
    // only Blur. The clamp keeps a huge limit from turning negative, which SQLite takes as no
    // limit.
    const auto sql_limit = static_cast<std::int64_t>(merge ? kMax : std::min(limit, kMax));
    ZYV_TRY((*st)->bind_all(from, to, sql_limit));
    std::vector<TopListRow> rows;
    ZYV_TRY(detail::each_row(**st, [&](sqlite::Statement& s) -> base::Result<> {
        auto plays = s.integer(2);
        if (!plays) return base::fail(plays.error());
        rows.push_back(
            {std::string(s.text(0)), std::string(s.text(1)), *plays, std::string(s.text(3))});
        return {};
    }));
    std::vector<TopListRow> out;
    for (MergedName& m : merge_top_rows(kind, std::move(rows), limit, fold))
        out.push_back(std::move(m.line));
    return out;
}

}  // namespace zyv::library
