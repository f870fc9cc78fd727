#include "services/plugins/action_memory.h"

#include <mutex>

namespace zyv::services::plugins {
namespace {

struct Entry {
    ActionMemory values;
    std::uint64_t revision = 0;
};

struct Store {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

void remember_action_values(std::string_view source_key, const std::string& action_id,
                            const core::Json& values) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(source_key);
    if (it == s.entries.end()) it = s.entries.emplace(std::string(source_key), Entry{}).first;
    auto& kept = it->second.values;
    if (auto at = kept.find(action_id); at != kept.end() && at->second == values) return;
    kept.insert_or_assign(action_id, values);
    ++it->second.revision;
}

std::optional<std::pair<std::uint64_t, ActionMemory>> action_memory_since(
    std::string_view source_key, std::uint64_t known) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(source_key);
    if (it == s.entries.end() || it->second.revision == known) return std::nullopt;
    return std::pair{it->second.revision, it->second.values};
}

}  // namespace zyv::services::plugins
