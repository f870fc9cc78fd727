/*
 * Keeps the service's shared state in function-local statics, built at first use, with two plain
 * atomics for the revision and the start claim. Readers and writers reach the list and the
 * registry through callbacks or copies, so no reference has to outlive a lock. A scan builds a
 * fresh list without the list's lock, and replace_catalogue then swaps it in only when something
 * differs. The callbacks run with a lock held that is not recursive, so they must not call back
 * into the functions that take the same one.
 */
#include "services/plugins/catalogue.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <shared_mutex>

#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

namespace zyv::services::plugins {
namespace {

using zyv::plugins::ScannedPlugin;

struct CatalogueList {
    std::once_flag first_scan;
    std::shared_mutex mutex;
    std::vector<ScannedPlugin> list;
};

CatalogueList& catalogue_list() {
    static CatalogueList c;
    // The scan runs before the lock is taken, so the lock covers only the move. Nothing called by
    // scan_catalogue may come back through catalogue_list, since it would wait on its own
    // call_once. If the scan throws, the flag stays unset and the next caller scans again.
    std::call_once(c.first_scan, [&] {
        auto scanned = scan_catalogue();
        std::unique_lock lock(c.mutex);
        c.list = std::move(scanned);
    });
    return c;
}

struct RegistryState {
    std::shared_mutex mutex;
    Registry map;
};
RegistryState& registry() {
    static RegistryState r;
    return r;
}

struct DeveloperSet {
    std::mutex mutex;
    std::set<std::string, std::less<>> ids;
};
DeveloperSet& developer_set() {
    static DeveloperSet d;
    return d;
}

struct Loaded {
    std::mutex mutex;
    std::condition_variable cv;
    bool loaded = false;
};
Loaded& loaded_state() {
    static Loaded l;
    return l;
}

std::atomic<std::uint64_t> g_revision{0};
std::atomic<bool> g_started{false};

struct Hook {
    std::once_flag set;
    std::function<void()> fn;
};
Hook& hook() {
    static Hook h;
    return h;
}

struct SourceSet {
    std::mutex mutex;
    std::optional<std::set<std::string>> last;
};
SourceSet& source_set() {
    static SourceSet s;
    return s;
}

// A field added to ScannedPlugin must be added here too, or replace_catalogue would drop a fresh
// list that differs only in that field.
bool scanned_equal(const ScannedPlugin& a, const ScannedPlugin& b) {
    return a.id == b.id && a.folder == b.folder && a.digest == b.digest &&
           a.program_checks == b.program_checks && a.action_icons == b.action_icons &&
           a.manifest == b.manifest && a.failure == b.failure && a.icon == b.icon &&
           a.manifest_json == b.manifest_json;
}

}  // namespace

std::string source_key_of(std::string_view plugin_id) {
    return std::string(kSourcePrefix) + std::string(plugin_id);
}

std::optional<std::string_view> plugin_id_of(std::string_view source_key) {
    // The bare prefix is refused as well: "plugin:" gives none, "plugin:a" gives "a". The result
    // is a view into the caller's text and lives no longer than it.
    if (source_key.size() <= kSourcePrefix.size() || !source_key.starts_with(kSourcePrefix))
        return std::nullopt;
    return source_key.substr(kSourcePrefix.size());
}

const zyv::plugins::SourceCap* LoadedPlugin::source() const {
    const auto& cap = manifest().capabilities.source;
    return cap ? &*cap : nullptr;
}

std::vector<ScannedPlugin> scan_catalogue() {
    // One settings read per scan: which plugins are switched on.
    const auto settings = core::load_settings();
    std::set<std::string, std::less<>> switched_on;
    for (const auto& r : settings.accounts.plugins)
        if (r.enabled) switched_on.insert(r.id);
    const bool on = core::plugins_enabled();
    // Captures copies of the switches, so one scan judges all folders by the same settings; the
    // approval is looked up at each call, for the digest asked about.
    zyv::plugins::MayRun may_run = [on, switched_on](const std::string& id,
                                                     const std::string& digest) {
        return on && switched_on.contains(id) && core::is_plugin_approved(id, digest);
    };
    return zyv::plugins::scan_plugins_folder(core::plugins_dir(), may_run);
}

std::vector<ScannedPlugin> plugin_catalogue() {
    auto& c = catalogue_list();
    std::shared_lock lock(c.mutex);
    return c.list;
}

void read_catalogue(const std::function<void(const std::vector<ScannedPlugin>&)>& read) {
    auto& c = catalogue_list();
    std::shared_lock lock(c.mutex);
    read(c.list);
}

bool catalogue_equal(const std::vector<ScannedPlugin>& a, const std::vector<ScannedPlugin>& b) {
    if (a.size() != b.size()) return false;
    // Order counts: the same entries in another order make the lists unequal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!scanned_equal(a[i], b[i])) return false;
    return true;
}

bool replace_catalogue(std::vector<ScannedPlugin> fresh) {
    auto& c = catalogue_list();
    std::unique_lock lock(c.mutex);
    if (catalogue_equal(c.list, fresh)) return false;
    c.list = std::move(fresh);
    return true;
}

// The pointer aims into `list`. When used inside read_catalogue, it must not be kept after the
// callback returns, because replace_catalogue may free the entry.
const ScannedPlugin* find_scanned(const std::vector<ScannedPlugin>& list, std::string_view id) {
    for (const auto& e : list)
        if (e.id == id) return &e;
    return nullptr;
}

bool usable(const ScannedPlugin& entry) {
    return entry.manifest.has_value() && !entry.failure.has_value();
}

void read_registry(const std::function<void(const Registry&)>& read) {
    auto& r = registry();
    std::shared_lock lock(r.mutex);
    read(r.map);
}

void write_registry(const std::function<void(Registry&)>& write) {
    auto& r = registry();
    std::unique_lock lock(r.mutex);
    write(r.map);
}

bool in_developer_set(std::string_view id) {
    auto& d = developer_set();
    std::lock_guard lock(d.mutex);
    return d.ids.contains(id);
}

void set_in_developer_set(const std::string& id, bool on) {
    auto& d = developer_set();
    std::lock_guard lock(d.mutex);
    if (on) {
        d.ids.insert(id);
    } else {
        d.ids.erase(id);
    }
}

void mark_catalogue_loaded() {
    auto& l = loaded_state();
    {
        // The flag changes under the mutex so that a waiter cannot check it, miss the change and
        // then sleep through the notify.
        std::lock_guard lock(l.mutex);
        l.loaded = true;
    }
    l.cv.notify_all();
}

bool catalogue_loaded() {
    auto& l = loaded_state();
    std::lock_guard lock(l.mutex);
    return l.loaded;
}

bool wait_catalogue_loaded(std::chrono::milliseconds limit) {
    auto& l = loaded_state();
    std::unique_lock lock(l.mutex);
    // The predicate covers a flag set before the wait and wake-ups without cause; after a timeout
    // the flag's current value is the answer.
    return l.cv.wait_for(lock, limit, [&] { return l.loaded; });
}

std::uint64_t plugins_revision() {
    return g_revision.load();
}
void bump_plugins_revision() {
    g_revision.fetch_add(1);
}

void set_catalogue_changed_hook(std::function<void()> fn) {
    auto& h = hook();
    std::call_once(h.set, [&] { h.fn = std::move(fn); });
}

void run_catalogue_changed_hook() {
    auto& h = hook();
    // With no hook set this does nothing; calling an empty std::function would throw.
    if (h.fn) h.fn();
}

bool remember_source_set(std::set<std::string> now) {
    auto& s = source_set();
    std::lock_guard lock(s.mutex);
    // Compared before `now` is moved away. Storing {a}, {a, b}, {a, b} in turn answers false,
    // true, false.
    const bool changed = s.last.has_value() && *s.last != now;
    s.last = std::move(now);
    return changed;
}

bool service_started() {
    return g_started.load();
}
bool claim_service_start() {
    // exchange hands back the old value, so only the call that finds false wins, even when two
    // threads race.
    return !g_started.exchange(true);
}

}  // namespace zyv::services::plugins
