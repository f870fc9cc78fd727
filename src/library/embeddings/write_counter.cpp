/*
 * Keeps one in-process count per database file in a shared map: note_library_write raises it under
 * the exclusive lock, library_write_count reads it under a shared one.
 */
#include "library/embeddings/write_counter.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace zyv::library {

namespace {
std::shared_mutex& counter_lock() {
    static std::shared_mutex m;
    return m;
}
std::unordered_map<std::string, std::uint64_t>& counters() {
    static std::unordered_map<std::string, std::uint64_t> map;
    return map;
}
}  // namespace

std::optional<std::string> database_path(sqlite::Connection& conn) {
    auto name = conn.file_name();
    if (!name || !sqlite::valid_utf8(*name)) return std::nullopt;
    return name;
}

void note_library_write(sqlite::Connection& conn) {
    const auto path = database_path(conn);
    if (!path) return;
    std::unique_lock lock(counter_lock());
    ++counters()[*path];
}

std::uint64_t library_write_count(const std::optional<std::string>& path) {
    if (!path) return 0;
    std::shared_lock lock(counter_lock());
    // Uses find because operator[] would insert a missing path, changing the map while other
    // readers hold the shared lock.
    const auto it = counters().find(*path);
    return it == counters().end() ? 0 : it->second;
}

}  // namespace zyv::library
