#pragma once
// Tracks the library holds more than once: the same folded artist and title,
// lengths within 1.5 s of the shortest copy.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

struct DuplicateMember {
    TrackId id = 0;
    std::string codec;
    std::uint16_t bitrate = 0;  // kbit/s
    std::int64_t added = 0;
    friend bool operator==(const DuplicateMember&, const DuplicateMember&) = default;
};

struct DuplicateGroup {
    std::string title;   // of the first (shortest) member, as displayed
    std::string artist;  // likewise
    std::uint32_t duration_ms = 0;
    bool same_album = true;
    std::vector<DuplicateMember> members;  // by length, then row; two or more
};

/// Groups ordered by lower-cased artist, then title (bytes). Reads only the
/// snapshot; parallel on the shared pool; any background thread.
std::vector<DuplicateGroup> find_duplicate_groups(const Projection& p);

/// The same groups in the order they are found. Each is handed to `found`
/// (when set) on the calling thread as soon as it is complete, before the
/// next is looked for, so a caller can start on its members meanwhile.
std::vector<DuplicateGroup> collect_duplicate_groups(
    const Projection& p, const std::function<void(const DuplicateGroup&)>& found = {});

/// Indexes into `groups` (as collected) in find_duplicate_groups' order.
std::vector<std::size_t> duplicate_group_order(const std::vector<DuplicateGroup>& groups);

}  // namespace zyv::library
