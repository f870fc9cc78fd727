#pragma once
// ReplayGain 2.0 values of an album from its tracks' loudness measurements:
// the album's loudness pools every track's gating blocks as one programme.

#include <vector>

#include "playback/queue_entry.h"
#include "playback/streams/analysis_decode.h"

namespace zyv::playback::streams {

using AlbumSet = std::vector<TrackLoudness>;

void album_set_push(AlbumSet& set, TrackLoudness track);
/// One value per track, in order; gains are -18 LUFS minus the loudness.
std::vector<ReplayGainInfo> album_replaygain(const AlbumSet& set);

}  // namespace zyv::playback::streams
