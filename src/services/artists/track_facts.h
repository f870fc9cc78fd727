#pragma once
// The metadata panel's facts of one track, each kept in a small file of its
// own under the artists folder: the Last.fm statistics (current for 7 days,
// one file per account) with tags borrowed from the album or the artist when
// the track has none, and the MusicBrainz release facts (current for 30
// days). Blocking; call them from background tasks.

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "services/artists/artist_files.h"
#include "services/artists/artist_records.h"

namespace zyv::services::artists {

inline constexpr std::uint64_t kTrackStatsLife = 604799;     // seconds, inclusive
inline constexpr std::uint64_t kReleaseFactsLife = 2592000;  // seconds, exclusive

/// The track's artist, title and album, handed whole to the release look-up.
using ReleaseQuery = net::TrackQuery;

/// Three lines: folded artist, folded title, the user name in lower case.
std::string track_stats_key(std::string_view artist, std::string_view title, std::string_view user);
std::string release_facts_key(std::string_view artist, std::string_view title,
                              std::string_view album);

/// None for an empty artist or title, or when nothing is known; the stale
/// record when a request fails, else the failure.
base::Result<std::optional<TrackStats>> fetch_track_stats(std::string_view artist,
                                                          std::string_view title,
                                                          std::string_view album,
                                                          std::string_view user,
                                                          const ArtistDeps& deps = artist_deps());
base::Result<std::optional<ReleaseFacts>> fetch_release_facts(
    const ReleaseQuery& query, const ArtistDeps& deps = artist_deps());

}  // namespace zyv::services::artists
