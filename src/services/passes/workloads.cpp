/*
 * Works out what the name passes have to do, from the in-memory projection and the database's list
 * of outdated readings. Artist counts and names come from walking both artist pools without
 * repeats. Romanisation candidates come from the rows for titles and from the pools for artists
 * and albums, with a flag telling whether a name is to be read as Japanese. The workload counts
 * are taken from that same candidate list, so they agree with what a run over the same input
 * receives.
 */
#include "services/passes/workloads.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "base/log.h"
#include "core/settings/paths.h"
#include "library/fold_text.h"
#include "library/name_meta/stale_romanized.h"
#include "library/projection/string_arena.h"
#include "library/store/library_db.h"
#include "library/track_meta/title_sort.h"
#include "romanize/dictionary/catalog.h"
#include "romanize/script.h"

namespace zyv::services::passes {

namespace {

constexpr std::string_view kRomanizeTarget = "zyv::romanize_job";

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Latin here means that only ASCII is left after folding. An empty name passes too, so callers
// rule that out themselves.
bool written_in_latin(std::string_view name) {
    return is_ascii(library::fold_text(name));
}

// `sort_names` may be shorter than `names`; an id past its end counts as having no sort name.
bool has_sort_name(const library::StringPool& pool, std::size_t id) {
    return id < pool.sort_names.size() && !pool.sort_names[id].empty();
}

// Visits a name once even when both pools hold it. The artist pool comes first, so its entry
// decides the `sorted` flag for a shared name. The set holds views into the pools, which must stay
// unchanged during the walk.
template <class Visit>
void each_distinct_artist(const library::Projection& p, Visit&& visit) {
    std::unordered_set<std::string_view> seen;
    for (const library::StringPool* pool : {&p.artist_pool, &p.album_artist_pool})
        for (std::size_t id = 0; id < pool->names.size(); ++id) {
            const std::string_view name = pool->names[id];
            if (name.empty() || !seen.insert(name).second) continue;
            visit(name, has_sort_name(*pool, id));
        }
}

std::string_view pool_name(const library::StringPool& pool, library::PoolId id) {
    return id < pool.names.size() ? std::string_view(pool.names[id]) : std::string_view();
}

std::string_view arena_at(const library::StringArena& arena, std::size_t row) {
    return row < arena.size() ? library::arena_str(arena, row) : std::string_view();
}

}  // namespace

std::string romanized_source(int version) {
    return fmt::format("romanized:{}", version);
}

// Each count is a part of the one before: ten artists, four of them without a sort name and three
// of those not in Latin letters, give 10, 4 and 3.
SortNameCounts sortnames_candidates(const library::Projection* projection) {
    SortNameCounts counts;
    if (!projection) return counts;
    each_distinct_artist(*projection, [&](std::string_view name, bool sorted) {
        ++counts.total;
        if (sorted) return;
        ++counts.missing;
        if (!written_in_latin(name)) ++counts.non_latin;
    });
    return counts;
}

// Returns owned strings, so the list stays valid on a worker after the projection is gone.
std::vector<std::string> unsorted_artist_names(const library::Projection& projection,
                                               bool scope_all) {
    std::vector<std::string> names;
    each_distinct_artist(projection, [&](std::string_view name, bool sorted) {
        if (!sorted && (scope_all || !written_in_latin(name))) names.emplace_back(name);
    });
    return names;
}

// All three lists are read or none is used: a failure in any query gives an empty result. The pass
// then still handles names without a sort name but leaves existing readings alone.
StaleRomanizations stale_romanizations(const std::filesystem::path& library_db) {
    const std::string current = romanized_source(kRomanizeVersion);
    auto read = [&]() -> base::Result<StaleRomanizations> {
        auto conn = library::open_library_connection(library_db);
        if (!conn) return base::fail(conn.error());
        StaleRomanizations stale;
        auto titles = library::stale_title_sort_ids(*conn, current);
        if (!titles) return base::fail(titles.error());
        stale.titles.insert(titles->begin(), titles->end());
        auto albums = library::stale_romanized_albums(*conn, current);
        if (!albums) return base::fail(albums.error());
        stale.albums = std::move(*albums);
        auto artists = library::stale_romanized_artists(*conn, current);
        if (!artists) return base::fail(artists.error());
        stale.artists = std::move(*artists);
        return stale;
    };
    auto stale = read();
    if (!stale) {
        base::log_warn(kRomanizeTarget, "romanize: stale rows unreadable, counting none: {}",
                       stale.error().message);
        return {};
    }
    return std::move(*stale);
}

// Titles are grouped from the rows first, then the pools are walked. The row loop also gathers
// which names are Japanese, so it has to finish before any flag is set.
RomanizeCandidates romanize_candidates(const library::Projection& p,
                                       const StaleRomanizations& stale) {
    RomanizeCandidates out;
    std::unordered_set<library::PoolId> japanese_artists, japanese_album_artists, japanese_albums;
    std::unordered_set<std::string_view> japanese_titles, titles_seen;
    std::unordered_map<std::string_view, std::size_t> title_candidate;
    const library::StringArena* title_sorts = p.title_sorts ? &p.title_sorts->raw : nullptr;
    const std::size_t rows = p.row_count();
    for (std::size_t row = 0; row < rows; ++row) {
        if (library::flag_at(p.removed, row)) continue;
        const std::string_view title = arena_at(p.titles, row);
        const library::PoolId artist = p.artist[row], album_artist = p.album_artist[row],
                              album = p.album[row];
        // Kana in one field marks all four as Japanese, because a name in kanji alone does not
        // show its language. The title "東京" on the album "さくら" is marked through the album's kana.
        if (romanize::has_kana(title) || romanize::has_kana(pool_name(p.artist_pool, artist)) ||
            romanize::has_kana(pool_name(p.album_artist_pool, album_artist)) ||
            romanize::has_kana(pool_name(p.album_pool, album))) {
            japanese_artists.insert(artist);
            japanese_album_artists.insert(album_artist);
            japanese_albums.insert(album);
            japanese_titles.insert(title);
        }
        // `total` is raised before the checks below, so it also includes Latin titles and those
        // that already have a sort name.
        if (!title.empty() && titles_seen.insert(title).second) ++out.total;
        const std::string_view sort =
            title_sorts ? arena_at(*title_sorts, row) : std::string_view();
        // Decided per row: of three tracks with one title, only those without a sort value or with
        // an outdated one join the candidate.
        if (!sort.empty() && !stale.titles.contains(p.ids[row])) continue;
        if (title.empty() || written_in_latin(title)) continue;
        // Tracks with the same title share a candidate, so the title is read once: ids 5 and 9 end
        // up in one `tracks` list. The map stores an index because growing the list would
        // invalidate a pointer.
        if (auto found = title_candidate.find(title); found != title_candidate.end()) {
            out.list[found->second].tracks.push_back(p.ids[row]);
        } else {
            title_candidate.emplace(title, out.list.size());
            out.list.push_back(
                {std::string(title), RomanizeTargetKind::titles, {p.ids[row]}, false});
        }
    }
    // Set only now because a later row may have brought the kana. The list still holds nothing but
    // titles here; artists and albums get their own flag below.
    for (auto& c : out.list) c.japanese = japanese_titles.contains(c.name);

    auto pool_candidates = [&](const library::StringPool& pool, RomanizeTargetKind kind,
                               const std::unordered_set<std::string>& stale_names,
                               const std::unordered_set<library::PoolId>& japanese,
                               std::unordered_set<std::string_view>& seen) {
        for (std::size_t id = 0; id < pool.names.size(); ++id) {
            const std::string_view name = pool.names[id];
            if (name.empty() || !seen.insert(name).second) continue;
            ++out.total;
            // An existing sort name keeps the entry out unless its name is among the outdated
            // ones.
            if (has_sort_name(pool, id) && !stale_names.contains(pool.names[id])) continue;
            if (written_in_latin(name)) continue;
            out.list.push_back(
                {std::string(name), kind, {}, japanese.contains(static_cast<library::PoolId>(id))});
        }
    };
    // Both artist pools share one set, so an artist found in both is listed once. Albums have
    // their own, so an album named after its artist is still listed.
    std::unordered_set<std::string_view> artists_seen, albums_seen;
    pool_candidates(p.artist_pool, RomanizeTargetKind::artist, stale.artists, japanese_artists,
                    artists_seen);
    pool_candidates(p.album_artist_pool, RomanizeTargetKind::artist, stale.artists,
                    japanese_album_artists, artists_seen);
    pool_candidates(p.album_pool, RomanizeTargetKind::album, stale.albums, japanese_albums,
                    albums_seen);
    return out;
}

// A null projection gives zero counts. `kanji` counts the candidates that need the dictionary,
// whether or not it is installed.
RomanizeWorkload romanize_workload(const library::Projection* projection,
                                   const StaleRomanizations& stale) {
    RomanizeWorkload w;
    if (!projection) return w;
    const auto candidates = romanize_candidates(*projection, stale);
    w.missing = candidates.list.size();
    w.total = candidates.total;
    for (const auto& c : candidates.list)
        if (romanize::needs_dictionary(c.name, c.japanese)) ++w.kanji;
    return w;
}

std::filesystem::path models_dir() {
    return core::data_dir() / "models";
}

// Looks in the same folder from which the romanisation run loads its dictionary.
bool dictionary_installed() {
    return romanize::dictionary_installed(romanize::japanese_dictionary(), models_dir());
}

}  // namespace zyv::services::passes
