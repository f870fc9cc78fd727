#pragma once
// The (mtime, size) stamps of the local rows, by path text, that tell a scan
// which files changed. Kept as buffers of texts with one sorted index rather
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
    /// Room for `rows` more rows of `bytes` path bytes in all.
    void reserve(std::size_t rows, std::size_t bytes);
    /// Adds one row's stamp; of several rows of one path (cue sub-tracks,
    /// which carry the same values) the last added wins. Call seal() after
    /// the last one.
    void add(std::string_view path, FileStamp stamp);
    /// Takes over the rows of `later`, as if they were added one by one
    /// after these (their texts are not copied).
    void append(StoredStamps&& later);
    /// Makes the stamps searchable. Lookups before it see nothing.
    void seal();

    /// The stamp stored for the path; null when there is none. Any thread
    /// once sealed, as long as nobody erases meanwhile.
    const FileStamp* find(std::string_view path) const;
    /// Forgets the path's stamp (its file is then read whatever its stamps).
    void erase(std::string_view path);

    /// Paths with a stamp, once sealed.
    std::size_t size() const;

private:
    // Rows added together keep their texts in one buffer.
    struct Part {
        std::string texts;
    };
    struct Entry {
        std::size_t offset;
        std::uint32_t length;
        std::uint32_t part;
        std::uint32_t order;  // of adding, across parts
        bool erased;
        FileStamp stamp;
    };
    std::string_view text_of(const Entry& e) const noexcept {
        return std::string_view(parts_[e.part].texts).substr(e.offset, e.length);
    }
    const Entry* lookup(std::string_view path) const;

    std::vector<Part> parts_;     // in the order their rows were added
    std::vector<Entry> entries_;  // once sealed: sorted by text, one per text
    bool sealed_ = true;
};

/// The stamps of every row whose source is "local". A large table is read
/// in id ranges on connections of their own, in parallel with the calling
/// thread, which reads the first range on `conn`.
base::Result<StoredStamps> load_stored_stamps(sqlite::Connection& conn);

}  // namespace zyv::library
