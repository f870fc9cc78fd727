#pragma once
// The two storage kinds of the live settings.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

#include "core/store/settings_store.h"

namespace zyv::core {

/// A flag or small enumeration: one relaxed load or store (no ordering with
/// other memory is needed).
template <class T>
class LiveAtomic {
public:
    constexpr explicit LiveAtomic(T initial) : value_(initial) {}
    T get() const { return value_.load(std::memory_order_relaxed); }
    void set(T v) { value_.store(v, std::memory_order_relaxed); }
    T exchange(T v) { return value_.exchange(v, std::memory_order_relaxed); }

private:
    std::atomic<T> value_;
};

/// A text, record or list behind a reader-writer lock; readers get copies so
/// nobody holds the lock while drawing.
template <class T>
class LiveShared {
public:
    LiveShared() = default;
    explicit LiveShared(T initial) : value_(std::move(initial)) {}
    T get() const {
        std::shared_lock lock(mutex_);
        return value_;
    }
    template <class F>
    auto read(F&& f) const {
        std::shared_lock lock(mutex_);
        return f(value_);
    }
    void set(T v) {
        std::unique_lock lock(mutex_);
        value_ = std::move(v);
    }
    /// Runs `f` on the value under the write side; returns what `f` returns.
    template <class F>
    auto write(F&& f) {
        std::unique_lock lock(mutex_);
        return f(value_);
    }

private:
    mutable std::shared_mutex mutex_;
    T value_{};
};

/// A LiveShared seeded on first access from one field of a fresh load;
/// concurrent first accesses wait for the one seed.
template <class T>
class LiveSeeded {
public:
    explicit LiveSeeded(std::function<T(const Settings&)> seed) : seed_(std::move(seed)) {}
    LiveShared<T>& value() {
        std::call_once(once_, [this] { shared_.set(seed_(load_settings())); });
        return shared_;
    }

private:
    std::function<T(const Settings&)> seed_;
    std::once_flag once_;
    LiveShared<T> shared_;
};

}  // namespace zyv::core
