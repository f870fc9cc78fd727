/*
 * Classifies queue entries by their variant alternative: live comes from the entry's own flag,
 * while stream covers remote and plugin entries whatever that flag says.
 */
#include "playback/queue_entry.h"

namespace zyv::playback {

bool entry_is_live(const QueueEntry& entry) {
    if (auto* r = std::get_if<RemoteEntry>(&entry)) return r->live;
    if (auto* p = std::get_if<PluginEntry>(&entry)) return p->live != 0;
    return false;
}

bool entry_is_stream(const QueueEntry& entry) {
    return std::holds_alternative<RemoteEntry>(entry) || std::holds_alternative<PluginEntry>(entry);
}

}  // namespace zyv::playback
