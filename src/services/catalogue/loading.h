#pragma once
// Reading the whole library into a snapshot ready to install: the projection
// with its visibility flags set, its rows in album order and its id map.

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::services {

/// Blocking; runs on a worker. The first store error ends it.
base::Result<LoadedLibrary> load_library(const std::filesystem::path& db);

std::unordered_map<TrackId, RowIndex> build_row_of(const std::vector<TrackId>& ids);

/// Plugin items that stand only in a source's root collection and are not saved.
base::Result<std::vector<TrackId>> root_only_member_ids(library::sqlite::Connection& conn);

}  // namespace zyv::services
