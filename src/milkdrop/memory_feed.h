#pragma once
// A feed of one's own: the newest 65,536 interleaved values pushed into it and
// a counter of all ever pushed. The host program holds the owner's audio in
// one; each thumbnail worker pushes its test sound into one. Any thread.

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "milkdrop/renderer.h"

namespace zyv::milkdrop {

class MemoryFeed final : public PcmSource {
public:
    static constexpr std::size_t kCapacity = 65536;
    MemoryFeed() : ring_(kCapacity) {}
    void push(std::span<const float> values);
    std::uint64_t generation() const override;
    std::uint64_t recent_into(std::uint64_t since, std::vector<float>& out) const override;

private:
    mutable std::mutex mutex_;
    std::vector<float> ring_;
    std::uint64_t written_ = 0;
};

}  // namespace zyv::milkdrop
