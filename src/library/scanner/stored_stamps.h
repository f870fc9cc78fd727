#pragma once
// The (mtime, size) stamps of the local rows, by path text, that tell a scan
// which files changed. Kept as one buffer of texts with a sorted index rather
// than a node per path: a scan of an unchanged library builds, searches and
// drops it for every file, and tens of thousands of small blocks each way
// were most of that.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"

namespace zyv::library {

class StoredStamps {
public:
    /// Adds one row's stamp; of several rows of one path (cue sub-tracks,
    /// which carry the same values) the last added wins. Call seal() after
    /// the last one.
    void add(std::string_view path, FileStamp stamp);
    /// Adds the rows of `later`, as if added one by one after these.
    void append(StoredStamps&& later);
    /// Makes the stamps searchable. Lookups before it see nothing.
    void seal();

    /// The stamp stored for the path; null when there is none. Any thread
    /// once sealed, as long as nobody erases meanwhile.
    const FileStamp* find(std::string_view path) const;
    /// Forgets the path's stamp (its file is then read whatever its stamps).
    void erase(std::string_view path);

    std::size_t size() const noexcept { return live_; }
    bool empty() const noexcept { return live_ == 0; }

private:
    struct Entry {
        std::size_t offset;
        std::uint32_t length;
        bool erased;
        FileStamp stamp;
    };
    std::string_view text_of(const Entry& e) const noexcept {
        return std::string_view(texts_).substr(e.offset, e.length);
    }
    std::vector<Entry>::const_iterator lower_bound(std::string_view path) const;

    std::string texts_;
    std::vector<Entry> entries_;  // sorted by text once sealed
    std::size_t live_ = 0;
    bool sealed_ = true;
};

/// The stamps of every row whose source is "local". A large table is read
/// in id ranges on connections of their own, in parallel with the calling
/// thread, which reads the first range on `conn`.
base::Result<StoredStamps> load_stored_stamps(sqlite::Connection& conn);

}  // namespace zyv::library
