#pragma once
// The feature vectors of library.db: one per track and acoustic model, as
// raw little-endian 32-bit floats. Plain functions over the caller's
// connection, on the caller's thread; every write is noted in the write
// counter so the similarity caches miss afterwards.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

using TrackId = std::int64_t;

struct EmbeddingModelStats {
    std::string model;
    std::int64_t count = 0;
    std::int64_t dim = 0;  // the longest blob of the model, in floats
    bool operator==(const EmbeddingModelStats&) const = default;
};

/// A track the analysis pass still has to describe.
struct AnalysisCandidate {
    TrackId track_id = 0;
    std::string path;
    std::uint32_t duration_ms = 0;
    std::uint16_t sub = 0;  // not 0 for a sub-track of a cue sheet
    bool operator==(const AnalysisCandidate&) const = default;
};

struct BakeVector {
    std::string path;
    std::uint16_t sub = 0;
    std::vector<float> vector;
};

/// The blob of a vector, and back (whole 4-byte groups; a remainder is ignored).
std::vector<std::uint8_t> encode_vector(std::span<const float> vector);
std::vector<float> decode_vector(std::span<const std::uint8_t> blob);

/// Writes one vector, replacing the pair's earlier one. A vector holding a
/// NaN or an infinity is refused with a warning and nothing is written: the
/// result is whether the vector was written.
base::Result<bool> store_embedding(sqlite::Connection& conn, TrackId track, std::string_view model,
                                   std::span<const float> vector);
/// One transaction for the batch: the first failing write rolls back all of
/// it. Refused vectors are skipped. The result is the number written.
base::Result<std::uint64_t> store_embeddings(
    sqlite::Connection& conn, std::string_view model,
    std::span<const std::pair<TrackId, std::vector<float>>> items);

base::Result<std::optional<std::vector<float>>> load_embedding(sqlite::Connection& conn,
                                                               TrackId track,
                                                               std::string_view model);
base::Result<bool> has_embeddings(sqlite::Connection& conn, std::string_view model);
base::Result<bool> has_embedding(sqlite::Connection& conn, TrackId track, std::string_view model);
/// One entry per model with vectors, ordered by model.
base::Result<std::vector<EmbeddingModelStats>> embedding_model_stats(sqlite::Connection& conn);
/// Local tracks with a positive duration and no vector of `model`, by id.
base::Result<std::vector<AnalysisCandidate>> tracks_missing_embedding(sqlite::Connection& conn,
                                                                      std::string_view model);
/// (playable local tracks with a vector of `model`, playable local tracks).
base::Result<std::pair<std::uint64_t, std::uint64_t>> embedding_coverage(sqlite::Connection& conn,
                                                                         std::string_view model);
/// The vectors of `model` of local tracks of any duration, ordered by path.
base::Result<std::vector<BakeVector>> embeddings_for_bake(sqlite::Connection& conn,
                                                          std::string_view model);

}  // namespace zyv::library
