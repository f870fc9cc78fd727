/*
 * Keeps the list of subscribed connections and fans each event out to their queues as one shared
 * line, with one mutex held for the whole pass so that all queues receive events in the same
 * order.
 */
#include "ipc/event_hub.h"

#include <exception>

#include "ipc/wire.h"

namespace zyv::ipc {

void EventHub::subscribe(Subscriber subscriber) {
    std::lock_guard lock(mutex_);
    subscribers_.push_back(std::move(subscriber));
}

std::size_t EventHub::publish(std::string_view method, const Json& params) {
    std::lock_guard lock(mutex_);
    if (subscribers_.empty()) return 0;
    SharedLine line;
    try {
        line = std::make_shared<const std::string>(write_event(method, params));
    } catch (const std::exception&) {
        return 0;  // an event that cannot be written is dropped for everyone
    }
    std::size_t queued = 0;
    std::vector<Subscriber> kept;
    kept.reserve(subscribers_.size());
    // Survivors move to `kept` in their old order. With three subscribers and the second one's
    // queue full, the first and third are kept and the result is 2.
    for (auto& sub : subscribers_) {
        if (sub.lines.try_send(line)) {
            ++queued;
            kept.push_back(std::move(sub));
        } else if (sub.lines.is_connected()) {
            // Full: the client stopped reading; it must not hold up the others.
            if (sub.disconnect) sub.disconnect();
        }
    }
    // Replacing the list destroys the entries not moved out, and with them the hub's sender and
    // disconnect action for those connections.
    subscribers_ = std::move(kept);
    return queued;
}

std::size_t EventHub::subscriber_count() const {
    std::lock_guard lock(mutex_);
    return subscribers_.size();
}

void ipc_subscribe(EventHub& hub, LineSender lines, DisconnectAction disconnect) {
    hub.subscribe({std::move(lines), std::move(disconnect)});
}

std::size_t ipc_publish_event(EventHub& hub, std::string_view method, const Json& params) {
    return hub.publish(method, params);
}

}  // namespace zyv::ipc
