/*
 * Picks the plugin used to look up unknown plays, and merges an unknown play's stub track into a
 * library track. The choice works on the running plugins that declare a source, as reported by
 * hooks that may be unset. The merge runs on a job thread with its own database connection, and
 * its outcome is then applied to the library on the UI thread.
 */
#include "services/unknown/unknown_plays.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/utf8.h"
#include "core/store/live_settings.h"
#include "library/listens/track_merge.h"
#include "library/playlists/favourites.h"
#include "library/store/library_db.h"
#include "services/plugin_hooks.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// Three outcomes: an error when the query fails, an empty optional when no row matches, otherwise
// the id. Callers must test both levels.
base::Result<std::optional<TrackId>> track_at(library::sqlite::Connection& conn,
                                              const ItemKey& at) {
    auto stmt = conn.prepare("SELECT id FROM tracks WHERE source = ?1 AND path = ?2 AND sub = ?3");
    if (!stmt) return base::fail(stmt.error());
    if (auto r = stmt->bind_all(at.source, at.path, std::int64_t(at.sub_track)); !r)
        return base::fail(r.error());
    auto row = stmt->step();
    if (!row) return base::fail(row.error());
    if (!*row) return std::optional<TrackId>();
    auto id = stmt->integer(0);
    if (!id) return base::fail(id.error());
    return std::optional<TrackId>(*id);
}

}  // namespace

PluginNames running_plugin_names() {
    const auto hooks = plugin_hooks();
    PluginNames names = hooks.running_plugin_names ? hooks.running_plugin_names() : PluginNames{};
    // Sorted by id first, so the list doesn't depend on the order the hook reports.
    std::sort(names.begin(), names.end());
    return names;
}

void keep_source_plugins(PluginNames& candidates) {
    const auto hooks = plugin_hooks();
    std::erase_if(candidates, [&](const auto& c) {
        // Without the hook no plugin can be shown to declare a source, so the list ends up empty.
        return !hooks.declares_source || !hooks.declares_source(c.first);
    });
}

PluginNames lookup_plugins() {
    if (!core::plugins_enabled()) return {};
    auto names = running_plugin_names();
    keep_source_plugins(names);
    return names;
}

// The preferred id wins over the setting, but either counts only if it is among the candidates, so
// an id whose plugin isn't running is passed over. With neither, a sole candidate is taken; with
// two or more the answer is none and the caller has to choose.
std::optional<std::string> choose_lookup_plugin(const std::optional<std::string>& preferred,
                                                const std::optional<std::string>& setting,
                                                const PluginNames& candidates) {
    auto counts = [&](const std::optional<std::string>& id) {
        return id && std::any_of(candidates.begin(), candidates.end(),
                                 [&](const auto& c) { return c.first == *id; });
    };
    if (counts(preferred)) return preferred;
    if (counts(setting)) return setting;
    if (candidates.size() == 1) return candidates.front().first;
    return std::nullopt;
}

base::Result<AttachOutcome> attach_unknown_job(const std::filesystem::path& db, TrackId stub,
                                               const ItemKey& target) {
    auto conn = library::open_library_connection(db);
    if (!conn) return base::fail(conn.error());
    if (!base::utf8::is_valid(target.path))
        return base::fail(fmt::format("unreadable track key {}", target.path));
    auto into = track_at(*conn, target);
    if (!into) return base::fail(into.error());
    // The target must already be in the library; nothing is created for it.
    if (!*into)
        return base::fail(fmt::format("{}|{} isn't in the library", target.source, target.path));
    // Asked before the merge, while the stub is still a track of its own.
    auto favourite = library::is_favourite(*conn, stub);
    if (!favourite) return base::fail(favourite.error());
    auto moved = library::merge_track_into(*conn, stub, **into);
    if (!moved) return base::fail(moved.error());
    return AttachOutcome{*moved, *favourite};
}

void attach_unknown(Library& catalogue, TrackId stub, ItemKey target, AttachDone done) {
    run_then_apply(
        &catalogue, "zyv-attach-unknown",
        [db = catalogue.db_path(), stub, target = std::move(target)] {
            // The database path was copied on the calling thread, so the job never touches the
            // library object.
            return attach_unknown_job(db, stub, target);
        },
        [done = std::move(done)](Library& lib, base::Result<AttachOutcome> outcome) {
            // A failure changes nothing in the library's views, but done still receives the error.
            // The reloads come before done. If the library object is gone by then, none of this
            // runs and done is not called.
            if (outcome) {
                lib.catalog_reload_play_counts();
                // The favourites playlist now holds the target track.
                if (outcome->was_favourite) lib.catalog_playlists_changed();
            }
            if (done) done(std::move(outcome));
        });
}

}  // namespace zyv::services
