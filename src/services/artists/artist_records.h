#pragma once
// The artist facts cache files: one compact JSON object per file, the moment
// of the fetch and the fetched records, every key always written. Reading
// skips unknown keys, fails on a repeated key, a wrong type or a missing
// `fetched`, and also takes the positional (array) form. A file that does
// not decode counts as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "net/audiodb/audiodb.h"
#include "net/lastfm/metadata.h"
#include "net/musicbrainz/release_facts.h"

namespace zyv::services::artists {

/// A link inside `ArtistInfo::bio`: byte offsets, `start` before `end`.
struct BioLink {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::string url;
    ZYV_RECORD(BioLink)
};

/// `playcount` comes before `listeners` here.
struct TopTrack {
    std::string name;
    std::uint64_t playcount = 0;
    std::uint64_t listeners = 0;
    std::string url;
    ZYV_RECORD(TopTrack)
};

struct ArtistInfo {
    std::string name;
    std::string url;
    std::string bio;  // plain text
    std::optional<std::vector<BioLink>> links;
    std::uint64_t listeners = 0;
    std::uint64_t playcount = 0;
    std::vector<std::string> tags;
    std::vector<std::string> similar;
    std::optional<std::vector<TopTrack>> top_tracks;  // none until a look-up succeeded
    ZYV_RECORD(ArtistInfo)
};

struct ArtistProfile {
    std::optional<std::string> banner;
    std::optional<std::string> fanart;
    std::vector<std::string> fanarts;
    std::string country;
    std::optional<std::uint16_t> formed;
    std::optional<std::uint16_t> ended;
    bool disbanded = false;
    ZYV_RECORD(ArtistProfile)
};

/// The service's figures for one track as the cache keeps them; its
/// `tags_scope` says whose tags filled `tags`: "track", "album", "artist" or
/// "none".
struct TrackStats : net::TrackStats {
    ZYV_RECORD(TrackStats)
};

struct ReleaseFacts {
    std::string recording_mbid, release_mbid, release_title, first_release_date, release_date,
        country, label, catalog_number, barcode, isrc;
    ZYV_RECORD(ReleaseFacts)
};

// The three kinds of entry share the name their reading errors give.
struct TrackStatsEntry {
    std::uint64_t fetched = 0;  // whole seconds since 1970
    std::optional<TrackStats> stats;
    bool operator==(const TrackStatsEntry&) const = default;
    static constexpr std::string_view kName = "Entry";
    static const core::Fields<TrackStatsEntry>& fields();
};

struct ReleaseFactsEntry {
    std::uint64_t fetched = 0;
    std::optional<ReleaseFacts> facts;
    bool operator==(const ReleaseFactsEntry&) const = default;
    static constexpr std::string_view kName = "Entry";
    static const core::Fields<ReleaseFactsEntry>& fields();
};

struct ArtistEntry {
    std::uint64_t fetched = 0;
    std::string lang;  // the language the biography was asked in
    std::optional<ArtistInfo> info;
    std::optional<ArtistProfile> profile;
    bool operator==(const ArtistEntry&) const = default;
    static constexpr std::string_view kName = "Entry";
    static const core::Fields<ArtistEntry>& fields();
};

/// The compact text of an entry. Cannot fail.
template <class E>
std::string encode_entry(const E& entry) {
    return core::to_compact(entry).value_or(std::string());
}
/// The entry of a file's bytes, or the reader's message.
template <class E>
base::Result<E> decode_entry(std::string_view bytes) {
    return core::from_text<E>(bytes);
}

// The web clients' records in the cache's form.
ArtistInfo artist_info_of(const net::ArtistInfo& info);
std::vector<TopTrack> top_tracks_of(const std::vector<net::TopTrack>& tracks);
ArtistProfile artist_profile_of(const net::AudioDbArtist& artist);
TrackStats track_stats_of(const net::TrackStats& stats);
ReleaseFacts release_facts_of(const net::ReleaseFacts& facts);

}  // namespace zyv::services::artists
