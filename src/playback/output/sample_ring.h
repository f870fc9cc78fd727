#pragma once
// Lock-free single-producer single-consumer ring of f32 samples. The counters
// only grow; an index is a counter modulo the capacity. Neither end ever blocks
// or allocates after construction.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace zyv::playback {

namespace detail {
struct RingStorage {
    explicit RingStorage(std::size_t cap) : capacity(cap), data(new float[cap ? cap : 1]()) {}
    const std::size_t capacity;
    std::unique_ptr<float[]> data;
    alignas(64) std::atomic<std::uint64_t> written{0};
    alignas(64) std::atomic<std::uint64_t> read{0};
};
}  // namespace detail

/// Producer end; one thread at a time.
class RingProducer {
public:
    RingProducer() = default;
    explicit RingProducer(std::shared_ptr<detail::RingStorage> s) : s_(std::move(s)) {}
    explicit operator bool() const { return bool(s_); }
    std::size_t capacity() const { return s_ ? s_->capacity : 0; }
    std::size_t readable() const { return s_ ? std::size_t(s_->written.load() - s_->read.load()) : 0; }
    std::size_t free() const { return capacity() - readable(); }
    /// Samples ever pushed: the position the next push starts at.
    std::uint64_t written() const { return s_ ? s_->written.load(std::memory_order_relaxed) : 0; }
    /// Copies at most free() samples; returns how many were taken.
    std::size_t push(const float* src, std::size_t n) {
        if (!s_) return 0;
        std::uint64_t w = s_->written.load(std::memory_order_relaxed);
        std::uint64_t r = s_->read.load(std::memory_order_acquire);
        std::size_t cap = s_->capacity;
        n = std::min<std::size_t>(n, cap - std::size_t(w - r));
        std::size_t at = std::size_t(w % cap);
        std::size_t first = std::min(n, cap - at);
        std::memcpy(s_->data.get() + at, src, first * sizeof(float));
        std::memcpy(s_->data.get(), src + first, (n - first) * sizeof(float));
        s_->written.store(w + n, std::memory_order_release);
        return n;
    }

private:
    std::shared_ptr<detail::RingStorage> s_;
};

/// Consumer end; one thread at a time.
class RingConsumer {
public:
    RingConsumer() = default;
    explicit RingConsumer(std::shared_ptr<detail::RingStorage> s) : s_(std::move(s)) {}
    explicit operator bool() const { return bool(s_); }
    std::size_t capacity() const { return s_ ? s_->capacity : 0; }
    std::size_t readable() const {
        return s_ ? std::size_t(s_->written.load(std::memory_order_acquire) - s_->read.load()) : 0;
    }
    /// Samples ever consumed: the position of the first readable one.
    std::uint64_t read_position() const {
        return s_ ? s_->read.load(std::memory_order_relaxed) : 0;
    }
    /// The readable region in at most two contiguous pieces.
    void peek(const float*& a, std::size_t& na, const float*& b, std::size_t& nb) const {
        std::uint64_t r = s_->read.load(std::memory_order_relaxed);
        std::size_t n = readable();
        std::size_t cap = s_->capacity;
        std::size_t at = std::size_t(r % cap);
        na = std::min(n, cap - at);
        a = s_->data.get() + at;
        nb = n - na;
        b = s_->data.get();
    }
    void advance(std::size_t n) { s_->read.store(s_->read.load(std::memory_order_relaxed) + n, std::memory_order_release); }
    std::size_t pop(float* dst, std::size_t n) {
        const float *a, *b;
        std::size_t na, nb;
        peek(a, na, b, nb);
        n = std::min(n, na + nb);
        std::size_t first = std::min(n, na);
        std::memcpy(dst, a, first * sizeof(float));
        std::memcpy(dst + first, b, (n - first) * sizeof(float));
        advance(n);
        return n;
    }
    void clear() { advance(readable()); }

private:
    std::shared_ptr<detail::RingStorage> s_;
};

inline std::pair<RingProducer, RingConsumer> make_sample_ring(std::size_t capacity) {
    auto s = std::make_shared<detail::RingStorage>(capacity);
    return {RingProducer(s), RingConsumer(s)};
}

}  // namespace zyv::playback
