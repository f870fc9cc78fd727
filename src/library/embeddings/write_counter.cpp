#include "library/embeddings/write_counter.h"

#include <mutex>
#include <unordered_map>

namespace zyv::library {
namespace {
std::mutex& counter_lock() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::string, std::uint64_t>& counters() {
    static std::unordered_map<std::string, std::uint64_t> map;
    return map;
}
}  // namespace

void bump_write_counter(sqlite::Connection& conn) {
    const auto name = conn.file_name();
    if (!name) return;
    std::lock_guard lock(counter_lock());
    ++counters()[*name];
}

std::uint64_t write_counter(const std::optional<std::string>& file_name) {
    if (!file_name) return 0;
    std::lock_guard lock(counter_lock());
    const auto it = counters().find(*file_name);
    return it == counters().end() ? 0 : it->second;
}

}  // namespace zyv::library
