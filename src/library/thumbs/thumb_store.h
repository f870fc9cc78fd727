#pragma once
// thumbs.db: cover thumbnails keyed by track file (checked against the file
// and art stamps) or by free key text, with images shared by content.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// The connection and the one lock every use of it takes. Shared by the
/// thumbnail service's tasks.
struct ThumbCache {
    explicit ThumbCache(sqlite::Connection c) : conn(std::move(c)) {}
    sqlite::Connection conn;
    std::mutex lock;
};
using ThumbStore = std::shared_ptr<ThumbCache>;

/// Opens (creating) thumbs.db, runs its two-step ladder and drops images no
/// row refers to. On failure nothing stays open.
base::Result<sqlite::Connection> open_thumbs_db(const std::filesystem::path& path);

/// The thumbnail of a track file (made and stored on a miss) or of a key
/// text (a path that is not an existing file). Never fails: any error gives
/// none. Takes the store's lock for short spans only.
std::optional<std::vector<std::uint8_t>> thumb_get_or_make(const ThumbStore& store, std::string_view path);

/// Stores a thumbnail of `art` under the key text; the caller holds the lock.
std::optional<std::vector<std::uint8_t>> store_keyed_thumb(sqlite::Connection& conn,
                                                           std::span<const std::uint8_t> art,
                                                           std::string_view key);
std::optional<std::vector<std::uint8_t>> store_keyed_square_thumb(sqlite::Connection& conn,
                                                                  std::span<const std::uint8_t> art,
                                                                  std::string_view key);

/// Empties both tables and compacts the file; errors are ignored.
void clear_thumbs(const ThumbStore& store);

}  // namespace zyv::library
