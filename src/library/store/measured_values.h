#pragma once
// Tempo and ReplayGain values measured by the library passes. Measured
// values never replace values from the files' tags.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

struct TempoResult {
    std::string path;
    std::uint16_t sub = 0;
    float bpm = 0;
};

struct TrackPart {
    std::string path;
    std::uint16_t sub = 0;
};

/// A local track without a tempo (see tracks_missing_tempo).
struct TempoCandidate {
    std::int64_t id = 0;
    std::string path;
    std::uint32_t duration_ms = 0;
    std::uint16_t sub = 0;
    bool operator==(const TempoCandidate&) const = default;
};

struct MeasuredGain {
    std::string path;
    std::optional<float> track_gain, track_peak, album_gain, album_peak;
};

struct StoredGain {
    std::string path;
    std::uint16_t sub = 0;
    std::optional<float> track_gain, track_peak, album_gain, album_peak;
};

struct GainState {
    std::optional<std::int64_t> id;
    std::optional<std::uint64_t> album_key;
    std::optional<float> track_gain, track_peak, album_gain, album_peak;
};

struct AlbumGainGroup {
    std::optional<std::uint64_t> album_key;
    std::string album_artist, album;
    std::vector<std::string> paths;
    std::int64_t total = 0;  // local tracks with this album artist and album
};

struct ReplayGainCounts {
    std::int64_t tagged = 0, measured = 0, missing = 0;
};

/// Each call is one transaction (all or nothing) and returns the rows changed.
base::Result<std::int64_t> store_measured_tempos(sqlite::Connection& conn,
                                                 std::span<const TempoResult> results);
base::Result<std::int64_t> mark_tempo_refused(sqlite::Connection& conn,
                                              std::span<const TrackPart> parts);
base::Result<std::int64_t> clear_measured_tempos(sqlite::Connection& conn);
/// Local tracks with a positive duration and no tempo, by id; tracks the
/// tempo pass refused before only with `include_refused`.
base::Result<std::vector<TempoCandidate>> tracks_missing_tempo(sqlite::Connection& conn,
                                                               bool include_refused);
base::Result<std::int64_t> store_measured_gains(sqlite::Connection& conn,
                                                std::span<const MeasuredGain> gains);

/// Every field absent when the path has no whole-file local row.
base::Result<GainState> gain_state_for_path(sqlite::Connection& conn, std::string_view path);
base::Result<std::vector<AlbumGainGroup>> album_gain_candidates(sqlite::Connection& conn);
base::Result<std::vector<StoredGain>> measured_gains(sqlite::Connection& conn);
base::Result<ReplayGainCounts> replaygain_counts(sqlite::Connection& conn);

}  // namespace zyv::library
