/*
 * Chooses what to play next or where to start, mixing similarity scores with chance. One function
 * picks a single neighbour of a seed track, one reorders a pool of keyed tracks by closeness to
 * the seed, and one resolves a window of a list around a random start. The first two open a
 * library connection per call and share the artist lookup. Failure to open, rank or resolve gives
 * no result, while a failed artist lookup only loses the artist rules.
 */
#include "services/player/similar.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <random>
#include <unordered_set>

#include "library/embeddings/similarity.h"
#include "library/song/song_key.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"

namespace zyv::services {

namespace {
constexpr std::size_t kNeighbourLimit = 128;
constexpr std::size_t kArtistSurvivors = 8;
constexpr std::size_t kSpreadWindow = 25;
constexpr std::size_t kWindow = 1000;
constexpr std::size_t kBefore = 500;

std::mt19937_64& generator() {
    // Seeded once per thread and not shared, so drawing needs no lock.
    thread_local std::mt19937_64 g{std::random_device{}()};
    return g;
}

/// The primary artist of each id with a row and an artist; a failed lookup fails all.
base::Result<std::unordered_map<TrackId, std::string>> artist_keys(library::sqlite::Connection& conn,
                                                                 const std::vector<TrackId>& ids) {
    std::unordered_map<TrackId, std::string> out;
    for (TrackId id : ids) {
        if (out.contains(id)) continue;
        const TrackId one[] = {id};
        auto pairs = library::track_artists_titles(conn, one);
        if (!pairs) return base::fail(pairs.error());
        // Ids without a row or an artist are absent from the result, which callers test with find.
        if (pairs->empty()) continue;
        auto key = primary_artist_key(pairs->front().first);
        if (!key.empty()) out.emplace(id, std::move(key));
    }
    return out;
}

}  // namespace

std::string primary_artist_key(std::string_view artist) {
    std::string lower = QString::fromUtf8(artist.data(), qsizetype(artist.size())).toLower().toStdString();
    std::size_t cut = lower.size();
    // find gives npos, the largest size, for an absent separator, so min keeps the earliest one
    // present. "Ann feat. Bob & Cy" has " feat." at 3 and " & " at 13 and becomes "ann".
    // Lowercasing comes first because the separators are lowercase.
    for (std::string_view sep : {" feat.", " feat ", " featuring ", " ft.", " ft ", " with ", " vs.", " vs ", " & ", ","})
        cut = std::min(cut, lower.find(sep));
    lower.resize(cut);
    return lower;
}

std::size_t random_below(std::size_t n) {
    // n must be at least 1: the bounds are inclusive, and 0 - 1 would wrap to the largest size.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(generator());
}

std::optional<TrackId> pick_similar_track(const SimilarPickRequest& request) {
    auto conn = library::open_library_connection(request.library_db);
    if (!conn) return std::nullopt;
    auto ranked = library::similar_tracks(*conn, request.seed, request.model, kNeighbourLimit);
    if (!ranked) return std::nullopt;
    std::vector<TrackId> candidates;
    for (const auto& [id, score] : *ranked) candidates.push_back(id);

    // Artist filter: neither the seed's nor an excluded track's artist, each
    // artist once, at most eight; a failed lookup passes everything on. The
    // rule is the one that keeps one version of a song, over artist keys.
    std::vector<TrackId> lookup = candidates;
    lookup.push_back(request.seed);
    lookup.insert(lookup.end(), request.excluded.begin(), request.excluded.end());
    if (auto artists = artist_keys(*conn, lookup)) {
        std::unordered_set<std::string> blocked;
        if (auto it = artists->find(request.seed); it != artists->end()) blocked.insert(it->second);
        for (TrackId id : request.excluded)
            if (auto it = artists->find(id); it != artists->end()) blocked.insert(it->second);
        std::unordered_map<TrackId, std::string> known;
        for (TrackId id : candidates)
            if (auto it = artists->find(id); it != artists->end()) known.emplace(id, it->second);
        auto kept = library::dedupe_by_song(candidates, known, blocked, kArtistSurvivors);
        // When the filter leaves nothing, the unfiltered neighbours stay, so a list made up of
        // blocked artists can still give a track.
        if (!kept.empty()) candidates = std::move(kept);
    }
    std::vector<TrackId> allowed;
    for (TrackId id : candidates)
        if (!request.excluded.contains(id)) allowed.push_back(id);
    // Excluded tracks come back into play only when no other candidate is left.
    if (allowed.empty()) allowed = candidates;
    if (allowed.empty()) return std::nullopt;
    return allowed[random_below(allowed.size())];
}

std::optional<std::vector<std::uint64_t>> order_by_similarity(const SimilarOrderRequest& request) {
    if (!request.seed) return std::nullopt;
    auto conn = library::open_library_connection(request.library_db);
    if (!conn) return std::nullopt;
    auto scores = library::track_bpm_and_neighbours(*conn, *request.seed, request.model);
    if (!scores) return std::nullopt;
    std::unordered_map<TrackId, float> score_of;
    for (const auto& [id, score] : *scores) score_of.emplace(id, score);
    std::vector<std::pair<std::pair<std::uint64_t, TrackId>, float>> candidates;
    // Entries without a score are dropped, so fewer keys may come back than the pool held.
    for (const auto& p : request.pool)
        if (auto it = score_of.find(p.second); it != score_of.end()) candidates.push_back({p, it->second});
    // strong_order ranks NaN too, so the comparison stays valid for the sort; equal scores keep
    // their pool order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return std::strong_order(a.second, b.second) > 0; });

    std::unordered_map<std::uint64_t, std::string> artists;
    std::optional<std::string> seed_artist;
    std::vector<TrackId> lookup{*request.seed};
    for (const auto& c : candidates) lookup.push_back(c.first.second);
    if (auto keys = artist_keys(*conn, lookup)) {
        if (auto it = keys->find(*request.seed); it != keys->end()) seed_artist = it->second;
        for (const auto& c : candidates)
            if (auto it = keys->find(c.first.second); it != keys->end()) artists.emplace(c.first.first, it->second);
    }
    std::vector<std::uint64_t> order;
    for (const auto& c : candidates) order.push_back(c.first.first);
    spread_artists(order, kSpreadWindow, seed_artist, artists);
    // The minimum is taken in 64 bits before narrowing, so the largest weight means the whole
    // list.
    const std::size_t k = std::size_t(std::min<std::uint64_t>(request.weight, order.size()));
    // Shuffles the first k entries and leaves the rest in place: with k = 4, i runs 3, 2, 1 and
    // swaps with a random place from 0 to i. The test also keeps k - 1 from wrapping at 0.
    if (k >= 2)
        for (std::size_t i = k - 1; i > 0; --i) std::swap(order[i], order[random_below(i + 1)]);
    return order;
}

std::optional<std::pair<std::vector<ItemKey>, std::size_t>> random_start_window(PlayerCatalog& catalog,
                                                                                const std::vector<TrackId>& ids,
                                                                                const std::set<TrackId>& excluded) {
    if (ids.empty()) return std::nullopt;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!excluded.contains(ids[i])) candidates.push_back(i);
    // With every id excluded, the pick falls back to the full list.
    const std::size_t pick = candidates.empty() ? random_below(ids.size()) : candidates[random_below(candidates.size())];
    // Resolved on its own to get the item to look for: resolving can drop tracks, so its place in
    // the window may be lower than pick - start.
    auto picked = catalog.resolve_queue_items({ids[pick]});
    if (!picked || picked->empty()) return std::nullopt;
    const std::size_t length = ids.size();
    // Up to 500 ids precede the pick, more near the end of the list so that the window stays full.
    // For 3000 ids, pick 1200 gives 700 to 1700, and pick 2900 gives min(2000, 2400) = 2000 to
    // 3000.
    const std::size_t start = std::min(length > kWindow ? length - kWindow : 0, pick > kBefore ? pick - kBefore : 0);
    const std::size_t end = std::min(length, start + kWindow);
    auto window = catalog.resolve_queue_items(std::vector<TrackId>(ids.begin() + std::ptrdiff_t(start),
                                                                   ids.begin() + std::ptrdiff_t(end)));
    if (!window) return std::nullopt;
    for (std::size_t i = 0; i < window->size(); ++i)
        if (same_item((*window)[i], picked->front())) return std::pair{std::move(*window), i};
    return std::nullopt;
}

}  // namespace zyv::services
