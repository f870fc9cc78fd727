#pragma once
// The scores of the "similar" column: every track's acoustic similarity to
// the seed track, read from the feature vectors in library.db on a
// connection of its own, off the UI thread. Any failure gives no scores.

#include <filesystem>
#include <optional>
#include <string>

#include "panels/library/view_build.h"

namespace zyv::panels::library {

struct SimilarityRequest {
    std::filesystem::path db;
    std::string model;
    zyv::library::TrackId seed = 0;
};

/// The model's corpus scored against the seed; none when the database does
/// not open, the model or the seed has no usable vector, or a read fails.
std::optional<Scores> load_similarity_scores(const SimilarityRequest& request);

}  // namespace zyv::panels::library
