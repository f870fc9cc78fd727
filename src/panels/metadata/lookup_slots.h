#pragma once
// The metadata panel's three background look-ups (Last.fm statistics, file
// facts, MusicBrainz release facts), one slot each: the last answer with the
// track it belongs to, the track asked about now, and a generation number
// that an answer must still carry to land. UI thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zyv::panels::metadata {

/// A track as the player and the catalogue name it.
struct TrackIdentity {
    std::string source;
    std::string path;
    std::uint16_t sub = 0;
    friend bool operator==(const TrackIdentity&, const TrackIdentity&) = default;
};

template <class Facts>
struct LookupSlot {
    // The answer and its track; no facts when the look-up found nothing.
    std::optional<std::pair<TrackIdentity, std::optional<Facts>>> entry;
    std::optional<TrackIdentity> pending;
    std::uint64_t generation = 0;
    bool stale = false;

    /// Whether a look-up for `track` has to start now.
    bool needed(const TrackIdentity& track) const {
        if (!stale && entry && entry->first == track) return false;
        return !(pending && *pending == track);
    }
    /// Marks `track` as asked and returns the number its answer must carry.
    std::uint64_t start(const TrackIdentity& track) {
        pending = track;
        return ++generation;
    }
    /// Stores an answer; false (and nothing changes) when a newer request
    /// started after this one.
    bool apply(std::uint64_t number, const TrackIdentity& track, std::optional<Facts> facts) {
        if (number != generation) return false;
        pending.reset();
        stale = false;
        entry.emplace(track, std::move(facts));
        return true;
    }
    /// The shown track's answer is no longer trusted; the next draw asks again.
    void forget() {
        stale = true;
        pending.reset();
    }
    /// The answer for `track` (even a stale one), or null; `answered` tells
    /// an answer of nothing from no answer yet.
    const std::optional<Facts>* answer_for(const TrackIdentity& track) const {
        return entry && entry->first == track ? &entry->second : nullptr;
    }
};

}  // namespace zyv::panels::metadata
