#pragma once
// Which tracks sound like a given one: per-dimension statistics sampled from
// one model's vectors, a corpus of standardised 8-bit codes, cosine scores
// against the query track, lowered where the tempos disagree. Requests run
// on their callers' threads with their own connections; three process-wide
// caches, checked against a change stamp, keep the statistics, the corpus
// and recent score lists between requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/embeddings/embedding_store.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// The change stamp of one model's vectors in one database; a cached value
/// is valid only for an equal stamp.
struct CorpusStamp {
    std::int64_t data_version = 0;
    std::int64_t vector_count = 0;
    std::uint64_t write_count = 0;
    bool operator==(const CorpusStamp&) const = default;
};

struct CorpusStats {
    std::vector<float> mean;
    std::vector<float> inv_dev;  // 0 for a dimension without spread
    std::size_t dim = 0;
};

struct Corpus {
    std::vector<TrackId> track_ids;
    std::vector<std::int8_t> codes;  // dim per row, rows back to back
    std::vector<float> factors;      // per row: 1 / length of its codes
    std::vector<float> tempos;       // per row: bpm in 40..300, else NaN
    std::size_t dim = 0;
};

struct QuantizedVector {
    std::vector<std::int8_t> codes;
    float factor = 0;
};

struct ScoredTrack {
    TrackId track_id = 0;
    float score = 0;
    bool operator==(const ScoredTrack&) const = default;
};

using SharedScores = std::shared_ptr<const std::vector<ScoredTrack>>;

/// `path` is database_path(conn); none computes afresh and caches nothing.
base::Result<CorpusStamp> corpus_stamp(sqlite::Connection& conn, std::string_view model,
                                       const std::optional<std::string>& path);
/// None when the model has fewer than two usable sampled vectors.
base::Result<std::shared_ptr<const CorpusStats>> corpus_stats(
    sqlite::Connection& conn, std::string_view model, const std::optional<std::string>& path,
    const CorpusStamp& stamp);
base::Result<std::shared_ptr<const Corpus>> build_corpus(sqlite::Connection& conn,
                                                         std::string_view model,
                                                         const CorpusStats& stats,
                                                         const std::optional<std::string>& path,
                                                         const CorpusStamp& stamp);

/// (x - mean) * inv_dev, clamped to -4..4, over the dimensions all three have.
void standardize(const CorpusStats& stats, std::span<const float> vector, std::vector<float>& out);
/// Codes of -127..127 scaled by the largest magnitude, and their inverse length.
QuantizedVector quantize(std::span<const float> standardized);
/// Cosines of the quantised rows to the query, in corpus order, without the query track.
std::vector<ScoredTrack> score_corpus(const Corpus& corpus, const QuantizedVector& query,
                                      TrackId query_track);
/// Lowers each item's score by how far its row's tempo is from `query_tempo`.
void apply_tempo_penalty(const Corpus& corpus, std::vector<ScoredTrack>& items, float query_tempo);

/// The plain scores of every corpus track against `track`; empty when the
/// model or the track has no usable vector.
base::Result<SharedScores> embedding_scores(sqlite::Connection& conn, TrackId track,
                                            std::string_view model,
                                            const std::optional<std::string>& path,
                                            const CorpusStamp& stamp);

/// The scores with the tempo penalty, unsorted, in corpus order (a copy).
base::Result<std::vector<ScoredTrack>> track_bpm_and_neighbours(sqlite::Connection& conn,
                                                                TrackId track,
                                                                std::string_view model);

/// At most `limit` neighbours, best first (equal scores by ascending id).
base::Result<std::vector<ScoredTrack>> similar_tracks(sqlite::Connection& conn, TrackId track,
                                                      std::string_view model, std::size_t limit);

/// A stored tempo as a similarity tempo: the float within 40..300, else NaN.
float usable_bpm(std::optional<double> bpm);

}  // namespace zyv::library
