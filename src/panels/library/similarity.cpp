/*
 * Opens its own database connection, scores a model's vectors against a seed track and returns the
 * result keyed by track id.
 */
#include "panels/library/similarity.h"

#include "library/embeddings/similarity.h"
#include "library/embeddings/write_counter.h"
#include "library/store/library_db.h"

namespace zyv::panels::library {

std::optional<Scores> load_similarity_scores(const SimilarityRequest& request) {
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing, so such a path
    // gives no scores.
    if (request.db.empty() || !std::filesystem::exists(request.db, ec)) return std::nullopt;
    auto conn = zyv::library::open_library_connection(request.db);
    if (!conn) return std::nullopt;
    const auto path = zyv::library::database_path(*conn);
    auto stamp = zyv::library::corpus_stamp(*conn, request.model, path);
    if (!stamp) return std::nullopt;
    auto scores = zyv::library::embedding_scores(*conn, request.seed, request.model, path, *stamp);
    // Two layers: the outer test catches a failed call, the inner one a call without a result.
    if (!scores || !*scores) return std::nullopt;
    Scores out;
    out.reserve((*scores)->size());
    for (const auto& s : **scores) out.emplace(s.track_id, s.score);
    return out;
}

}  // namespace zyv::panels::library
