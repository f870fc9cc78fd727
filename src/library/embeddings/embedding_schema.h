#pragma once
// The vector table of the acoustic analysis (one ladder step of library.db)
// and the index the similarity ranking reads it through.

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Creates `embeddings` and its index `embeddings_model` when missing.
base::Result<> create_embeddings_table(sqlite::Transaction& tx);

/// Creates `embeddings_model_dim` on (model, dim, track_id) when missing.
/// It has no ladder step: migrate_library_db() runs this on every file of
/// the current version, so files made before the index get it too.
base::Result<> ensure_embedding_indexes(sqlite::Connection& conn);

}  // namespace zyv::library
