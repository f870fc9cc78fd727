#pragma once
// The look-up chains of the lyrics panel and pass and of the tag editor's
// matcher: lyrics, tags and identification by fingerprint. Each checks its
// provider switch, asks its provider, scores and orders the candidates and
// keeps them in its own cache. Blocking; background threads only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "net/lrclib/lrclib.h"
#include "net/musicbrainz/recordings.h"
#include "net/providers/records.h"

namespace zyv::net {

/// LRCLIB's lyrics scored against the query, best first; empty while the
/// lrclib switch is off.
base::Result<std::vector<LyricsCandidate>> find_lyrics(const TrackQuery& query);

/// MusicBrainz's recordings scored against the query, best first; empty
/// while the musicbrainz switch is off.
base::Result<std::vector<TagCandidate>> find_tags(const TrackQuery& query);

/// The recordings AcoustID matches to a fingerprint (of the Chromaprint
/// kind), looked up on MusicBrainz, at most five, in match order with the
/// match scores; empty while the acoustid switch is off.
base::Result<std::vector<TagCandidate>> identify_track(const std::string& fingerprint,
                                                       std::uint32_t duration_secs,
                                                       const TrackQuery& query);

}  // namespace zyv::net
