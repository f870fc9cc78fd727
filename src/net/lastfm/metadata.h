#pragma once
// The reading side of Last.fm web service 2.0: facts about artists, albums
// and tracks that need no session. Each operation is one unsigned GET
// through the shared agent; callers run them on a background thread.
// Nothing is cached, retried, logged or shown here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "net/providers/records.h"

namespace zyv::net {

/// One link of a biography, as a span of `ArtistInfo::bio` (byte offsets,
/// `start` < `end` <= its length).
struct BioLink {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::string url;
    bool operator==(const BioLink&) const = default;
};

struct ArtistInfo {
    std::string name;
    std::string url;
    std::string bio;  // plain text (clean_bio_html)
    std::vector<BioLink> links;
    std::uint64_t listeners = 0;
    std::uint64_t playcount = 0;
    std::vector<std::string> tags;
    std::vector<std::string> similar;
};

struct TopTrack {
    std::string name;
    std::uint64_t playcount = 0;
    std::uint64_t listeners = 0;
    std::string url;
};

struct TrackStats {
    std::string name;
    std::string url;
    std::string album;
    std::uint64_t listeners = 0;
    std::uint64_t playcount = 0;
    std::vector<std::string> tags;
    std::string tags_scope;  // "track" when `tags` is not empty
    std::optional<std::uint64_t> user_plays;
    bool loved = false;
    bool operator==(const TrackStats&) const = default;
};

/// At most five tag names; empty on any failure.
std::vector<std::string> lastfm_album_tags(std::string_view artist, std::string_view album);
std::vector<std::string> lastfm_artist_top_tags(std::string_view artist);
/// None or one candidate (the largest image the answer names).
base::Result<std::vector<CoverCandidate>> lastfm_album_art(const TrackQuery& query);
/// None when the service does not know the artist, the name is blank or
/// there is no key to ask with (nothing is asked then).
base::Result<std::optional<ArtistInfo>> lastfm_artist_info(std::string_view artist,
                                                           std::string_view language);
base::Result<std::vector<TopTrack>> lastfm_top_tracks(std::string_view artist, std::size_t limit);
/// None when the service does not know the track, artist or title is blank
/// or there is no key to ask with.
base::Result<std::optional<TrackStats>> lastfm_track_stats(std::string_view artist,
                                                           std::string_view title,
                                                           std::optional<std::string_view> user);
/// The address of the full-size image for one of the service's sized addresses.
std::string lastfm_full_size_image(std::string_view url);
/// The user's own API key from the accounts settings (read at every call),
/// else the built-in one.
std::string lastfm_metadata_key();

/// A count in an answer: a non-negative integer, or decimal digits with an
/// optional leading "+" that fit 64 bits; anything else 0.
std::uint64_t read_count(const core::Json* value);
/// The biography's markup as text with its links as spans.
std::pair<std::string, std::vector<BioLink>> clean_bio_html(std::string_view html);

}  // namespace zyv::net
