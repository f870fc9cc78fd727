/*
 * Decides which rows count as library rows and builds the lists, counts and name searches that
 * rest on that. apply_hidden_sources rewrites the flag of every row and mark_unlisted_rows then
 * clears some, so they must run in that order, and before the album and album artist lists are
 * first asked for, as those are kept in caches of the projection. Both searches walk a cached list
 * in name order and stop at the limit, so the hits they return are the first by name. They test
 * entries one at a time at first and switch to answers for whole pools when the walk gets long.
 */
#include "library/projection/visibility.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "library/projection/projection_merge.h"
#include "library/projection/query_terms.h"
#include "library/projection/row_lists.h"
#include "library/projection/search/term_compile.h"
#include "library/projection/source_labels.h"

namespace zyv::library {
namespace {

// The lists, counts and years below all go through this one test, so they agree on what is shown.
bool visible(const Projection& p, RowIndex r) { return is_library_row(p, r); }

bool contains(std::string_view hay, std::string_view needle) {
    return hay.find(needle) != std::string_view::npos;
}

// The needle is compared as it stands, so it must already be folded the way the pool's names are.
bool in_pool(const StringPool& pool, PoolId id, std::string_view needle) {
    return contains(pool.folded_names.at(id), needle) ||
           contains(pool_folded_sort_name(pool, id), needle);
}

// Whether a term holds for an album (album >= 0) or an album artist alone.
bool term_holds(const Projection& p, const QueryTerm& t, PoolId album_artist,
                std::optional<PoolId> album) {
    // An empty term holds for nothing, and since an entry must satisfy every term, it rules out
    // every entry.
    if (t.mode == TermMode::Empty) return false;
    bool hit = false;
    if (!t.field) {
        // A term without a field may match either name; with no album given, only the artist is
        // read.
        hit = in_pool(p.album_artist_pool, album_artist, t.text) ||
              (album && in_pool(p.album_pool, *album, t.text));
    } else if (*t.field == TermField::Artist || *t.field == TermField::AlbumArtist) {
        hit = in_pool(p.album_artist_pool, album_artist, t.text);
    } else if (*t.field == TermField::Album && album) {
        hit = in_pool(p.album_pool, *album, t.text);
    } else {
        // Returns before the exclusion below can turn the answer round, so a term on another
        // field, or an album term asked of an artist alone, fails even when it is an excluding
        // one.
        return false;
    }
    return t.mode == TermMode::Exclude ? !hit : hit;
}

// A capped lookup tests entries one at a time while hits come early; past
// this many entries the term is rare, and its answers for the whole album
// artist and album pools come at once from the search index (its packed
// folded names, word lists and grams) instead of from each entry's texts.
constexpr std::size_t kTestedOneByOne = 512;

// One term's answers per album-artist and album pool entry; a pool the term
// does not read is left empty.
struct PoolAnswers {
    std::vector<std::uint8_t> artist, album;

    // The same verdict as term_holds, read from the flags.
    bool holds(const QueryTerm& t, PoolId album_artist, std::optional<PoolId> album_id) const {
        // Must stay in step with term_holds, or the verdict would change in the middle of a
        // search. The checked lookups throw on an empty vector, so an album may be passed only if
        // the answers were made with albums included.
        if (t.mode == TermMode::Empty) return false;
        bool hit = false;
        if (!t.field) {
            hit = artist.at(album_artist) != 0 || (album_id && album.at(*album_id) != 0);
        } else if (*t.field == TermField::Artist || *t.field == TermField::AlbumArtist) {
            hit = artist.at(album_artist) != 0;
        } else if (*t.field == TermField::Album && album_id) {
            hit = album.at(*album_id) != 0;
        } else {
            return false;
        }
        return t.mode == TermMode::Exclude ? !hit : hit;
    }
};

std::vector<PoolAnswers> pool_answers(const Projection& p, const std::vector<QueryTerm>& terms,
                                      bool albums) {
    // One slot per term, in the same order, so that answers[i] belongs to terms[i]; skipped terms
    // keep empty vectors.
    std::vector<PoolAnswers> out(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const QueryTerm& t = terms[i];
        if (t.mode == TermMode::Empty) continue;
        const bool any = !t.field;
        const bool by_artist =
            any || *t.field == TermField::Artist || *t.field == TermField::AlbumArtist;
        const bool by_album = albums && (any || *t.field == TermField::Album);
        if (by_artist)
            out[i].artist = search_detail::pool_holds(p, IndexedPool::AlbumArtist, t.text);
        if (by_album) out[i].album = search_detail::pool_holds(p, IndexedPool::Album, t.text);
    }
    return out;
}

// Whether an included term holds for no entry of the pools it reads (nor a
// term reads none): then no later entry can be a hit.
bool none_can_hold(const std::vector<QueryTerm>& terms, const std::vector<PoolAnswers>& answers) {
    // An empty vector counts as unset too, so a term that reads no pool ends the search as well.
    auto unset = [](const std::vector<std::uint8_t>& flags) {
        return std::find(flags.begin(), flags.end(), std::uint8_t{1}) == flags.end();
    };
    for (std::size_t i = 0; i < terms.size(); ++i)
        if (terms[i].mode != TermMode::Exclude && unset(answers[i].artist) &&
            unset(answers[i].album))
            return true;
    return false;
}

}  // namespace

base::Result<> apply_hidden_sources(Projection& p,
                                    const std::unordered_set<std::string>& available) {
    // A broken projection is refused before any flag changes.
    if (p.source.size() < p.row_count())
        return base::fail(
            fmt::format("the source column holds {} of {} rows", p.source.size(), p.row_count()));
    // Checked for every row up front, since the loop at the end uses the source as an unchecked
    // index.
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (p.source[r] >= p.source_pool.size())
            return base::fail(fmt::format("row {} names source {} of a pool of {}", r, p.source[r],
                                          p.source_pool.size()));
    std::vector<std::uint8_t> hidden(p.source_pool.size(), 0);
    bool any = false;
    for (PoolId s = 0; s < p.source_pool.size(); ++s) {
        hidden[s] = is_source_hidden(available, p.source_pool.names[s]);
        any |= hidden[s] != 0;
    }
    // An empty vector stands for no hidden source, which is why the loop below reads it through
    // flag_at and not by index.
    p.hidden_sources = any ? std::move(hidden) : std::vector<std::uint8_t>{};
    const auto library = library_source_flags(p.source_pool.names);
    p.in_library.resize(p.row_count());
    for (RowIndex r = 0; r < p.row_count(); ++r) {
        const PoolId s = p.source[r];
        // A row needs both: a source that belongs to the library and one that is not hidden. Every
        // flag is written anew, so what mark_unlisted_rows cleared before is lost and has to be
        // marked again.
        p.in_library[r] = library[s] && !flag_at(p.hidden_sources, s);
    }
    return {};
}

void mark_unlisted_rows(Projection& p, const std::vector<TrackId>& ids,
                        const std::unordered_map<TrackId, RowIndex>& row_of) {
    p.unlisted.clear();
    // Only the unlisted marks are dropped here; in_library flags cleared by an earlier call are
    // not set back.
    if (row_of.empty()) return;
    for (TrackId id : ids) {
        auto it = row_of.find(id);
        // Ids without a row are skipped, and so are rows beyond in_library, which keeps both
        // writes below in range.
        if (it == row_of.end() || it->second >= p.in_library.size()) continue;
        // Allocated at the first mark, so an empty vector means that no row is unlisted. With 4
        // rows, ids 7 and 9, and only 7 known at row 2, the marks become 0,0,1,0.
        if (p.unlisted.empty()) p.unlisted.assign(p.in_library.size(), 0);
        p.unlisted[it->second] = 1;
        p.in_library[it->second] = 0;
    }
}

void fill_saved_rows(Projection& p, const std::vector<TrackId>& ids,
                     const std::unordered_map<TrackId, RowIndex>& row_of) {
    // Built afresh on each call, so ids that left the list drop out. Hidden rows are taken in as
    // well.
    p.saved_rows.clear();
    for (TrackId id : ids)
        if (auto it = row_of.find(id); it != row_of.end()) p.saved_rows.insert(it->second);
}

bool any_visible_row(const Projection& p) {
    const auto rows = static_cast<std::uint32_t>(p.row_count());
    // Stops at the first visible row, where visible_row_count has to read them all.
    for (RowIndex r = 0; r < rows; ++r)
        if (visible(p, r)) return true;
    return false;
}

std::uint64_t visible_row_count(const Projection& p) {
    std::uint64_t n = 0;
    const auto rows = static_cast<std::uint32_t>(p.row_count());
    for (RowIndex r = 0; r < rows; ++r) n += visible(p, r);
    return n;
}

std::vector<std::uint16_t> distinct_years(const Projection& p) {
    // One flag for each value a 16-bit year can have, so any year is a valid index and duplicates
    // fall together.
    std::vector<std::uint8_t> seen(65536, 0);
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (visible(p, r) && p.year[r] != 0) seen[p.year[r]] = 1;
    std::vector<std::uint16_t> out;
    // Walking down gives the newest year first without a sort, and stopping above 0 leaves out
    // rows with no year: 1999, 0, 2004, 1999 become 2004, 1999.
    for (std::uint32_t y = 65535; y > 0; --y)
        if (seen[y]) out.push_back(static_cast<std::uint16_t>(y));
    return out;
}

std::optional<CueRange> cue_range(const Projection& p, RowIndex row) {
    if (auto it = p.cue_ranges.find(row); it != p.cue_ranges.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> split_list_text(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Runs one step past the text so that the last piece is added too; the length is tested before
    // the character is read. Pieces are neither trimmed nor dropped: "a, b;" gives "a", " b" and
    // "", and an empty text gives one empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',' || text[i] == ';') {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::vector<AlbumListEntry> build_album_list(const Projection& p) {
    std::vector<AlbumListEntry> out;
    // Nearly every album has one album artist: the first one met is kept per
    // album, the few others in a set, rather than a million set lookups.
    constexpr PoolId unseen = ~PoolId{0};
    std::vector<PoolId> first_artist(p.album_pool.names.size(), unseen);
    std::unordered_set<std::uint64_t> others;
    for (RowIndex r = 0; r < p.row_count(); ++r) {
        if (!visible(p, r)) continue;
        const PoolId artist = p.album_artist[r];
        const PoolId album = p.album[r];
        // Guards against an album id beyond the pool's names, which would otherwise index past the
        // end.
        if (album >= first_artist.size()) first_artist.resize(album + 1, unseen);
        PoolId& first = first_artist[album];
        // Rows with artists 1, 1, 2, 2 on one album add two entries: the first row sets the kept
        // artist, the second equals it, the third is new to the set and the fourth is already
        // there.
        if (first == unseen) {
            first = artist;
        } else if (first == artist ||
                   !others.insert((std::uint64_t{artist} << 32) | album).second) {
            continue;
        }
        // The row kept is the first visible one of its artist and album, and the list follows row
        // order.
        out.push_back({artist, album, r});
    }
    return out;
}

std::vector<AlbumArtistListEntry> build_album_artist_list(const Projection& p) {
    std::vector<AlbumArtistListEntry> out;
    std::unordered_set<PoolId> seen;
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (visible(p, r) && seen.insert(p.album_artist[r]).second)
            out.push_back({p.album_artist[r], r});
    return out;
}

// The reference points into the projection's cache and must not be kept longer than the
// projection.
const std::vector<AlbumListEntry>& album_list(const Projection& p) {
    return p.album_list_cache.get([&] { return build_album_list(p); });
}

const std::vector<AlbumArtistListEntry>& album_artist_list(const Projection& p) {
    return p.album_artist_list_cache.get([&] { return build_album_artist_list(p); });
}

const std::vector<AlbumListEntry>& albums_in_name_order(const Projection& p) {
    return p.albums_by_name_cache.get([&] {
        // A copy on purpose: sorting it leaves the cached list in row order for its other users.
        auto albums = album_list(p);
        order_album_hits(p, albums);
        return albums;
    });
}

const std::vector<AlbumArtistListEntry>& album_artists_in_name_order(const Projection& p) {
    return p.album_artists_by_name_cache.get([&] {
        auto artists = album_artist_list(p);
        order_album_artist_hits(p, artists);
        return artists;
    });
}

void order_album_hits(const Projection& p, std::vector<AlbumListEntry>& hits) {
    const auto& artists = p.album_artist_pool.names;
    const auto& albums = p.album_pool.names;
    auto by_album = [&](const AlbumListEntry& a, const AlbumListEntry& b) {
        return albums.at(a.album) < albums.at(b.album);
    };
    // A few hits are sorted by their names outright.
    if (hits.size() < 512) {
        // Stable, as are the steps for long lists below, so entries with equal names keep their
        // order and both ways give the same result.
        std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
            const std::string& aa = artists.at(a.album_artist);
            const std::string& ba = artists.at(b.album_artist);
            if (aa != ba) return aa < ba;
            return by_album(a, b);
        });
        return;
    }
    // The whole list: its album artists, far fewer than its albums, are
    // ranked by name (equal names share a rank), the hits gathered by that
    // rank in their order, and each artist's albums sorted by name alone.
    std::vector<PoolId> present;
    // The checked lookup in this vector, as long as the pool's names, also proves the ids, so the
    // steps after it can index by them directly.
    std::vector<std::uint8_t> seen(artists.size(), 0);
    for (const auto& h : hits)
        if (!std::exchange(seen.at(h.album_artist), 1)) present.push_back(h.album_artist);
    std::sort(present.begin(), present.end(),
              [&](PoolId a, PoolId b) { return artists[a] < artists[b]; });
    std::vector<std::uint32_t> rank(artists.size(), 0);
    std::uint32_t ranks = 0;
    for (std::size_t i = 0; i < present.size(); ++i) {
        // The rank rises only when the name changes: sorted names B, B, C get 0, 0, 1. Without
        // shared ranks, two pool entries of one name would keep their albums apart instead of
        // mixing them by album name.
        if (i > 0 && artists[present[i]] != artists[present[i - 1]]) ++ranks;
        rank[present[i]] = ranks;
    }
    // `ranks` is the highest rank, so there are ranks + 1 groups and one more border. Hits of
    // ranks 1, 0, 1 are counted as 0,1,2 and summed to 0,1,3: rank 0 takes [0,1) and rank 1 takes
    // [1,3).
    std::vector<std::size_t> starts(std::size_t{ranks} + 2, 0);
    for (const auto& h : hits) ++starts[rank[h.album_artist] + 1];
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    std::vector<AlbumListEntry> sorted(hits.size());
    // A separate set of cursors, because the borders in `starts` are needed unchanged for the
    // sorting below.
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const auto& h : hits) sorted[next[rank[h.album_artist]]++] = h;
    // Within one slice the artist names are equal, so comparing the album names is enough.
    for (std::size_t k = 0; k + 1 < starts.size(); ++k)
        std::stable_sort(sorted.begin() + std::ptrdiff_t(starts[k]),
                         sorted.begin() + std::ptrdiff_t(starts[k + 1]), by_album);
    hits = std::move(sorted);
}

void order_album_artist_hits(const Projection& p, std::vector<AlbumArtistListEntry>& hits) {
    // Artists of the same name keep the order they came in.
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) {
        return p.album_artist_pool.names.at(a.album_artist) <
               p.album_artist_pool.names.at(b.album_artist);
    });
}

std::vector<AlbumListEntry> search_albums(const Projection& p, std::string_view query,
                                          std::size_t limit) {
    const auto terms = tokenize_query(query);
    // A query without terms finds nothing; without this check every entry would pass, as there
    // would be no term to fail.
    if (terms.empty() || limit == 0) return {};
    std::vector<AlbumListEntry> hits;
    // An album artist holds many albums: each one's answer per term is kept.
    std::vector<std::vector<std::uint8_t>> artist_holds(
        terms.size(), std::vector<std::uint8_t>(p.album_artist_pool.names.size(), 0));
    auto holds = [&](std::size_t i, const AlbumListEntry& e) {
        const QueryTerm& t = terms[i];
        // Only a term on the artist alone can be remembered per artist; any other may depend on
        // the album as well.
        const bool artist_alone = t.field && (*t.field == TermField::Artist ||
                                              *t.field == TermField::AlbumArtist);
        if (!artist_alone) return term_holds(p, t, e.album_artist, e.album);
        std::uint8_t& known = artist_holds[i].at(e.album_artist);
        // 0 is not asked yet, 1 fails and 2 holds, so a failed answer is remembered too.
        if (known == 0) known = term_holds(p, t, e.album_artist, e.album) ? 2 : 1;
        return known == 2;
    };
    const auto& list = albums_in_name_order(p);
    std::vector<PoolAnswers> answers;
    for (std::size_t n = 0; n < list.size(); ++n) {
        const AlbumListEntry& e = list[n];
        // Reached at most once, after 512 entries. The terms are not empty, so from here on
        // `answers` is not empty either, and that is what switches the test below.
        if (n == kTestedOneByOne) {
            answers = pool_answers(p, terms, true);
            if (none_can_hold(terms, answers)) break;
        }
        bool all = true;
        for (std::size_t i = 0; all && i < terms.size(); ++i)
            all = answers.empty() ? holds(i, e) : answers[i].holds(terms[i], e.album_artist, e.album);
        // The names are read last: most entries fail a rare term first.
        if (!all || p.album_pool.names.at(e.album).empty()) continue;
        hits.push_back(e);
        // Checked after adding, which is enough because a limit of 0 returned at the top.
        if (hits.size() >= limit) break;
    }
    return hits;
}

std::vector<AlbumArtistListEntry> search_album_artists(const Projection& p,
                                                       std::string_view query, std::size_t limit) {
    const auto terms = tokenize_query(query);
    if (terms.empty() || limit == 0) return {};
    std::vector<AlbumArtistListEntry> hits;
    // Each artist appears once in this list, so unlike in search_albums there is nothing to
    // remember between entries.
    const auto& list = album_artists_in_name_order(p);
    std::vector<PoolAnswers> answers;
    for (std::size_t n = 0; n < list.size(); ++n) {
        const AlbumArtistListEntry& e = list[n];
        if (n == kTestedOneByOne) {
            // Album answers are left out, matching the missing album passed to `holds` below; an
            // album term therefore fails for every artist.
            answers = pool_answers(p, terms, false);
            if (none_can_hold(terms, answers)) break;
        }
        bool all = true;
        for (std::size_t i = 0; all && i < terms.size(); ++i)
            all = answers.empty() ? term_holds(p, terms[i], e.album_artist, std::nullopt)
                                  : answers[i].holds(terms[i], e.album_artist, std::nullopt);
        if (!all || p.album_artist_pool.names.at(e.album_artist).empty()) continue;
        hits.push_back(e);
        if (hits.size() >= limit) break;
    }
    return hits;
}

// The result follows `rows`, not the column: rows 2, 0 of a column 5, 6, 7 give 7, 5. A row
// outside the column throws.
std::vector<std::uint8_t> gather_row_bytes(const std::vector<RowIndex>& rows,
                                           const std::vector<std::uint8_t>& column) {
    std::vector<std::uint8_t> out;
    out.reserve(rows.size());
    for (RowIndex r : rows) out.push_back(column.at(r));
    return out;
}

}  // namespace zyv::library
