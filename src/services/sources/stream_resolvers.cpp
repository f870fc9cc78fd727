/*
 * Keeps one resolver per source in a map behind a mutex, and wraps the engine's opener so that
 * each open of an entry with a source passes through that source's resolver. The mutex stays held
 * while a resolver runs, so unregistering waits for a running one, and a slow one delays the opens
 * of other sources.
 */
#include "services/sources/stream_resolvers.h"

#include <map>
#include <mutex>

namespace zyv::services::sources {
namespace {

std::mutex registry_lock;
std::map<std::string, StreamResolver, std::less<>>& registry() {
    static std::map<std::string, StreamResolver, std::less<>> r;
    return r;
}

}  // namespace

void register_stream_resolver(std::string source, StreamResolver resolver) {
    // Declared before the lock, so the replaced resolver is destroyed after the lock is released
    // and whatever it captured may use the registry in its destructor.
    StreamResolver old;
    std::lock_guard lock(registry_lock);
    auto& slot = registry()[std::move(source)];
    old = std::exchange(slot, std::move(resolver));
}

void unregister_stream_resolver(std::string_view source) {
    std::lock_guard lock(registry_lock);
    if (auto it = registry().find(source); it != registry().end()) registry().erase(it);
}

void resolve_stream(std::string_view source, StreamRequest& request) {
    if (request.url.empty()) return;
    std::lock_guard lock(registry_lock);
    auto it = registry().find(source);
    // An empty function can be registered; calling it would throw, so it counts as no resolver.
    if (it != registry().end() && it->second) it->second(request);
}

playback::StationOpener resolving_station_opener(playback::StationOpener inner) {
    return [inner = std::move(inner)](
               const playback::RemoteEntry& entry, const playback::EntryHooks& hooks,
               std::shared_ptr<std::atomic<bool>> interrupt,
               std::uint32_t live_buffer_secs) -> base::Result<playback::StationStream> {
        if (!inner) return base::fail("no stream reader for remote entries");
        if (entry.source.empty())
            return inner(entry, hooks, std::move(interrupt), live_buffer_secs);
        StreamRequest request{entry.url, entry.extra_headers};
        resolve_stream(entry.source, request);
        // The caller's entry is const and stays as it was; the copy takes the request's address
        // and headers in full.
        playback::RemoteEntry resolved = entry;
        resolved.url = std::move(request.url);
        resolved.extra_headers = std::move(request.headers);
        return inner(resolved, hooks, std::move(interrupt), live_buffer_secs);
    };
}

}  // namespace zyv::services::sources
