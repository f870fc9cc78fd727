/*
 * Keeps one process-wide on/off flag per provider, each starting as on. Getters and setters work
 * on the same relaxed atomics: a single load or store is indivisible, but it orders no other
 * memory, so a flag must not be used to publish other data. apply_provider_switches passes a
 * stored record through the setters one after another, so a concurrent reader can meet new values
 * next to old ones.
 */
#include "net/providers/switches.h"

#include <atomic>

namespace zyv::net {
namespace {

std::atomic<bool> lrclib{true}, musicbrainz{true}, acoustid{true}, itunes{true}, deezer{true},
    lastfm_art{true}, lastfm_artist{true};

}  // namespace

bool lrclib_enabled() {
    return lrclib.load(std::memory_order_relaxed);
}
bool musicbrainz_enabled() {
    return musicbrainz.load(std::memory_order_relaxed);
}
bool acoustid_enabled() {
    return acoustid.load(std::memory_order_relaxed);
}
bool lastfm_artist_enabled() {
    return lastfm_artist.load(std::memory_order_relaxed);
}

// The braces fill CoverSwitches by position, and all its members are bool, so reordering the
// struct without these loads would swap providers silently.
CoverSwitches cover_switches() {
    return {itunes.load(std::memory_order_relaxed), deezer.load(std::memory_order_relaxed),
            lastfm_art.load(std::memory_order_relaxed)};
}

bool cover_lookup_enabled() {
    const auto s = cover_switches();
    return s.itunes || s.deezer || s.lastfm_art;
}

void set_lrclib_enabled(bool on) {
    lrclib.store(on, std::memory_order_relaxed);
}
void set_musicbrainz_enabled(bool on) {
    musicbrainz.store(on, std::memory_order_relaxed);
}
void set_acoustid_enabled(bool on) {
    acoustid.store(on, std::memory_order_relaxed);
}
void set_itunes_enabled(bool on) {
    itunes.store(on, std::memory_order_relaxed);
}
void set_deezer_enabled(bool on) {
    deezer.store(on, std::memory_order_relaxed);
}
void set_lastfm_art_enabled(bool on) {
    lastfm_art.store(on, std::memory_order_relaxed);
}
void set_lastfm_artist_enabled(bool on) {
    lastfm_artist.store(on, std::memory_order_relaxed);
}

void apply_provider_switches(const core::Providers& p) {
    set_lrclib_enabled(p.lrclib);
    set_musicbrainz_enabled(p.musicbrainz);
    set_acoustid_enabled(p.acoustid);
    set_itunes_enabled(p.itunes);
    set_deezer_enabled(p.deezer);
    set_lastfm_art_enabled(p.lastfm_art);
    set_lastfm_artist_enabled(p.artist);
}

}  // namespace zyv::net
