#pragma once
// How many rows of a plugin the library holds and what holds given rows
// (a save or a kept collection), and letting go of them. The readers open a
// short-lived connection of their own on the caller's thread.

#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "services/catalogue/library.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

inline constexpr std::string_view kLibraryTarget = "zyv_services::plugin_library";

struct RowCounts {
    std::uint64_t rows = 0;   // saved or in a kept collection
    std::uint64_t saved = 0;  // of those, saved
    bool operator==(const RowCounts&) const = default;
};

struct SavedRow {
    std::string source_key;
    std::string path;
    bool operator==(const SavedRow&) const = default;
};

struct KeptCollection {
    std::string source_key;
    std::string id;
    std::string title;  // the stored title, else the id
    bool operator==(const KeptCollection&) const = default;
};

/// (0, 0) when library.db does not exist or cannot be read (logged).
RowCounts plugin_library_row_counts(const std::filesystem::path& library_path,
                                    const std::string& source_key);
/// The saved rows (by source key) and the kept collections of the tracks.
std::pair<std::vector<SavedRow>, std::vector<KeptCollection>> plugin_rows_holders(
    const std::filesystem::path& library_path, const std::vector<std::int64_t>& ids);
/// UI thread: removes each row's saved mark; the total, or the first failure.
Task<base::Result<std::uint64_t>> unsave_plugin_rows(QPointer<Library> catalogue,
                                                     std::vector<SavedRow> rows);
/// UI thread: stops keeping the collection; its rows go unless saved or kept otherwise.
base::Result<Task<base::Result<std::uint64_t>>> stop_keeping_collection(QPointer<Library> catalogue,
                                                                        const KeptCollection& kept);

}  // namespace zyv::services::plugins
