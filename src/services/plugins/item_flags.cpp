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

namespace zyv::services::plugins {
namespace {

using zyv::plugins::FlagMap;

struct Entry {
    FlagMap flags;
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

std::atomic<std::uint64_t> g_overrides_revision{0};

bool has_when_action(const zyv::plugins::Manifest& manifest) {
    const auto& source = manifest.capabilities.source;
    if (!source) return false;
    for (const auto& a : source->actions)
        if (!a.when.empty()) return true;
    return false;
}

}  // namespace

void merge_flag_overrides(std::string_view source_key, const FlagMap& flags) {
    if (flags.empty()) return;
    {
        auto& s = store();
        std::lock_guard lock(s.mutex);
        auto it = s.entries.find(source_key);
        if (it == s.entries.end()) it = s.entries.emplace(std::string(source_key), Entry{}).first;
        ++it->second.revision;
        for (const auto& [item, list] : flags) it->second.flags.insert_or_assign(item, list);
    }
    g_overrides_revision.fetch_add(1);
}

FlagMap flag_overrides(std::string_view source_key) {
    auto got = flag_overrides_since(source_key, std::numeric_limits<std::uint64_t>::max());
    return got ? std::move(got->second) : FlagMap{};
}

std::optional<std::pair<std::uint64_t, FlagMap>> flag_overrides_since(std::string_view source_key,
                                                                      std::uint64_t known) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(source_key);
    if (it == s.entries.end() || it->second.revision == known) return std::nullopt;
    return std::pair{it->second.revision, it->second.flags};
}

std::optional<std::vector<std::string>> flag_override(std::string_view source_key,
                                                      std::string_view item_key) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(source_key);
    if (it == s.entries.end()) return std::nullopt;
    auto item = it->second.flags.find(std::string(item_key));
    if (item == it->second.flags.end()) return std::nullopt;
    return item->second;
}

std::uint64_t flag_overrides_revision() {
    return g_overrides_revision.load();
}
void bump_flag_overrides_revision() {
    g_overrides_revision.fetch_add(1);
}

void refresh_item_flags(const std::string& source_key, const std::string& item_key,
                        std::chrono::seconds delay,
                        const std::shared_ptr<zyv::plugins::PluginHost>& host,
                        std::stop_token stop) {
    if (delay.count() > 0) {
        std::mutex m;
        std::condition_variable_any cv;
        std::unique_lock lock(m);
        // Nothing notifies the variable: the wait ends at the delay or a stop.
        (void)cv.wait_for(lock, stop, delay, [] { return false; });
    }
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

void request_item_flags(const std::string& source_key, const std::string& item_key,
                        const std::shared_ptr<zyv::plugins::PluginHost>& host,
                        std::chrono::seconds delay) {
    if (!host || !has_when_action(host->config.manifest)) return;
    try {
        // A job, so that quitting ends the wait and joins it before the
        // overrides it merges into are destroyed.
        spawn_job("plugin-row-flags", [source_key, item_key, host, delay](std::stop_token st) {
            refresh_item_flags(source_key, item_key, delay, host, st);
        });
    } catch (const std::system_error& e) {
        base::log_warn(kTarget, "{}: couldn't ask for {}'s flags: {}", source_key, item_key,
                       e.what());
    }
}

}  // namespace zyv::services::plugins
