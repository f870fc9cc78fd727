#pragma once
// The LRCLIB lyrics search: every entry the service has for an artist and a
// title, synced lyrics preferred over plain ones. Blocking; background
// threads only.

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "net/providers/records.h"

namespace zyv::net {

/// One set of lyrics offered for a track.
struct LyricsCandidate {
    std::optional<double> duration;  // seconds, of the track the lyrics belong to
    std::string artist;
    std::string title;
    std::string album;
    std::string lyrics;  // never empty; LRC lines when `synced`
    std::string source;  // "lrclib"
    float score = 0;     // set by the lyrics look-up
    bool synced = false;
};

/// The entries for the query's artist and title, sent exactly as the query
/// holds them, in the service's order; entries without lyrics are left out.
base::Result<std::vector<LyricsCandidate>> search_lrclib(const TrackQuery& query);

}  // namespace zyv::net
