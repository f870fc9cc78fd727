#pragma once
// A synthetic library.db of realistic shape for the projection benchmarks:
// artists, albums and titles with accents and CJK, genres and years, plus the
// same texts in a separate FTS5 database as the reference search.

#include <cstdint>
#include <filesystem>

#include "base/result.h"

namespace zyv::bench {

/// Writes `tracks` rows into a migrated library.db at `db` (replacing it).
base::Result<> write_synthetic_library(const std::filesystem::path& db, std::int64_t tracks);

/// Copies title, artist, album and genre of every track of `library_db` into
/// an FTS5 table `fts` of a new database at `fts_db`.
base::Result<> write_fts_reference(const std::filesystem::path& library_db,
                                   const std::filesystem::path& fts_db);

}  // namespace zyv::bench
