/*
 * Answers upkeep questions about the library with SQL, and changes rows in one place only, the
 * path move. The extension survey rests on two shared fragments: a query that cuts off the text
 * after the last dot and an expression that decides whether this text is an extension. The list of
 * unusual tracks and the tally both wrap them, so they agree on what an extension is. A database
 * error ends a function at once and is returned in place of a partial result.
 */
#include "library/store/maintenance.h"

#include <algorithm>
#include <array>

#include "library/store/query_helpers.h"

namespace zyv::library {

using detail::append_integers;
using detail::each_row;

namespace {

// These are pasted between quotes into the SQL of tracks_outside_formats and compared with
// lower-cased text, so an entry must be lower case and free of quote characters.
constexpr std::array<std::string_view, 5> kKnownFormats = {"flac", "m4a", "m4b", "mp3", "mp4"};

// Removing the dots from the path leaves the set of characters that rtrim may strip, so it stops
// at the last dot. For '/a/b.mp3' it leaves '/a/b.', length 5, and substr from 6 gives 'mp3'.
// Without a dot all is stripped and the tail is the whole path.
constexpr std::string_view kTailQuery =
    "SELECT id, path, substr(path, length(rtrim(path, replace(path, '.', ''))) + 1) AS tail "
    "FROM tracks WHERE source = 'local'";

// A tail equal to the path means there was no dot. A separator in the tail means the last dot
// belongs to a folder: '/a.b/song' has the tail 'b/song' and so no extension.
constexpr std::string_view kExtension =
    "CASE WHEN tail = path OR instr(tail, '/') > 0 OR instr(tail, '\\') > 0 THEN '' ELSE lower(tail) END";

}  // namespace

bool is_known_format(std::string_view extension) noexcept {
    return std::find(kKnownFormats.begin(), kKnownFormats.end(), extension) != kKnownFormats.end();
}

base::Result<std::int64_t> rename_track_paths(sqlite::Connection& conn, const std::filesystem::path& old_location,
                                              const std::filesystem::path& new_location) {
    const std::string old_text = path_text(old_location);
    const std::string new_text = path_text(new_location);
    const auto [lower, upper] = folder_prefix_bounds(old_location);
    std::vector<std::pair<TrackId, std::string>> rows;
    {
        // The equality covers a location that is itself a file, the range covers what lies below
        // it. Unlike LIKE, a range needs no escaping when a folder name holds % or _.
        auto st = conn.prepare(
            "SELECT id, path FROM tracks WHERE source = 'local' AND (path = ?1 OR (path >= ?2 AND path < ?3))");
        if (!st) return base::fail(st.error());
        ZYV_TRY(st->bind_all(old_text, lower, upper));
        ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
            auto id = s.integer(0);
            if (!id) return base::fail(id.error());
            rows.emplace_back(*id, std::string(s.text(1)));
            return {};
        }));
    }
    if (rows.empty()) return std::int64_t{0};
    // All rows were read and the select closed before this point, so the updates can't disturb a
    // running query over the same column.
    auto tx = sqlite::Transaction::begin(conn);
    if (!tx) return base::fail(tx.error());
    auto upd = conn.cached("UPDATE tracks SET path = ?2 WHERE id = ?1");
    if (!upd) return base::fail(upd.error());
    for (const auto& [id, path] : rows) {
        (*upd)->reset();
        // Only the front is swapped: moving '/m/old' to '/m/new' turns '/m/old/x.mp3' into
        // '/m/new' plus '/x.mp3'. The min keeps substr from throwing should a path be shorter than
        // the old location.
        ZYV_TRY((*upd)->bind_all(id, new_text + path.substr(std::min(old_text.size(), path.size()))));
        ZYV_TRY((*upd)->run());
    }
    ZYV_TRY(tx->commit());
    return static_cast<std::int64_t>(rows.size());
}

base::Result<std::vector<TrackId>> tracks_outside_formats(sqlite::Connection& conn, std::uint64_t limit) {
    std::string list;
    for (std::string_view f : kKnownFormats) list += (list.empty() ? "'" : ", '") + std::string(f) + "'";
    // Files without an extension come out as '' and are therefore listed too.
    auto st = conn.prepare("SELECT id FROM (" + std::string(kTailQuery) + ") WHERE " + std::string(kExtension) +
                           " NOT IN (" + list + ") LIMIT ?1");
    if (!st) return base::fail(st.error());
    // SQLite reads a negative LIMIT as no limit, and a plain cast would turn the largest unsigned
    // value into -1.
    const auto bound = static_cast<std::int64_t>(std::min<std::uint64_t>(limit, INT64_MAX));
    ZYV_TRY(st->bind(1, bound));
    std::vector<TrackId> out;
    ZYV_TRY(append_integers(*st, out));
    return out;
}

// Files without an extension are counted together under an empty string. The order of the groups
// isn't fixed.
base::Result<std::vector<std::pair<std::string, std::int64_t>>> extension_tally(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT " + std::string(kExtension) + " AS ext, COUNT(*) FROM (" +
                           std::string(kTailQuery) + ") GROUP BY ext");
    if (!st) return base::fail(st.error());
    std::vector<std::pair<std::string, std::int64_t>> out;
    ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto n = s.integer(1);
        if (!n) return base::fail(n.error());
        out.emplace_back(std::string(s.text(0)), *n);
        return {};
    }));
    return out;
}

base::Result<StorageBreakdown> storage_breakdown(sqlite::Connection& conn) {
    // dbstat reports tables and indexes by their own names; the join charges an index to its
    // table. The schema table has no entry for itself, so COALESCE keeps its name and it lands in
    // `other`. The query fails on an SQLite built without dbstat.
    auto st = conn.prepare(
        "SELECT COALESCE(m.tbl_name, d.name), SUM(d.pgsize) FROM dbstat('main', 1) d "
        "LEFT JOIN sqlite_schema m ON m.name = d.name GROUP BY 1");
    if (!st) return base::fail(st.error());
    StorageBreakdown b;
    ZYV_TRY(each_row(*st, [&](sqlite::Statement& s) -> base::Result<> {
        auto bytes = s.integer(1);
        if (!bytes) return base::fail(bytes.error());
        if (*bytes < 1) return {};
        const std::string_view table = s.text(0);
        if (table == "tracks" || table == "cue_tracks") b.tracks += *bytes;
        else if (table == "playlists" || table == "playlist_tracks") b.playlists += *bytes;
        else if (table == "listens") b.listens += *bytes;
        else if (table == "genre_meta") b.genre_meta += *bytes;
        else if (table == "embeddings") b.embeddings += *bytes;
        else b.other += *bytes;
        return {};
    }));
    auto page = conn.query_int("PRAGMA page_size");
    if (!page) return base::fail(page.error());
    auto freelist = conn.query_int("PRAGMA freelist_count");
    if (!freelist) return base::fail(freelist.error());
    b.free = (*page >= 1 && *freelist >= 1) ? *page * *freelist : 0;
    return b;
}

base::Result<SourceTotals> source_totals(sqlite::Connection& conn, std::string_view source) {
    // An empty album becomes NULL, which COUNT(DISTINCT) skips. char(31) keeps 'AB' + 'C' apart
    // from 'A' + 'BC'. For folders, rtrim strips back to the last separator, so '/m/a/x.mp3'
    // counts as '/m/a/'.
    auto st = conn.prepare(
        "SELECT COUNT(*), "
        "COUNT(DISTINCT CASE WHEN album <> '' THEN album_artist || char(31) || album END), "
        "COALESCE(SUM(size), 0), "
        "COUNT(DISTINCT CASE WHEN source = 'local' "
        "THEN rtrim(path, replace(replace(path, '/', ''), '\\', '')) END) FROM tracks WHERE source = ?1");
    if (!st) return base::fail(st.error());
    ZYV_TRY(st->bind(1, source));
    auto row = st->step();
    if (!row) return base::fail(row.error());
    SourceTotals t;
    // Must follow the column order of the query. Aggregates without GROUP BY yield one row even
    // for an unknown source, with zeros.
    std::int64_t* fields[] = {&t.tracks, &t.albums, &t.bytes, &t.folders};
    for (int i = 0; i < 4; ++i) {
        auto v = st->integer(i);
        if (!v) return base::fail(v.error());
        *fields[i] = *v;
    }
    return t;
}

base::Result<std::vector<std::string>> unkept_folder_paths(sqlite::Statement& rows,
                                                           std::span<const std::filesystem::path> kept) {
    std::vector<std::string> out;
    ZYV_TRY(each_row(rows, [&](sqlite::Statement& s) -> base::Result<> {
        if (s.storage(0) != sqlite::Storage::Text) return {};
        const std::string_view path = s.text(0);
        // `kept` must be sorted by its path_text strings, not by the path type's own order, which
        // compares part by part: as text 'a-b' comes before 'a/b', as paths after it. The
        // comparator is generic because binary_search calls it with the arguments both ways round.
        const bool is_kept = std::binary_search(
            kept.begin(), kept.end(), path,
            [](const auto& a, const auto& b) {
                auto text = [](const auto& v) -> std::string {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::filesystem::path>) return path_text(v);
                    else return std::string(v);
                };
                return text(a) < text(b);
            });
        if (!is_kept) out.emplace_back(path);
        return {};
    }));
    return out;
}

}  // namespace zyv::library
