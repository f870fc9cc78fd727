/*
 * Reads from library.db how many rows a plugin source has and what holds given rows, and starts
 * the work that lets go of them. The two readers finish on the calling thread and answer an empty
 * value when the database is absent or a read fails. What plugin_rows_holders returns fits the
 * other two functions: its saved rows go to unsave_plugin_rows, a kept collection to
 * stop_keeping_collection.
 */
#include "services/plugins/library_rows.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/picks.h"
#include "services/plugins/upkeep.h"

namespace zyv::services::plugins {

RowCounts plugin_library_row_counts(const std::filesystem::path& library_path,
                                    const std::string& source_key) {
    std::error_code ec;
    // With an error code passed, exists() answers false instead of throwing when the check itself
    // fails, so an empty or unreachable path gives zero counts and no log line.
    if (!std::filesystem::exists(library_path, ec)) return {};
    auto conn = library::open_library_connection(library_path);
    // A failed open is carried over as a failed count, so the one branch below logs either error.
    auto counts = conn ? library::library_row_counts(*conn, source_key)
                       : base::Result<library::LibraryRowCounts>(base::fail(conn.error()));
    if (!counts) {
        base::log_warn(kLibraryTarget, "{}: counting its library rows: {}", source_key,
                       counts.error().message);
        return {};
    }
    return RowCounts{std::uint64_t(counts->in_library), std::uint64_t(counts->saved)};
}

std::pair<std::vector<SavedRow>, std::vector<KeptCollection>> plugin_rows_holders(
    const std::filesystem::path& library_path, const std::vector<std::int64_t>& ids) {
    if (ids.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::exists(library_path, ec)) return {};
    auto conn = library::open_library_connection(library_path);
    auto held = conn ? library::memberships_of(*conn, ids)
                     : base::Result<library::Memberships>(base::fail(conn.error()));
    if (!held) {
        base::log_warn(kLibraryTarget, "plugin rows: reading what holds {} rows: {}", ids.size(),
                       held.error().message);
        return {};
    }
    std::vector<SavedRow> saved;
    for (auto& [source, path] : held->saved) saved.push_back(SavedRow{source, path});
    // Only source keys are compared; the stable sort leaves the paths of one source in the order
    // the query gave them.
    std::stable_sort(saved.begin(), saved.end(), [](const SavedRow& a, const SavedRow& b) {
        return a.source_key < b.source_key;
    });
    std::vector<KeptCollection> kept;
    if (!held->kept.empty()) {
        // Settings serve only to find titles, so they are not loaded when no collection is kept.
        const auto settings = core::load_settings();
        for (auto& [source, collection] : held->kept) {
            // The id stands in as title until a non-empty stored one is found: collection "mix"
            // stored with an empty title stays "mix", as does one whose source key yields no
            // plugin id.
            KeptCollection k{source, collection, collection};
            if (auto id = plugin_id_of(source))
                for (const auto& r : settings.accounts.plugins) {
                    if (r.id != *id) continue;
                    for (const auto& c : r.synced)
                        if (c.id == collection && !c.title.empty()) k.title = c.title;
                    break;
                }
            kept.push_back(std::move(k));
        }
    }
    return {std::move(saved), std::move(kept)};
}

Task<base::Result<std::uint64_t>> unsave_plugin_rows(QPointer<Library> catalogue,
                                                     std::vector<SavedRow> rows) {
    std::vector<UnsaveGroup> groups;
    // Rows are not merged by source: two rows of one source give two groups of one path each.
    for (auto& r : rows)
        groups.push_back(UnsaveGroup{std::move(r.source_key), {std::move(r.path)}});
    return unsave_items(std::move(catalogue), std::move(groups));
}

base::Result<Task<base::Result<std::uint64_t>>> stop_keeping_collection(
    QPointer<Library> catalogue, const KeptCollection& kept) {
    core::SyncedCollection collection;
    collection.id = kept.id;
    collection.title = kept.title;
    // Passing false takes the branch that needs no loaded plugin, only a source key that yields a
    // plugin id.
    return switch_collection_sync(std::move(catalogue), kept.source_key, std::move(collection),
                                  false);
}

}  // namespace zyv::services::plugins
