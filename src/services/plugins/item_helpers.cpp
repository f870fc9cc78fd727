/*
 * Small operations on plugin items, between the callers and the library database or the plugin
 * records. The functions given a library path open their own connection for each call and do their
 * work on the calling thread, so they belong on a background one. save_plugin_items moves such
 * work to the background itself, while the remaining functions hand their arguments on to the
 * records.
 */
#include "services/plugins/item_helpers.h"

#include "base/log.h"
#include "library/sources/membership.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "services/plugins/background.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/picks.h"
#include "services/plugins/records.h"
#include "services/plugins/shaping.h"

namespace zyv::services::plugins {

std::optional<StoredGoTo> stored_go_to(const std::filesystem::path& library_path,
                                       const std::string& source_key, const std::string& item_key) {
    auto conn = library::open_library_connection(library_path);
    if (!conn) return std::nullopt;
    // The query takes a list of paths and answers with a map, so one item is asked for as a list
    // of one and then looked up by its key.
    const std::string paths[] = {item_key};
    auto rows = library::go_to_targets(*conn, source_key, paths);
    if (!rows) return std::nullopt;
    auto it = rows->find(item_key);
    if (it == rows->end()) return std::nullopt;
    // A stored text that no longer parses also ends as none, so callers can't tell it from a track
    // without a go-to.
    return parse_go_to(it->second);
}

void keep_go_to_from_listing(const std::filesystem::path& library_path,
                             const std::string& source_key,
                             const std::map<std::string, StoredGoTo>& targets) {
    // Leaves before a connection is opened, since many listings may bring no targets.
    if (targets.empty()) return;
    const auto rows = go_to_rows(targets);
    auto conn = library::open_library_connection(library_path);
    // A failed open is put into the same result type as a failed write, so the one check below
    // logs either.
    auto stored = conn ? library::set_go_to_targets(*conn, source_key, rows)
                       : base::Result<std::uint64_t>(base::fail(conn.error()));
    if (!stored)
        base::log_warn(kTarget, "{}: keeping Go to from a listing: {}", source_key,
                       stored.error().message);
}

Task<base::Result<std::uint64_t>> save_plugin_items(QPointer<Library> catalogue,
                                                    std::string source_key,
                                                    std::vector<TrackItem> items) {
    return spawn_background_call(
        catalogue,
        [source_key = std::move(source_key), items = std::move(items),
         path = library_path_of(catalogue)]() -> Work<base::Result<std::uint64_t>> {
            auto conn = library::open_library_connection(path);
            if (!conn) return {base::fail(conn.error()), true};
            auto saved = library::save_source_tracks(*conn, source_key, items);
            if (!saved) return {base::fail(saved.error()), true};
            // The count is the size of what save_source_tracks returned, not the number of items
            // passed in.
            return {std::uint64_t(saved->size()), true};
        });
}

void refresh_synced_titles(std::string_view source_key,
                           const std::vector<core::SyncedCollection>& listing) {
    // A source key that isn't a plugin's has no id, and the listing is then ignored.
    if (auto id = plugin_id_of(source_key)) update_synced_titles(*id, listing);
}

void set_plugin_config_value(std::string_view plugin_id, const std::string& member,
                             core::Json value) {
    set_plugin_config_member(plugin_id, member, std::move(value));
}

void set_plugin_lyrics(std::string_view plugin_id, bool on) {
    set_plugin_lyrics_flag(plugin_id, on);
}
void set_plugin_scrobble(std::string_view plugin_id, bool on) {
    set_plugin_scrobble_flag(plugin_id, on);
}

}  // namespace zyv::services::plugins
