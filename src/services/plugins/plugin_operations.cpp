/*
 * Implements the table of plugin operations by forwarding each call to a free function of the
 * service. The object holds no state of its own: the catalogue and player are looked up from the
 * wiring on every call that needs them. Most differences between the calls lie in where the work
 * runs and how failure comes back, either at once in an outer result or later in the task. Callers
 * get one shared instance from plugin_operations().
 */
#include "services/plugins/plugin_operations.h"

#include "services/plugins/criteria.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/item_helpers.h"
#include "services/plugins/picks.h"
#include "services/plugins/reload.h"
#include "services/plugins/wiring.h"

namespace zyv::services::plugins {
namespace {

// Gives a null pointer while there is no wiring, which library_path_of turns into an empty path.
// The QPointer also becomes null by itself when the library object is destroyed, so a result may
// be null even with wiring in place.
QPointer<Library> catalogue_now() {
    Wiring* w = wiring();
    return w ? w->library : QPointer<Library>();
}

// The player counterpart of catalogue_now(), null under the same conditions.
QPointer<Player> player_now() {
    Wiring* w = wiring();
    return w ? w->player : QPointer<Player>();
}

// Several overrides share their name with the free function they call. Inside the class the member
// name hides the free one, so those calls are written with plugins::, which here means
// zyv::services::plugins; types of the plugin layer need the full zyv::plugins::.
class ServiceOperations final : public PluginOperations {
public:
    bool enabled() override { return plugin_service_enabled(); }
    std::vector<PluginSummary> list() override { return plugin_list(); }
    std::vector<PluginSource> sources() override { return plugin_sources(); }
    std::optional<PluginStatus> source_status(const std::string& key) override {
        return plugin_source_status(key);
    }
    bool has_radio(const std::string& key) override { return plugin_has_radio(key); }
    bool has_links(const std::string& key) override { return plugin_has_links(key); }
    std::optional<zyv::plugins::HostStatus> host_status(const std::string& id) override {
        return plugin_host_status(id);
    }
    bool developer_mode(const std::string& id) override { return plugin_developer_mode(id); }
    std::uint64_t revision() override { return plugins_revision(); }
    std::optional<std::string> owner_icon(const std::string& key) override {
        return owner_plugin_icon(key);
    }
    std::optional<std::string> action_icon(const std::string& key,
                                           const std::string& action) override {
        return plugin_action_icon(key, action);
    }
    std::vector<zyv::plugins::ActionDecl> declared_actions(const std::string& key) override {
        return plugin_declared_actions(key);
    }
    // These are the scanned plugins, not the music library that catalogue_now() returns.
    std::vector<zyv::plugins::ScannedPlugin> catalogue() override { return plugin_catalogue(); }
    std::vector<ManifestChange> manifest_changes(const core::Json& approved,
                                                 const core::Json& current) override {
        // Unqualified, this would call the override itself and recurse without end, since both
        // take the same arguments.
        return plugins::manifest_changes(approved, current);
    }

    std::optional<std::vector<std::string>> item_flags(const std::string& key,
                                                       const std::string& item) override {
        return flag_override(key, item);
    }
    std::uint64_t item_flags_revision() override { return flag_overrides_revision(); }
    FavouriteState favourite_state(const library::TrackLocation& track) override {
        return plugin_favourite_state(track);
    }
    void set_favourites_enabled(bool on) override {
        // The catalogue goes along whether favourites are switched on or off, and may be null.
        set_plugin_favourites_enabled(on, catalogue_now());
    }

    Task<PageResult> browse(const std::string& key, std::optional<std::string> node,
                            std::optional<std::string> view,
                            std::optional<std::string> cursor) override {
        return plugin_browse(key, std::move(node), std::move(view), std::move(cursor));
    }
    Task<PageResult> search(const std::string& key, const std::string& query,
                            std::optional<std::string> view,
                            std::optional<std::string> cursor) override {
        return start_plugin_search(key, query, std::move(view), std::move(cursor));
    }
    Task<base::Result<std::vector<TrackItem>>> node_tracks(const std::string& key,
                                                           const std::string& node) override {
        // start_node_tracks takes both strings by value, so the background call owns copies and
        // does not depend on the caller's references.
        return start_node_tracks(key, node);
    }
    Task<base::Result<std::optional<std::string>>> item_link(const std::string& key,
                                                             const std::string& item) override {
        return start_item_link(key, item);
    }
    ChapterList chapters(const std::string& key, const std::string& item) override {
        return plugin_chapters(key, item);
    }

    // Failure has two levels: the outer result fails at once when the plugin is not loaded, the
    // inner one reports how the storing went.
    base::Result<Task<base::Result<std::vector<library::TrackLocation>>>> store_picks(
        const std::string& key, std::vector<TrackItem> items) override {
        return store_plugin_picks(catalogue_now(), key, std::move(items));
    }
    CountTask save_items(const std::string& key, std::vector<TrackItem> items) override {
        return save_plugin_items(catalogue_now(), key, std::move(items));
    }
    // There is no outer result here, unlike store_picks, so a caller learns of any failure from
    // the task alone.
    CountTask unsave_items(std::vector<UnsaveGroup> groups) override {
        return plugins::unsave_items(catalogue_now(), std::move(groups));
    }
    base::Result<CountTask> switch_collection_sync(const std::string& key,
                                                   core::SyncedCollection collection,
                                                   bool on) override {
        // Needs a loaded plugin only when on is true; with false a source key that yields a plugin
        // id is enough.
        return plugins::switch_collection_sync(catalogue_now(), key, std::move(collection), on);
    }
    void refresh_synced_titles(const std::string& key,
                               const std::vector<core::SyncedCollection>& listing) override {
        plugins::refresh_synced_titles(key, listing);
    }
    void keep_go_to(const std::string& key, std::map<std::string, StoredGoTo> targets) override {
        // Nothing is returned, so the caller gets no word of the end or of a failure. The path is
        // resolved before the job is queued, and key and targets are held by value because the
        // references are gone by the time the pool runs it.
        plugin_pool().start(
            [path = library_path_of(catalogue_now()), key, targets = std::move(targets)] {
                keep_go_to_from_listing(path, key, targets);
            });
    }
    std::optional<StoredGoTo> stored_go_to(const std::string& key,
                                           const std::string& item) override {
        // A direct call rather than a task: the answer is ready on return, and the caller waits
        // for it.
        return plugins::stored_go_to(library_path_of(catalogue_now()), key, item);
    }
    // Opens the database and counts on the calling thread. With no catalogue the path is empty,
    // the file check fails and the answer is 0 rows, 0 saved.
    RowCounts row_counts(const std::string& key) override {
        return plugin_library_row_counts(library_path_of(catalogue_now()), key);
    }
    // Also reads on the calling thread; an empty id list returns two empty lists before the file
    // is looked at.
    std::pair<std::vector<SavedRow>, std::vector<KeptCollection>> rows_holders(
        const std::vector<std::int64_t>& ids) override {
        return plugin_rows_holders(library_path_of(catalogue_now()), ids);
    }

    Task<base::Result<std::monostate>> start_radio(const std::string& key,
                                                   RadioSeed seed) override {
        // Catalogue first, then player; start_radio_from_playing below takes the two in the
        // opposite order.
        return start_plugin_radio(catalogue_now(), player_now(), key, std::move(seed));
    }
    // The optional is a further level around the task: without a value there is no task to wait
    // for.
    std::optional<Task<base::Result<std::monostate>>> start_radio_from_playing() override {
        return plugins::start_radio_from_playing(player_now(), catalogue_now());
    }

    Task<ActionStart> start_action(const std::string& key, zyv::plugins::ActionDecl action,
                                   std::vector<std::string> items, core::Json params) override {
        // The action, items and params are taken by value and moved on, so a caller that still
        // needs them must pass copies.
        return start_plugin_action(key, std::move(action), std::move(items), std::move(params));
    }
    Task<JobEnd> await_job(JobHandle job) override { return await_action_job(std::move(job)); }
    std::vector<JobHandle> jobs() override { return action_jobs(); }
    void stop_job(ActionJob& job) override { request_job_stop(job); }

    void approve_and_reload(const zyv::plugins::ScannedPlugin& entry) override {
        approve_plugin_and_reload(entry);
    }
    // The plugins:: prefix is what keeps this from calling itself, and the same holds for
    // set_developer_mode.
    void switch_plugin(const std::string& id, bool on) override { plugins::switch_plugin(id, on); }
    void set_developer_mode(const std::string& id, bool on) override {
        plugins::set_developer_mode(id, on);
    }
    // As with store_picks, a refusal can come at once in the outer result, while the count arrives
    // with the task.
    base::Result<CountTask> remove(const std::string& id) override { return remove_plugin(id); }
    void rescan() override { rescan_plugins(); }
    void reload() override { reload_plugins(); }
    void set_config_value(const std::string& id, const std::string& member,
                          core::Json value) override {
        set_plugin_config_value(id, member, std::move(value));
    }
    void set_lyrics(const std::string& id, bool on) override { set_plugin_lyrics(id, on); }
    void set_scrobble(const std::string& id, bool on) override { set_plugin_scrobble(id, on); }
};

}  // namespace

std::shared_ptr<PluginOperations> plugin_operations() {
    // Built on the first call, with initialisation that the language makes thread-safe, and shared
    // by all later callers. It may be fetched before the service has its wiring: as nothing is
    // cached in it, calls made afterwards find the catalogue and player.
    static const std::shared_ptr<PluginOperations> ops = std::make_shared<ServiceOperations>();
    return ops;
}

}  // namespace zyv::services::plugins
