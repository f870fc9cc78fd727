/*
 * Counts and locates tracks by folder. Path queries turn a folder into a half-open text range
 * through folder_prefix_bounds, which spares them LIKE patterns and their escaping. The totals
 * share one column list and read_totals, and differ only in the WHERE clause. The common folder is
 * instead folded together in C++, row by row.
 */
#include "base/utf8.h"
#include "library/common_path_prefix.h"
#include "library/store/query_helpers.h"
#include "library/store/track_queries.h"

namespace zyv::library {

using detail::append_integers;
using detail::each_row;
using sqlite::Statement;

std::string path_text(const std::filesystem::path& path) {
    const std::string& raw = path.native();
    // One U+FFFD per ill-formed stretch.
    return base::utf8::lossy(raw);
}

// With bytewise comparison, "/music" gives ["/music/", "/music0"): "/music/a.flac" lies inside,
// while "/musical/a.flac" sorts above the upper bound. The separator is added only when absent, so
// "/" stays "/" with upper bound "0".
std::pair<std::string, std::string> folder_prefix_bounds(const std::filesystem::path& folder) {
    std::string lower = path_text(folder);
    if (lower.empty() || lower.back() != '/') lower.push_back('/');
    std::string upper = lower;
    upper.back() = '0';  // the character after '/'
    return {std::move(lower), std::move(upper)};
}

namespace {

// One fixed select over a row set; the folder of a path is the path with its
// trailing non-separator characters removed (rtrim drops every trailing
// character found in the path minus its separators).
constexpr std::string_view kTotalsColumns =
    "SELECT COUNT(*), "
    "COUNT(DISTINCT CASE WHEN album <> '' THEN album_artist || char(31) || album END), "
    "COALESCE(SUM(size), 0), "
    "COUNT(DISTINCT CASE WHEN source = 'local' "
    "THEN rtrim(path, replace(replace(path, '/', ''), '\\', '')) END) FROM tracks ";

// An aggregate without GROUP BY yields one row even when nothing matches, so a single step is
// enough. The pointer array must keep the order of kTotalsColumns.
base::Result<SourceTotals> read_totals(Statement& st) {
    auto row = st.step();
    if (!row) return base::fail(row.error());
    SourceTotals t;
    std::int64_t* fields[] = {&t.tracks, &t.albums, &t.bytes, &t.folders};
    for (int i = 0; i < 4; ++i) {
        auto v = st.integer(i);
        if (!v) return base::fail(v.error());
        *fields[i] = *v;
    }
    return t;
}

}  // namespace

base::Result<SourceTotals> library_totals(sqlite::Connection& conn) {
    auto st = conn.prepare(std::string(kTotalsColumns) + "WHERE " +
                           std::string(detail::kLibraryTrackRows));
    if (!st) return base::fail(st.error());
    return read_totals(*st);
}

base::Result<SourceTotals> folder_totals(sqlite::Connection& conn,
                                         const std::filesystem::path& folder) {
    auto st = conn.prepare(std::string(kTotalsColumns) +
                           "WHERE source = 'local' AND path >= ?1 AND path < ?2");
    if (!st) return base::fail(st.error());
    const auto [lower, upper] = folder_prefix_bounds(folder);
    ZYV_TRY(st->bind_all(lower, upper));
    return read_totals(*st);
}

base::Result<std::vector<TrackId>> local_track_ids_under(sqlite::Connection& conn,
                                                         const std::filesystem::path& path) {
    auto st = conn.cached(
        "SELECT id FROM tracks WHERE source = 'local' AND (path = ?1 OR (path >= ?2 AND path < ?3))");
    if (!st) return base::fail(st.error());
    // For a file, the range starts at its name plus '/' and the equality test does the matching;
    // it returns all rows of that path, whatever their `sub`.
    const auto [lower, upper] = folder_prefix_bounds(path);
    ZYV_TRY((*st)->bind_all(path_text(path), lower, upper));
    std::vector<TrackId> out;
    ZYV_TRY(append_integers(**st, out));
    return out;
}

base::Result<std::optional<std::filesystem::path>> local_common_folder(sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT path FROM tracks WHERE source = 'local'");
    if (!st) return base::fail(st.error());
    std::optional<std::filesystem::path> running;
    ZYV_TRY(each_row(*st, [&](Statement& s) -> base::Result<> {
        const std::filesystem::path parent = std::filesystem::path(std::string(s.text(0))).parent_path();
        // A bare file name has no parent folder and is skipped, so it does not narrow the result.
        if (parent.empty()) return {};
        if (!running) {
            running = parent;
        } else {
            std::filesystem::path shared;
            common_path_prefix(*running, parent, shared);
            // Once nothing is shared, `running` holds an empty path but stays engaged, so later
            // rows cannot start a new prefix.
            running = std::move(shared);
        }
        return {};
    }));
    // "/" has no relative part and a lone relative name such as "music" has no parent, so both
    // give none; "/music" passes.
    if (!running || !running->has_relative_path() || running->parent_path().empty()) {
        return std::optional<std::filesystem::path>{};
    }
    return running;
}

}  // namespace zyv::library
