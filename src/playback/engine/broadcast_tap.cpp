/*
 * Copies output blocks to the sender held in one process-wide slot. The flag is tested before the
 * lock, so with no broadcast running the decode thread neither locks nor copies; the sender is
 * tested again under the lock because the two change separately.
 */
#include "playback/engine/broadcast_tap.h"

#include <shared_mutex>

namespace zyv::playback {

namespace {
struct Slot {
    std::shared_mutex mutex;
    std::optional<base::Sender<BroadcastBlock>> sender;
};
Slot& slot() {
    static Slot s;
    return s;
}
}  // namespace

std::atomic<bool>& broadcast_feeding() {
    static std::atomic<bool> feeding{false};
    return feeding;
}

void install_broadcast_sender(std::optional<base::Sender<BroadcastBlock>> sender) {
    std::unique_lock lock(slot().mutex);
    slot().sender = std::move(sender);
}

void broadcast_tap(const float* samples, std::size_t count, std::uint32_t rate) {
    if (count == 0 || !broadcast_feeding().load(std::memory_order_relaxed)) return;
    std::shared_lock lock(slot().mutex);
    if (!slot().sender) return;
    slot().sender->try_send(BroadcastBlock{std::vector<float>(samples, samples + count), rate});
}

}  // namespace zyv::playback
