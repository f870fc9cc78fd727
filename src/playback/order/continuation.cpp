/*
 * Chooses the track ids that follow a queue, and starts playback of a query's matches.
 * continuation_pick turns the queued ids into an exclusion set and hands it to one strategy,
 * chosen by mode and order. The list strategies take from the view first and top up from the
 * library; the similarity strategy tops up from the weighted one. Each strategy gets its own copy
 * of the set and may add its picks before topping up. A failed library read leads to a fallback or
 * a shorter list, not an error.
 */
#include "playback/order/continuation.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "library/song/song_key.h"
#include "playback/order/play_order.h"

namespace zyv::playback {

namespace {

using IdSet = std::unordered_set<TrackId>;

// Puts shuffled never-played tracks first, then fills up from those played longest ago. Having a
// last-played time is what makes a track played; the play count does not matter for that.
std::vector<TrackId> weighted(ContinuationLibrary& lib, IdSet excluded, std::size_t n) {
    auto ids = lib.local_ids_in_album_order();
    if (!ids) return {};
    auto counts = lib.play_counts();
    auto times = lib.last_played_times();
    // A failed read counts as an empty map. Without the times, every candidate is treated as never
    // played and the result is a plain shuffle.
    std::map<TrackId, std::int64_t> count_of = counts ? *counts : std::map<TrackId, std::int64_t>{};
    std::map<TrackId, std::int64_t> time_of = times ? *times : std::map<TrackId, std::int64_t>{};
    std::vector<TrackId> candidates;
    for (TrackId id : *ids)
        if (!excluded.contains(id)) candidates.push_back(id);
    // With every local track excluded, the exclusions are dropped, so tracks repeat instead of the
    // music ending.
    if (candidates.empty()) candidates = *ids;
    std::vector<TrackId> never, played;
    for (TrackId id : candidates) (time_of.contains(id) ? played : never).push_back(id);
    shuffle(never);
    std::stable_sort(played.begin(), played.end(), [&](TrackId a, TrackId b) {
        // The time is compared first, so the count only breaks ties. Every id in played has a
        // time, while a missing count reads as 0.
        auto ka = std::pair{time_of[a], count_of.contains(a) ? count_of[a] : 0};
        auto kb = std::pair{time_of[b], count_of.contains(b) ? count_of[b] : 0};
        return ka < kb;
    });
    if (never.size() >= n) {
        never.resize(n);
        return never;
    }
    // Drawing from four times the shortfall varies the result while staying among the oldest. With
    // n = 10 and 4 never played, the 24 oldest are shuffled and 6 of them survive the final cut.
    // The return above keeps the subtraction from wrapping.
    std::size_t take = std::min(4 * (n - never.size()), played.size());
    std::vector<TrackId> oldest(played.begin(), played.begin() + std::ptrdiff_t(take));
    shuffle(oldest);
    never.insert(never.end(), oldest.begin(), oldest.end());
    if (never.size() > n) never.resize(n);
    return never;
}

std::vector<TrackId> down_the_list(ContinuationLibrary& lib, const std::vector<TrackId>* view, IdSet excluded,
                                   std::size_t n) {
    std::vector<TrackId> taken;
    // Resumes after the last excluded entry, found from the back. For A B C D E with B and D
    // excluded, from is 4 and only E is taken. With nothing excluded it starts at the top.
    auto take_after_last_excluded = [&](const std::vector<TrackId>& list, std::size_t want) {
        std::size_t from = 0;
        for (std::size_t i = list.size(); i-- > 0;)
            if (excluded.contains(list[i])) {
                from = i + 1;
                break;
            }
        std::vector<TrackId> got;
        for (std::size_t i = from; i < list.size() && got.size() < want; ++i)
            if (!excluded.contains(list[i])) got.push_back(list[i]);
        return std::pair{got, from};
    };
    if (view) taken = take_after_last_excluded(*view, n).first;
    if (taken.size() >= n) return taken;
    auto library = lib.local_ids_in_album_order();
    if (!library) return taken;
    // The view's picks now count as excluded, so the library walk does not repeat them and resumes
    // after whichever excluded track stands last in album order.
    excluded.insert(taken.begin(), taken.end());
    const std::size_t missing = n - taken.size();
    auto [more, from] = take_after_last_excluded(*library, missing);
    // Nothing after it: from the library's start, still no more than are
    // missing, so the picks never exceed the count asked for.
    if (more.empty()) {
        for (std::size_t i = 0; i < from && more.size() < missing; ++i)
            if (!excluded.contains((*library)[i])) more.push_back((*library)[i]);
    }
    taken.insert(taken.end(), more.begin(), more.end());
    return taken;
}

std::vector<TrackId> random_from_list(ContinuationLibrary& lib, const std::vector<TrackId>* view, IdSet excluded,
                                      std::size_t n) {
    std::vector<TrackId> drawn;
    // If the view has no more than n eligible tracks, they all come back in view order, since the
    // reservoir replaces entries only once it is full.
    if (view) drawn = sample_skipping<TrackId>(*view, excluded, n);
    if (drawn.size() >= n) return drawn;
    auto library = lib.local_ids_in_album_order();
    if (!library) return drawn;
    excluded.insert(drawn.begin(), drawn.end());
    auto more = sample_skipping<TrackId>(*library, excluded, n - drawn.size());
    drawn.insert(drawn.end(), more.begin(), more.end());
    // Only a library whose every track is queued already starts over on it.
    if (drawn.empty()) return sample(*library, n);
    return drawn;
}

// Ranks the seed's neighbours, drops excluded tracks and repeated songs, then shuffles the best
// few. Without a seed or neighbour data the weighted strategy does all the work.
std::vector<TrackId> similar(ContinuationLibrary& lib, const ContinuationRequest& req, IdSet excluded, std::size_t n) {
    if (!req.seed) return weighted(lib, excluded, n);
    auto neighbours = lib.track_bpm_and_neighbours(*req.seed, req.model);
    if (!neighbours) return weighted(lib, excluded, n);
    auto list = *neighbours;
    // Scores in their total order (NaN included), highest first; ties by id.
    auto total_key = [](double d) {
        // For a negative score the shifts give a mask of all bits but the sign, so the XOR
        // reverses the order of negatives and -2.0 sorts below -1.0 as an integer. Comparing
        // doubles directly would break std::sort's ordering requirement on NaN.
        auto b = std::bit_cast<std::int64_t>(d);
        return b ^ std::int64_t(std::uint64_t(b >> 63) >> 1);
    };
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        auto ka = total_key(a.second), kb = total_key(b.second);
        if (ka != kb) return ka > kb;
        return a.first < b.first;
    });
    std::vector<TrackId> kept;
    for (auto& [id, score] : list)
        if (!excluded.contains(id) && kept.size() < 32 * n) kept.push_back(id);
    std::vector<TrackId> lookup = kept;
    // The queued ids are looked up too, so that another version of a queued song can be avoided.
    lookup.insert(lookup.end(), req.queued.begin(), req.queued.end());
    std::vector<TrackId> picks;
    if (auto keys = lib.track_artist_title(lookup)) {
        std::unordered_set<std::string> avoid;
        for (TrackId q : req.queued)
            if (auto it = keys->find(q); it != keys->end()) avoid.insert(it->second);
        const std::unordered_map<TrackId, std::string> song_keys(keys->begin(), keys->end());
        picks = library::dedupe_by_song(kept, song_keys, avoid, 4 * n);
    } else {
        picks = kept;
    }
    // If the song rule leaves nothing, the nearest tracks are used without it.
    if (picks.empty()) picks.assign(kept.begin(), kept.begin() + std::ptrdiff_t(std::min(4 * n, kept.size())));
    // With n = 5 the picks come from the 20 best in random order. Entries beyond that head stay
    // unshuffled and are cut off by the resize.
    shuffle_head(picks, 4 * n);
    if (picks.size() > n) picks.resize(n);
    if (picks.size() < n) {
        excluded.insert(picks.begin(), picks.end());
        auto more = weighted(lib, excluded, n - picks.size());
        picks.insert(picks.end(), more.begin(), more.end());
    }
    return picks;
}

}  // namespace

std::vector<TrackId> continuation_pick(std::uint8_t mode, std::uint8_t order, ContinuationLibrary& library,
                                       const ContinuationRequest& req) {
    if (mode == 0) return {};
    // A dynamic source overrides the order and any non-zero mode. Its picks are not checked
    // against the queue here, and a null pointer gives none.
    if (auto* dynamic = std::get_if<std::shared_ptr<DynamicSource>>(&req.source))
        return *dynamic ? (*dynamic)->picks(req.count) : std::vector<TrackId>{};
    const std::vector<TrackId>* view = std::get_if<std::vector<TrackId>>(&req.source);
    IdSet excluded(req.queued.begin(), req.queued.end());
    // Tested before the mode, so similarity applies in mode 1 and mode 2 alike.
    if (order >= 2) return similar(library, req, excluded, req.count);
    if (mode != 1) return weighted(library, excluded, req.count);
    if (order == 0) return down_the_list(library, view, excluded, req.count);
    return random_from_list(library, view, excluded, req.count);
}

void play_query_tracks(const std::string& query, std::uint8_t mode,
                       const std::function<std::vector<TrackId>(std::uint8_t, const std::string&,
                                                                std::optional<std::size_t>)>& catalog_query_ids,
                       const std::function<std::vector<QueueEntry>(const std::vector<TrackId>&)>& resolve_queue_items,
                       const std::function<void(std::vector<QueueEntry>)>& play) {
    std::vector<TrackId> ids;
    if (mode == 1) {
        ids = catalog_query_ids(mode, query, 1000);
    } else {
        // No limit is passed, so the shuffle covers every match before the cut. Limiting the query
        // would only reorder its first 1000.
        ids = catalog_query_ids(mode, query, std::nullopt);
        shuffle(ids);
        if (ids.size() > 1000) ids.resize(1000);
    }
    auto entries = resolve_queue_items(ids);
    // If nothing resolves, play is not called.
    if (!entries.empty()) play(std::move(entries));
}

}  // namespace zyv::playback
