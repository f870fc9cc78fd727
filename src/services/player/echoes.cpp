/*
 * Decides whether two artist and title pairs name the same recording, and tidies listens and
 * tracks on that basis. Titles become three normalised keys, filed by artist in an index and
 * looked up from the strictest key to the loosest. A single comparison runs the same lookup over a
 * one-row index, so it follows the same rule as a bulk relink. The database functions match in
 * memory, then delete or merge rows over the caller's connection, and hand back the first error
 * they meet.
 */
#include "services/player/echoes.h"

#include <algorithm>
#include <set>

#include "library/listens/listen_stats.h"
#include "library/listens/track_merge.h"
#include "library/store/track_queries.h"
#include "services/player/names.h"

namespace zyv::services {

namespace {

struct Keys {
    std::string title, featuring, bracket;
};

// Stripping works on the raw title and normalisation comes last, so brackets and credit words are
// still there to be found.
Keys keys_of(std::string_view title) {
    return Keys{normalize_match_text(title), normalize_match_text(strip_featuring(title)),
                normalize_match_text(strip_brackets(title))};
}

// Keeps the whole Result in `var`, so the value is read as `*var`, and returns from the enclosing
// function on error. It expands to several statements, so it can't be the body of an unbraced `if`
// or loop.
#define ECHO_TRY(var, expr)                      \
    auto var = (expr);                          \
    if (!var) return base::fail(var.error())

}  // namespace

// Keeps only the bytes at nesting depth zero: "Song (Live [Take 2]) End" gives "Song  End", with
// both spaces left in. An opener that is never closed drops all text after it.
std::string strip_brackets(std::string_view text) {
    std::string out;
    std::size_t depth = 0;
    for (char c : text) {
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            // The check keeps the unsigned depth from wrapping on a stray closer, which would
            // swallow the rest of the text.
            if (depth > 0) --depth;
        } else if (depth == 0) {
            out.push_back(c);
        }
    }
    return out;
}

EchoIndex load_echo_index(const std::vector<EchoRow>& rows) {
    EchoIndex index;
    for (const auto& [artist, value, title] : rows) {
        const std::string artist_key = normalize_match_text(artist);
        // Rows whose artist or title normalises to nothing are left out, so the exact-title pass
        // in echo_matches needs no check for empty keys.
        if (artist_key.empty()) continue;
        Keys k = keys_of(title);
        if (k.title.empty()) continue;
        EchoEntry entry{k.title, k.featuring, k.bracket, value};
        // The first credited artist of a list also finds the entry.
        if (auto comma = artist.find(", "); comma != std::string::npos) {
            std::string first = normalize_match_text(std::string_view(artist).substr(0, comma));
            // The comparison keeps one row from entering the same list twice when the first artist
            // and the full credit normalise alike.
            if (!first.empty() && first != artist_key) index[first].push_back(entry);
        }
        index[artist_key].push_back(std::move(entry));
    }
    return index;
}

// Tries the full title, then the title without its credits, then the title without brackets. A
// looser key is used only when the stricter ones found nothing, so an exact title wins over a
// version that differs in its brackets.
std::vector<std::int64_t> echo_matches(const EchoIndex& index, std::string_view artist, std::string_view title) {
    auto it = index.find(normalize_match_text(artist));
    if (it == index.end()) return {};
    const auto& list = it->second;
    const Keys q = keys_of(title);
    std::vector<const EchoEntry*> hits;
    for (const auto& e : list)
        if (e.title_key == q.title) hits.push_back(&e);
    // A title made up only of a credit can leave an empty key here, and without the check all such
    // titles would match each other.
    if (hits.empty() && !q.featuring.empty())
        for (const auto& e : list)
            if (e.featuring_key == q.featuring) hits.push_back(&e);
    // If "Song (Live)" reaches this pass and the artist has both "Song (Demo)" and "Song (Remix)",
    // each shares the bracketless key but their full keys differ, so nothing is returned rather
    // than a guess.
    if (hits.empty() && !q.bracket.empty()) {
        for (const auto& e : list)
            if (e.bracket_key == q.bracket) hits.push_back(&e);
        // Candidates with different titles make the match ambiguous.
        for (const auto* e : hits)
            if (e->title_key != hits.front()->title_key) return {};
    }
    // Repeated values are dropped but index order is kept, because pick_most_played settles ties
    // by position.
    std::vector<std::int64_t> out;
    for (const auto* e : hits)
        if (std::find(out.begin(), out.end(), e->value) == out.end()) out.push_back(e->value);
    return out;
}

bool is_echo(std::string_view artist_a, std::string_view title_a, std::string_view artist_b,
             std::string_view title_b) {
    // The value 0 is a filler; only whether anything matched is looked at.
    auto index = load_echo_index({EchoRow{std::string(artist_b), 0, std::string(title_b)}});
    return !echo_matches(index, artist_a, title_a).empty();
}

// An id without a count ranks as 0, and the strict comparison leaves ties with the earlier id. For
// ids 7, 9, 4 with counts 9→3 and 4→3, 7 is taken first, 9 replaces it, and 4 doesn't replace 9.
std::optional<std::int64_t> pick_most_played(const std::vector<std::int64_t>& ids,
                                             const std::unordered_map<std::int64_t, std::uint32_t>& counts) {
    if (ids.empty()) return std::nullopt;
    if (counts.empty()) return ids.front();
    std::int64_t best = ids.front();
    std::uint32_t most = 0;
    bool first = true;
    for (std::int64_t id : ids) {
        auto it = counts.find(id);
        const std::uint32_t c = it == counts.end() ? 0 : it->second;
        if (first || c > most) {
            best = id;
            most = c;
            first = false;
        }
    }
    return best;
}

base::Result<std::uint64_t> prune_lastfm_echoes(library::sqlite::Connection& conn) {
    ECHO_TRY(tx, library::sqlite::Transaction::begin(conn));
    // Ids are gathered first and deleted later, so the join isn't being read while its table
    // changes.
    std::vector<std::int64_t> ids;
    {
        ECHO_TRY(stmt, conn.prepare("SELECT s.id, s.artist, s.title, o.artist, o.title FROM listens s "
                                   "JOIN listens o ON o.played_at = s.played_at AND o.origin = ?1 "
                                   "WHERE s.origin = ?2"));
        if (auto r = stmt->bind_all("", "lastfm"); !r) return base::fail(r.error());
        while (true) {
            ECHO_TRY(row, stmt->step());
            if (!*row) break;
            ECHO_TRY(id, stmt->integer(0));
            if (is_echo(stmt->text(1), stmt->text(2), stmt->text(3), stmt->text(4))) ids.push_back(*id);
        }
    }
    // A listen that joins several rows at the same time is collected once for each echo; removing
    // repeats keeps the returned count equal to the distinct listens.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    {
        ECHO_TRY(del, conn.prepare("DELETE FROM listens WHERE id = ?1"));
        for (std::int64_t id : ids) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            del->reset();
            if (auto r = del->bind(1, id); !r) return base::fail(r.error());
            ECHO_TRY(row, del->step());
            if (*row) return base::fail("deleting a listen returned rows");
        }
    }
    if (auto r = tx->commit(); !r) return base::fail(r.error());
    return std::uint64_t(ids.size());
}

base::Result<bool> echoes_own_listen(library::sqlite::Connection& conn, std::string_view artist,
                                     std::string_view title, std::int64_t played_at) {
    // Only listens with exactly this timestamp are compared; one second of difference is no echo.
    ECHO_TRY(stmt, conn.prepare("SELECT artist, title FROM listens WHERE played_at = ?1 AND origin = ?2"));
    if (auto r = stmt->bind_all(played_at, ""); !r) return base::fail(r.error());
    while (true) {
        ECHO_TRY(row, stmt->step());
        if (!*row) return false;
        if (is_echo(artist, title, stmt->text(0), stmt->text(1))) return true;
    }
}

base::Result<std::uint64_t> relink_rows(library::sqlite::Connection& conn, const std::vector<EchoRow>& placeholders,
                                        const std::vector<EchoRow>& candidates) {
    if (placeholders.empty()) return std::uint64_t(0);
    const EchoIndex index = load_echo_index(candidates);
    // Counts are read once before the loop, so merges made for earlier placeholders don't alter
    // the choice for later ones.
    ECHO_TRY(counts, library::play_counts(conn));
    std::uint64_t total = 0;
    for (const auto& [artist, id, title] : placeholders) {
        auto target = pick_most_played(echo_matches(index, artist, title), *counts);
        if (!target) continue;
        ECHO_TRY(moved, library::merge_track_into(conn, id, *target));
        total += *moved;
    }
    return total;
}

base::Result<std::uint64_t> relink_unknown_favourites(library::sqlite::Connection& conn, const RowsRead& plugin_index) {
    ECHO_TRY(favourites, library::favourite_tracks_of_source(conn));
    // Returning here spares the call to `plugin_index` when there is nothing to move.
    if (favourites->empty()) return std::uint64_t(0);
    std::vector<EchoRow> rows;
    for (const auto& [id, artist, title] : *favourites) rows.emplace_back(artist, id, title);
    ECHO_TRY(candidates, plugin_index(conn));
    return relink_rows(conn, rows, *candidates);
}

base::Result<std::uint64_t> relink_unknown_tracks(library::sqlite::Connection& conn, const RowsRead& unknown_rows) {
    ECHO_TRY(rows, unknown_rows(conn));
    if (rows->empty()) return std::uint64_t(0);
    ECHO_TRY(local, library::local_artist_title_index(conn));
    std::vector<EchoRow> candidates;
    for (const auto& [id, artist, title] : *local) candidates.emplace_back(artist, id, title);
    return relink_rows(conn, *rows, candidates);
}

base::Result<bool> move_unknown_hearts(library::sqlite::Connection& conn, std::int64_t track_id) {
    ECHO_TRY(loc, library::track_location(conn, track_id));
    if (!*loc || !(*loc)->source || !(*loc)->source->starts_with("plugin:")) return false;
    ECHO_TRY(favourites, library::favourite_tracks_of_source(conn));
    if (favourites->empty()) return false;
    ECHO_TRY(stmt, conn.prepare("SELECT artist, album_artist, title FROM tracks WHERE id = ?1"));
    if (auto r = stmt->bind(1, track_id); !r) return base::fail(r.error());
    ECHO_TRY(row, stmt->step());
    if (!*row) return base::fail("the plugin track's row is gone");
    // The texts are copied before the reset because SQLite's column text doesn't outlive it. The
    // reset also ends this read before the merges below write.
    const std::string artist(stmt->text(0)), album_artist(stmt->text(1)), title(stmt->text(2));
    stmt->reset();
    bool moved = false;
    for (const auto& [id, fav_artist, fav_title] : *favourites) {
        // The track's own artist first, then its album artist.
        if (!is_echo(artist, title, fav_artist, fav_title) && !is_echo(album_artist, title, fav_artist, fav_title))
            continue;
        ECHO_TRY(merged, library::merge_track_into(conn, id, track_id));
        (void)merged;
        // Set for a match that merged without error, whatever number the merge reported.
        moved = true;
    }
    return moved;
}

}  // namespace zyv::services
