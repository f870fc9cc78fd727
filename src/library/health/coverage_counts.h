#pragma once
// The measured-value coverage of the whole tracks table: ReplayGain and
// tempo counts and the local tracks worth describing, read in one pass over
// the table (three aggregate queries cost three full scans), and the tracks
// of those that hold a vector of a model. Any thread, over the caller's
// connection; nothing is written.

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/store/measured_values.h"
#include "library/store/track_queries.h"

namespace zyv::library {

struct CoverageCounts {
    ReplayGainCounts gains;    // as replaygain_counts
    TempoCounts tempo;         // as tempo_counts
    std::int64_t playable = 0; // local rows with a duration above 0
};

/// Every track of every source (kept stations left out), in one scan.
base::Result<CoverageCounts> coverage_counts(sqlite::Connection& conn);
/// The same over the rows of one source, read through the (source, path)
/// index: costs what that source's rows cost.
base::Result<CoverageCounts> coverage_counts_of_source(sqlite::Connection& conn,
                                                       std::string_view source);

/// Rows whose ReplayGain the system measured (`rg_source` 1), ascending;
/// read from that column's index alone.
base::Result<std::vector<std::int64_t>> measured_gain_rows(sqlite::Connection& conn);
/// Tracks holding a vector of `model`, in no order; read from the vectors'
/// index alone.
base::Result<std::vector<std::int64_t>> tracks_with_vector(sqlite::Connection& conn,
                                                           std::string_view model);

/// Local rows with a duration above 0 that have a vector of `model`; reads
/// only the model's vectors and their tracks.
base::Result<std::uint64_t> described_track_count(sqlite::Connection& conn, std::string_view model);

}  // namespace zyv::library
