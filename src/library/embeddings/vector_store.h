#pragma once
// The stored feature vectors of a model, their similarity to a seed track,
// and the caches that keep repeated queries free of vector work.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

using TrackScore = std::pair<std::int64_t, float>;

/// Valid caches are tied to one stamp of a model in one file.
struct CountStamp {
    std::int64_t data_version = 0;
    std::int64_t vectors = 0;
    std::uint64_t writes = 0;
    friend bool operator==(const CountStamp&, const CountStamp&) = default;
};

struct CorpusStats {
    std::int64_t dim = 0;       // the model's most frequent vector dimension
    std::int64_t sampled = 0;   // vectors looked at (at most about 20,000)
};

struct Corpus {
    std::vector<std::int64_t> ids;  // corpus order (ascending track id)
    std::vector<float> bpm;         // per id; NaN outside 40..300 or absent
};

/// The file name that keys the caches; none for a database without a file.
std::optional<std::string> database_key(sqlite::Connection& conn);

base::Result<CountStamp> embedding_count(sqlite::Connection& conn, std::string_view model,
                                         const std::optional<std::string>& key);
/// Cosine similarity of every corpus vector to the seed's, in corpus order;
/// empty when the seed has no vector of the corpus dimension.
base::Result<std::shared_ptr<const std::vector<TrackScore>>> embedding_scores(
    sqlite::Connection& conn, std::int64_t seed, std::string_view model, const std::optional<std::string>& key,
    const CountStamp& stamp);
base::Result<std::optional<std::shared_ptr<const CorpusStats>>> embedding_corpus_stats(
    sqlite::Connection& conn, std::string_view model, const std::optional<std::string>& key, const CountStamp& stamp);
base::Result<std::shared_ptr<const Corpus>> embedding_corpus(sqlite::Connection& conn, std::string_view model,
                                                             const CorpusStats& stats,
                                                             const std::optional<std::string>& key,
                                                             const CountStamp& stamp);

/// Lowers each score by how far the candidate's tempo is from the seed's.
void tempo_adjust_scores(const Corpus& corpus, std::vector<TrackScore>& items, float seed_tempo);

/// A stored tempo usable for similarity: rounded to float, within 40..300.
float usable_bpm(std::optional<double> bpm);

/// Scores against the seed, tempo-adjusted, in corpus order (caller's copy).
base::Result<std::vector<TrackScore>> track_bpm_and_neighbours(sqlite::Connection& conn, std::int64_t seed,
                                                               std::string_view model);

}  // namespace zyv::library
