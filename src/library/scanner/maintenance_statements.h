#pragma once
// Single-purpose writes the catalogue runs outside a scan, each in autocommit.
// All return the SQL layer's error unchanged.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// The local rows below the folder; returns the rows deleted.
base::Result<std::int64_t> remove_folder_tracks(sqlite::Connection& conn,
                                                const std::filesystem::path& folder);
/// A file's own rows (every sub-track) or, for a folder, every row below it.
base::Result<std::int64_t> remove_path_tracks(sqlite::Connection& conn,
                                              const std::filesystem::path& path);
/// Every stored vector of the model; then the file's pages are handed back
/// (a failure to do so is only logged under "zyv_library::embeddings").
base::Result<std::int64_t> delete_model_embeddings(sqlite::Connection& conn,
                                                   std::string_view model);
/// Rows of every source can be rated; 0 when no track has the id.
base::Result<std::int64_t> set_track_rating(sqlite::Connection& conn, std::int64_t id,
                                            std::uint8_t rating);

}  // namespace zyv::library
