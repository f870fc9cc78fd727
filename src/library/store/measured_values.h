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
base::Result<std::int64_t> store_measured_gains(sqlite::Connection& conn,
                                                std::span<const MeasuredGain> gains);

/// Every field absent when the path has no whole-file local row.
base::Result<GainState> gain_state_for_path(sqlite::Connection& conn, std::string_view path);
base::Result<std::vector<AlbumGainGroup>> album_gain_candidates(sqlite::Connection& conn);
base::Result<std::vector<StoredGain>> measured_gains(sqlite::Connection& conn);
/// Tracks of every source by their gains; kept stations are no tracks here.
base::Result<ReplayGainCounts> replaygain_counts(sqlite::Connection& conn);

}  // namespace zyv::library
