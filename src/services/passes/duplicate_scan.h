#pragma once
// The duplicate finder's work away from the UI thread: the library's groups
// of copies with each copy's file, and moving one file to the desktop trash.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/projection/projection.h"

namespace zyv::services::passes {

/// One library track of a group.
struct DuplicateCopy {
    library::TrackId id = 0;
    std::string name;    // the file name; the whole path when it has none
    std::string folder;  // the parent folder; empty when none
    std::string codec;
    std::filesystem::path path;
    std::int64_t added = 0;
    std::uint16_t bitrate = 0;  // kbit/s, 0 unknown
};

struct DuplicateSet {
    std::string title, artist;
    std::uint32_t duration_ms = 0;
    bool same_album = true;
    std::vector<DuplicateCopy> copies;  // two or more
};

/// The projection's groups with every member's path, read in batches on
/// threads and connections of its own while the groups are still being found;
/// members without a path are left out and groups left with fewer than two
/// copies dropped. Any background thread.
base::Result<std::vector<DuplicateSet>> scan_duplicates(const library::Projection& projection,
                                                        const std::filesystem::path& library_db);

/// Moves the file to the desktop trash; never deletes or copies it. Without
/// a usable trash on the file's file system the move fails.
base::Result<> move_to_trash(const std::filesystem::path& path);

}  // namespace zyv::services::passes
