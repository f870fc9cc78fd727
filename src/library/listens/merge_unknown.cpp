/*
 * Matches tracks of one origin to tracks of another by normalised artist and title, and hands each
 * matched pair to `merge_track_into`. Both entry points take the same path: read the tracks to be
 * merged, index the possible targets, count plays per track, then let `merge_into` look up and
 * merge one track at a time. Everything is read into memory before the first merge, so the index
 * and the play counts are a snapshot that merging does not update.
 */
#include "library/listens/merge_unknown.h"

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "library/fold_text.h"
#include "library/listens/track_merge.h"

namespace zyv::library {
namespace {

using Key = std::pair<std::string, std::string>;
using Candidates = std::map<Key, std::vector<std::int64_t>>;

// The casts matter for UTF-8: where char is signed, bytes from 0x80 up are negative and would pass
// as blanks, eating accented letters at either end.
std::string_view trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

/// Folded, trimmed, and cut before a featured-artist credit, so "A feat. B"
/// finds the track credited to "A".
std::string normalise_artist(std::string_view artist) {
    std::string folded = fold_text(trim(artist));
    // " feat. " needs a space before the word, so a credit in brackets has its own mark. Each cut
    // works on what the one before left.
    for (std::string_view mark : {" feat. ", " feat ", " ft. ", " featuring ", " (feat. "}) {
        if (auto at = folded.find(mark); at != std::string::npos) folded.resize(at);
    }
    // A second trim, because a cut at a doubled space leaves one blank behind.
    return std::string(trim(folded));
}

std::string normalise_title(std::string_view title) {
    return fold_text(trim(title));
}

struct Row {
    std::int64_t id = 0;
    std::string artist, album_artist, title;
};

// `sql` must select id, artist, album_artist and title in that order, as columns are read by
// position.
base::Result<std::vector<Row>> read_rows(sqlite::Connection& conn, std::string_view sql) {
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    std::vector<Row> rows;
    for (;;) {
        auto more = st->step();
        if (!more) return base::fail(more.error());
        if (!*more) break;
        auto id = st->integer(0);
        if (!id) return base::fail(id.error());
        rows.push_back(
            {*id, std::string(st->text(1)), std::string(st->text(2)), std::string(st->text(3))});
    }
    return rows;
}

// A track is filed under its artist and also its album artist, so either credit finds it. Blank
// titles and artists are never keys, so a track lacking either matches nothing.
Candidates index_rows(const std::vector<Row>& rows) {
    Candidates index;
    for (const auto& r : rows) {
        const auto title = normalise_title(r.title);
        if (title.empty()) continue;
        const auto artist = normalise_artist(r.artist);
        if (!artist.empty()) index[{artist, title}].push_back(r.id);
        const auto album_artist = normalise_artist(r.album_artist);
        // Keeps an id from being listed twice under one key.
        if (!album_artist.empty() && album_artist != artist)
            index[{album_artist, title}].push_back(r.id);
    }
    return index;
}

// Tracks without listens have no entry; `choose` counts them as 0.
base::Result<std::unordered_map<std::int64_t, std::int64_t>> all_play_counts(
    sqlite::Connection& conn) {
    auto st = conn.prepare("SELECT track_id, COUNT(*) FROM listens GROUP BY track_id");
    if (!st) return base::fail(st.error());
    std::unordered_map<std::int64_t, std::int64_t> counts;
    for (;;) {
        auto more = st->step();
        if (!more) return base::fail(more.error());
        if (!*more) break;
        auto id = st->integer(0);
        auto n = st->integer(1);
        if (!id) return base::fail(id.error());
        if (!n) return base::fail(n.error());
        counts[*id] = *n;
    }
    return counts;
}

/// The candidate with the most plays; the lowest id among equals.
std::int64_t choose(const std::vector<std::int64_t>& ids,
                    const std::unordered_map<std::int64_t, std::int64_t>& plays) {
    // `ids` is never empty, since `index_rows` creates a key only to add an id. Starting at -1
    // lets a candidate with 0 plays win: with 7 and 4 at 3 plays each and 9 at none, 7 leads, 4
    // takes the tie, and 9 loses.
    std::int64_t best = ids.front();
    std::int64_t best_plays = -1;
    for (auto id : ids) {
        const auto it = plays.find(id);
        const std::int64_t n = it == plays.end() ? 0 : it->second;
        if (n > best_plays || (n == best_plays && id < best)) {
            best = id;
            best_plays = n;
        }
    }
    return best;
}

base::Result<std::uint64_t> merge_into(
    sqlite::Connection& conn,
    const std::vector<std::tuple<std::int64_t, std::string, std::string>>& unknown,
    const Candidates& index, const std::unordered_map<std::int64_t, std::int64_t>& plays) {
    std::uint64_t moved = 0;
    for (const auto& [id, artist, title] : unknown) {
        // Both sides of the match must go through the same normalising functions, or equal names
        // would miss each other.
        const auto it = index.find({normalise_artist(artist), normalise_title(title)});
        if (it == index.end()) continue;
        auto n = merge_track_into(conn, id, choose(it->second, plays));
        if (!n) return base::fail(n.error());
        moved += *n;
    }
    return moved;
}

}  // namespace

base::Result<std::uint64_t> merge_unknown_listens(sqlite::Connection& conn) {
    // Leaves early when there is nothing to merge, before the local tracks are read and all
    // listens are grouped.
    auto any = conn.query_int("SELECT EXISTS(SELECT 1 FROM tracks WHERE source = 'unknown')");
    if (!any) return base::fail(any.error());
    if (*any == 0) return std::uint64_t{0};
    auto unknown_rows = read_rows(
        conn, "SELECT id, artist, album_artist, title FROM tracks WHERE source = 'unknown'");
    if (!unknown_rows) return base::fail(unknown_rows.error());
    auto local = read_rows(
        conn, "SELECT id, artist, album_artist, title FROM tracks WHERE source = 'local'");
    if (!local) return base::fail(local.error());
    auto plays = all_play_counts(conn);
    if (!plays) return base::fail(plays.error());
    std::vector<std::tuple<std::int64_t, std::string, std::string>> unknown;
    for (auto& r : *unknown_rows)
        unknown.emplace_back(r.id, std::move(r.artist), std::move(r.title));
    return merge_into(conn, unknown, index_rows(*local), *plays);
}

base::Result<std::uint64_t> merge_unknown_hearts(sqlite::Connection& conn) {
    auto hearts = favourite_tracks_of_source(conn);
    if (!hearts) return base::fail(hearts.error());
    if (hearts->empty()) return std::uint64_t{0};
    // ';' is the character right after ':', so under bytewise comparison this range holds exactly
    // the sources that begin with 'plugin:'.
    auto plugin = read_rows(conn,
                            "SELECT id, artist, album_artist, title FROM tracks "
                            "WHERE source >= 'plugin:' AND source < 'plugin;' AND title <> ''");
    if (!plugin) return base::fail(plugin.error());
    auto plays = all_play_counts(conn);
    if (!plays) return base::fail(plays.error());
    return merge_into(conn, *hearts, index_rows(*plugin), *plays);
}

}  // namespace zyv::library
