/*
 * Stores samples in a ring addressed by a running count, which readers hand back to get only what
 * is new.
 */
#include "milkdrop/memory_feed.h"

#include <algorithm>

namespace zyv::milkdrop {

void MemoryFeed::push(std::span<const float> values) {
    std::lock_guard lock(mutex_);
    for (float v : values) ring_[written_++ % kCapacity] = v;
}

std::uint64_t MemoryFeed::generation() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::uint64_t MemoryFeed::recent_into(std::uint64_t since, std::vector<float>& out) const {
    std::lock_guard lock(mutex_);
    std::uint64_t oldest = written_ > kCapacity ? written_ - kCapacity : 0;
    // With 70,000 written and since 0, oldest is 4,464 and 65,536 values come back; a since beyond
    // written_ gives none.
    std::uint64_t from = std::min(std::max(since, oldest), written_);
    out.resize(std::size_t(written_ - from));
    for (std::uint64_t i = from; i < written_; ++i) out[std::size_t(i - from)] = ring_[i % kCapacity];
    return written_;
}

}  // namespace zyv::milkdrop
