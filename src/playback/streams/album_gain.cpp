/*
 * Turns measured tracks into ReplayGain values in two steps: the meter states are pooled into one
 * album loudness and the largest track peak is taken, then each track gets its own values plus the
 * shared album ones.
 */
#include "playback/streams/album_gain.h"

#include <ebur128.h>

#include <cmath>

namespace zyv::playback::streams {

void album_set_push(AlbumSet& set, TrackLoudness track) { set.push_back(std::move(track)); }

std::vector<ReplayGainInfo> album_replaygain(const AlbumSet& set) {
    std::vector<ReplayGainInfo> out;
    if (set.empty()) return out;
    std::optional<float> album_gain;
    std::vector<ebur128_state*> states;
    for (const auto& t : set)
        if (t.meter) states.push_back(static_cast<ebur128_state*>(t.meter->state()));
    double pooled = 0;
    // The library gates over the raw meter states together, which averaging per-track loudness
    // would not reproduce. Silence gives minus infinity and leaves album_gain unset.
    if (!states.empty() && ebur128_loudness_global_multiple(states.data(), states.size(), &pooled) == EBUR128_SUCCESS &&
        std::isfinite(pooled))
        album_gain = float(-18.0 - pooled);
    std::optional<float> album_peak;
    for (const auto& t : set)
        if (t.peak && !std::isnan(*t.peak)) album_peak = album_peak ? std::max(*album_peak, *t.peak) : *t.peak;
    for (const auto& t : set) {
        ReplayGainInfo info;
        // A track at -23 LUFS gets +5 dB; one at -9 LUFS gets -9 dB.
        if (t.loudness && std::isfinite(*t.loudness)) info.track_gain = float(-18.0 - *t.loudness);
        info.track_peak = t.peak;
        info.album_gain = album_gain;
        info.album_peak = album_peak;
        out.push_back(info);
    }
    return out;
}

}  // namespace zyv::playback::streams
