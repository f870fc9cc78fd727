#pragma once
// What panels, settings pages and other views ask of the plugin service, as
// one table of operations. Every operation runs on the UI thread; the ones
// that talk to a plugin or write library.db answer a Task whose value comes
// back on the UI thread. The service's free functions are its one
// implementation (plugin_operations()).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "core/settings/accounts.h"
#include "library/store/track_queries.h"
#include "plugins/host/host.h"
#include "plugins/loader/scan.h"
#include "services/plugins/action_jobs.h"
#include "services/plugins/approval.h"
#include "services/plugins/favourites.h"
#include "services/plugins/go_to.h"
#include "services/plugins/library_rows.h"
#include "services/plugins/page.h"
#include "services/plugins/plugin_playback.h"
#include "services/plugins/radio.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"
#include "services/plugins/task.h"
#include "services/plugins/upkeep.h"

namespace zyv::services::plugins {

using CountTask = Task<base::Result<std::uint64_t>>;

class PluginOperations {
public:
    virtual ~PluginOperations() = default;

    // ---- what is there (never blocks on a plugin)
    virtual bool enabled() = 0;
    virtual std::vector<PluginSummary> list() = 0;
    virtual std::vector<PluginSource> sources() = 0;
    virtual std::optional<PluginStatus> source_status(const std::string& source_key) = 0;
    virtual bool has_radio(const std::string& source_key) = 0;
    virtual bool has_links(const std::string& source_key) = 0;
    virtual std::optional<zyv::plugins::HostStatus> host_status(const std::string& plugin_id) = 0;
    virtual bool developer_mode(const std::string& plugin_id) = 0;
    /// Grows whenever what the plugins offer may have changed.
    virtual std::uint64_t revision() = 0;
    virtual std::optional<std::string> owner_icon(const std::string& source_key) = 0;
    virtual std::optional<std::string> action_icon(const std::string& source_key,
                                                   const std::string& action_id) = 0;
    virtual std::vector<zyv::plugins::ActionDecl> declared_actions(
        const std::string& source_key) = 0;
    /// The scanned plugins folder, for the settings page.
    virtual std::vector<zyv::plugins::ScannedPlugin> catalogue() = 0;
    virtual std::vector<ManifestChange> manifest_changes(const core::Json& approved,
                                                         const core::Json& current) = 0;

    // ---- item flags and favourites
    virtual std::optional<std::vector<std::string>> item_flags(const std::string& source_key,
                                                               const std::string& item_key) = 0;
    virtual std::uint64_t item_flags_revision() = 0;
    virtual FavouriteState favourite_state(const library::TrackLocation& track) = 0;
    virtual void set_favourites_enabled(bool on) = 0;

    // ---- listings and items
    virtual Task<PageResult> browse(const std::string& source_key, std::optional<std::string> node,
                                    std::optional<std::string> view,
                                    std::optional<std::string> cursor) = 0;
    virtual Task<PageResult> search(const std::string& source_key, const std::string& query,
                                    std::optional<std::string> view,
                                    std::optional<std::string> cursor) = 0;
    virtual Task<base::Result<std::vector<TrackItem>>> node_tracks(const std::string& source_key,
                                                                   const std::string& node) = 0;
    virtual Task<base::Result<std::optional<std::string>>> item_link(
        const std::string& source_key, const std::string& item_key) = 0;
    virtual ChapterList chapters(const std::string& source_key, const std::string& item_key) = 0;

    // ---- plugin rows in the library
    /// "no plugin host" at once when the plugin is not loaded.
    virtual base::Result<Task<base::Result<std::vector<library::TrackLocation>>>> store_picks(
        const std::string& source_key, std::vector<TrackItem> items) = 0;
    virtual CountTask save_items(const std::string& source_key, std::vector<TrackItem> items) = 0;
    virtual CountTask unsave_items(std::vector<UnsaveGroup> groups) = 0;
    virtual base::Result<CountTask> switch_collection_sync(const std::string& source_key,
                                                           core::SyncedCollection collection,
                                                           bool on) = 0;
    virtual void refresh_synced_titles(const std::string& source_key,
                                       const std::vector<core::SyncedCollection>& listing) = 0;
    /// Background work: the go-to targets of a listing's tracks the library holds.
    virtual void keep_go_to(const std::string& source_key,
                            std::map<std::string, StoredGoTo> targets) = 0;
    virtual std::optional<StoredGoTo> stored_go_to(const std::string& source_key,
                                                   const std::string& item_key) = 0;
    virtual RowCounts row_counts(const std::string& source_key) = 0;
    virtual std::pair<std::vector<SavedRow>, std::vector<KeptCollection>> rows_holders(
        const std::vector<std::int64_t>& ids) = 0;

    // ---- radio
    virtual Task<base::Result<std::monostate>> start_radio(const std::string& source_key,
                                                           RadioSeed seed) = 0;
    virtual std::optional<Task<base::Result<std::monostate>>> start_radio_from_playing() = 0;

    // ---- actions and jobs
    virtual Task<ActionStart> start_action(const std::string& source_key,
                                           zyv::plugins::ActionDecl action,
                                           std::vector<std::string> items, core::Json params) = 0;
    virtual Task<JobEnd> await_job(JobHandle job) = 0;
    virtual std::vector<JobHandle> jobs() = 0;
    virtual void stop_job(ActionJob& job) = 0;

    // ---- the plugins settings page
    virtual void approve_and_reload(const zyv::plugins::ScannedPlugin& entry) = 0;
    virtual void switch_plugin(const std::string& plugin_id, bool on) = 0;
    virtual void set_developer_mode(const std::string& plugin_id, bool on) = 0;
    virtual base::Result<CountTask> remove(const std::string& plugin_id) = 0;
    virtual void rescan() = 0;
    virtual void reload() = 0;
    virtual void set_config_value(const std::string& plugin_id, const std::string& member,
                                  core::Json value) = 0;
    virtual void set_lyrics(const std::string& plugin_id, bool on) = 0;
    virtual void set_scrobble(const std::string& plugin_id, bool on) = 0;
};

/// The service's operations over the catalogue and player it was started
/// with; before the start, every task-answering call fails as the service's
/// free functions do ("no plugin host").
std::shared_ptr<PluginOperations> plugin_operations();

}  // namespace zyv::services::plugins
