/*
 * Keeps the latest flags plugins gave for their items, in one store per process keyed by source.
 * Answers come in through merge_flag_overrides, from callers elsewhere or from the job that
 * request_item_flags starts, and readers take copies out. A separate atomic counter gives views
 * one cheap number to poll before they look at a source's own revision.
 */
#include "services/plugins/item_flags.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stop_token>
#include <system_error>

#include "base/log.h"
#include "plugins/host/host.h"
#include "services/jobs/job_threads.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/source_store.h"

namespace zyv::services::plugins {
namespace {

using zyv::plugins::FlagMap;

SourceStore<FlagMap>& store() {
    static SourceStore<FlagMap> s;
    return s;
}

std::atomic<std::uint64_t> g_overrides_revision{0};

}  // namespace

void merge_flag_overrides(std::string_view source_key, const FlagMap& flags) {
    if (flags.empty()) return;
    // A new list replaces the item's old one whole, and items not named stay. With a:[x], b:[y]
    // kept, merging a:[z] leaves a:[z], b:[y].
    store().change(source_key, [&](FlagMap& kept) {
        for (const auto& [item, list] : flags) kept.insert_or_assign(item, list);
        return true;
    });
    // Raised after the store has changed, so a view that sees the new number also finds the new
    // flags.
    g_overrides_revision.fetch_add(1);
}

FlagMap flag_overrides(std::string_view source_key) {
    // The largest 64-bit number stands for a revision no entry reaches by counting up in ones, so
    // an existing entry is always returned.
    auto got = flag_overrides_since(source_key, std::numeric_limits<std::uint64_t>::max());
    return got ? std::move(got->second) : FlagMap{};
}

std::optional<std::pair<std::uint64_t, FlagMap>> flag_overrides_since(std::string_view source_key,
                                                                      std::uint64_t known) {
    return store().since(source_key, known);
}

// None means nothing is recorded for the item; an empty list is a recorded answer without flags.
// Callers need to keep the two apart. The list is copied inside the callback, so no reference into
// the stored map gets out.
std::optional<std::vector<std::string>> flag_override(std::string_view source_key,
                                                      std::string_view item_key) {
    return store().read(source_key,
                        [&](const FlagMap* flags) -> std::optional<std::vector<std::string>> {
                            if (!flags) return std::nullopt;
                            auto item = flags->find(std::string(item_key));
                            if (item == flags->end()) return std::nullopt;
                            return item->second;
                        });
}

std::uint64_t flag_overrides_revision() {
    return g_overrides_revision.load();
}
// Only the shared counter moves here. The sources' own revisions stay, so flag_overrides_since
// still returns none to a view that already holds the current map.
void bump_flag_overrides_revision() {
    g_overrides_revision.fetch_add(1);
}

void refresh_item_flags(const std::string& source_key, const std::string& item_key,
                        std::chrono::seconds delay,
                        const std::shared_ptr<zyv::plugins::PluginHost>& host,
                        std::stop_token stop) {
    if (delay.count() > 0) {
        std::mutex m;
        // The _any variant is the one whose waits take a stop token. The mutex is local and guards
        // nothing; the wait just requires a lock.
        std::condition_variable_any cv;
        std::unique_lock lock(m);
        // Nothing notifies the variable: the wait ends at the delay or a stop.
        (void)cv.wait_for(lock, stop, delay, [] { return false; });
    }
    // Covers a stop raised during the delay as well as one raised before the job began. The token
    // isn't handed to the call below, which is limited by the host's call timeout instead.
    if (stop.stop_requested()) return;
    core::Json params = core::Json::object();
    params["items"] = core::Json::array({item_key});
    auto answer =
        zyv::plugins::plugin_call(host, "source.flags", params, host->config.call_timeout);
    if (!answer) {
        base::log_debug(kTarget, "{}: flags for {}: {}", source_key, item_key,
                        answer.error().message);
        return;
    }
    auto flags = zyv::plugins::decode_flags_answer(*answer);
    if (!flags) {
        base::log_debug(kTarget, "{}: flags for {}: {}", source_key, item_key,
                        flags.error().message);
        return;
    }
    merge_flag_overrides(source_key, flags->flags);
}

bool declares_when(const zyv::plugins::Manifest& manifest) {
    const auto& source = manifest.capabilities.source;
    if (!source) return false;
    for (const auto& a : source->actions)
        if (!a.when.empty()) return true;
    return false;
}

void request_item_flags(const std::string& source_key, const std::string& item_key,
                        const std::shared_ptr<zyv::plugins::PluginHost>& host,
                        std::chrono::seconds delay) {
    // Without a `when` on some action no flag would be consulted, so neither a thread nor a plugin
    // call is spent on it.
    if (!host || !declares_when(host->config.manifest)) return;
    try {
        // A job, so that quitting ends the wait and joins it before the
        // overrides it merges into are destroyed.
        spawn_job("plugin-row-flags", [source_key, item_key, host, delay](std::stop_token st) {
            refresh_item_flags(source_key, item_key, delay, host, st);
        });
    } catch (const std::system_error& e) {
        // A thread that can't be started costs only this refresh: the item keeps the flags it had
        // and the caller sees no exception.
        base::log_warn(kTarget, "{}: couldn't ask for {}'s flags: {}", source_key, item_key,
                       e.what());
    }
}

}  // namespace zyv::services::plugins
