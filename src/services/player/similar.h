#pragma once
// Choosing tracks by sound or by chance: one track like a seed, the upcoming
// entries ordered by similarity with their artists spread, and a random start
// inside a long list.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "services/player/player_types.h"

namespace zyv::services {

struct SimilarPickRequest {
    std::filesystem::path library_db;
    TrackId seed = 0;
    std::string model;
    std::set<TrackId> excluded;
};

struct SimilarOrderRequest {
    std::filesystem::path library_db;
    std::optional<TrackId> seed;
    std::string model;
    std::vector<std::pair<std::uint64_t, TrackId>> pool;  // entry key, track
    std::uint64_t weight = 1;                              // leading entries to shuffle
};

/// The artist lower-cased and cut before the first featuring, with, versus,
/// ampersand or comma separator.
std::string primary_artist_key(std::string_view artist);

/// Uniform in 0..n-1 from a per-thread source; n is at least 1.
std::size_t random_below(std::size_t n);

/// No artist repeats within `window` consecutive entries where avoidable.
template <class Id>
void spread_artists(std::vector<Id>& ids, std::size_t window, const std::optional<std::string>& first_artist,
                    const std::unordered_map<Id, std::string>& artists);

std::optional<TrackId> pick_similar_track(const SimilarPickRequest& request);
std::optional<std::vector<std::uint64_t>> order_by_similarity(const SimilarOrderRequest& request);

/// The picked track's queue items window (at most 1000, up to 500 before the
/// pick) and the pick's position inside it.
std::optional<std::pair<std::vector<ItemKey>, std::size_t>> random_start_window(PlayerCatalog& catalog,
                                                                                const std::vector<TrackId>& ids,
                                                                                const std::set<TrackId>& excluded);

}  // namespace zyv::services

#include "services/player/similar_spread.h"
