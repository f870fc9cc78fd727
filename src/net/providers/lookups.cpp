/*
 * Runs three look-up chains of one shape: check the switch, build a key, and let the chain's cache
 * return or compute the list. Lyrics and tags come from one search each and are scored against the
 * query before they are stored. Identification first gets fingerprint matches, then looks up each
 * recording and keeps the match's own score and order.
 */
#include "net/providers/lookups.h"

#include <algorithm>
#include <optional>

#include "net/acoustid/acoustid.h"
#include "net/providers/chain_cache.h"
#include "net/providers/cover_search.h"
#include "net/providers/matching.h"
#include "net/providers/switches.h"

namespace zyv::net {
namespace {

// One cache per chain, each with its own locks.
ChainCache<LyricsCandidate>& lyrics_cache() {
    static ChainCache<LyricsCandidate> cache;
    return cache;
}
ChainCache<TagCandidate>& tags_cache() {
    static ChainCache<TagCandidate> cache;
    return cache;
}
// Holds the same type as the tags cache but uses keys of another form, fingerprint and duration in
// place of match_key; apart, the two kinds cannot meet.
ChainCache<TagCandidate>& identify_cache() {
    static ChainCache<TagCandidate> cache;
    return cache;
}

// Scores each candidate against the query; equal scores keep the
// service's order.
template <class T>
void score_and_sort(const TrackQuery& query, std::vector<T>& list) {
    for (auto& c : list) c.score = tag_match_score(query, c.title, c.artist, c.album, c.duration);
    std::ranges::stable_sort(list, [](const T& a, const T& b) { return a.score > b.score; });
}

}  // namespace

base::Result<std::vector<LyricsCandidate>> find_lyrics(const TrackQuery& query) {
    // Tested before the cache is touched: the empty list of a disabled provider is never stored,
    // and lists already cached stay hidden while the switch is off.
    if (!lrclib_enabled()) return std::vector<LyricsCandidate>{};
    return lyrics_cache().lookup(match_key(query),
                                 [&]() -> base::Result<std::vector<LyricsCandidate>> {
                                     auto found = search_lrclib(query);
                                     if (!found) return found;
                                     // Done inside the computation, so the cache holds the
                                     // finished order and later hits need no scoring.
                                     score_and_sort(query, *found);
                                     return found;
                                 });
}

base::Result<std::vector<TagCandidate>> find_tags(const TrackQuery& query) {
    if (!musicbrainz_enabled()) return std::vector<TagCandidate>{};
    return tags_cache().lookup(match_key(query), [&]() -> base::Result<std::vector<TagCandidate>> {
        auto found = search_recordings(query);
        if (!found) return found;
        score_and_sort(query, *found);
        return found;
    });
}

base::Result<std::vector<TagCandidate>> identify_track(const std::string& fingerprint,
                                                       std::uint32_t duration_secs,
                                                       const TrackQuery& query) {
    if (!acoustid_enabled()) return std::vector<TagCandidate>{};
    // The duration is part of the key: one fingerprint with 200 and with 201 seconds makes two
    // entries.
    const std::string key = fingerprint + '\x1f' + std::to_string(duration_secs);
    return identify_cache().lookup(key, [&]() -> base::Result<std::vector<TagCandidate>> {
        auto matches = acoustid_lookup(fingerprint, duration_secs);
        if (!matches) return base::fail(matches.error());
        std::vector<TagCandidate> out;
        std::optional<base::Error> first_failure;
        // Each look-up is paced like all MusicBrainz traffic: five take seconds.
        const std::size_t n = std::min<std::size_t>(matches->size(), 5);
        for (std::size_t i = 0; i < n; ++i) {
            const AcoustidMatch& m = (*matches)[i];
            auto found = lookup_recording(m.recording_id, query);
            if (!found) {
                if (!first_failure) first_failure = found.error();
                continue;
            }
            // A recording without an entry is skipped but is no failure. If that holds for every
            // match, the result is an empty success, which the cache keeps.
            if (!*found) continue;
            TagCandidate c = std::move(**found);
            // Replaces the source and score that came with the recording, so callers see the
            // fingerprint match's score and not a text similarity.
            c.source = "acoustid";
            c.score = m.score;
            out.push_back(std::move(c));
        }
        // The first failure matters only when nothing was found: with one look-up failing, one
        // empty and three found, the three are returned.
        if (out.empty() && first_failure) return base::fail(*first_failure);
        return out;
    });
}

}  // namespace zyv::net
