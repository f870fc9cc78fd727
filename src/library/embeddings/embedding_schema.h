#pragma once
// The vector table of the acoustic analysis (one ladder step of library.db).

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Creates `embeddings` and its index `embeddings_model` when missing.
base::Result<> create_embeddings_table(sqlite::Transaction& tx);

}  // namespace zyv::library
