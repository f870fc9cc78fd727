/*
 * Holds the form values in one process-wide store, written through its change callback and read by
 * revision.
 */
#include "services/plugins/action_memory.h"

#include "services/plugins/source_store.h"

namespace zyv::services::plugins {
namespace {

SourceStore<ActionMemory>& store() {
    static SourceStore<ActionMemory> s;
    return s;
}

}  // namespace

void remember_action_values(std::string_view source_key, const std::string& action_id,
                            const core::Json& values) {
    store().change(source_key, [&](ActionMemory& kept) {
        // Returning false tells the store that nothing changed, so sending the same values twice
        // leaves the revision alone and views copy nothing.
        if (auto at = kept.find(action_id); at != kept.end() && at->second == values) return false;
        kept.insert_or_assign(action_id, values);
        return true;
    });
}

std::optional<std::pair<std::uint64_t, ActionMemory>> action_memory_since(
    std::string_view source_key, std::uint64_t known) {
    return store().since(source_key, known);
}

}  // namespace zyv::services::plugins
