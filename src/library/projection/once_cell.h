#pragma once
// A value computed at most once, on first use, by whichever thread asks first;
// threads asking meanwhile wait and read the same value. Reset and move only
// under exclusive access (the projection's patch).

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace zyv::library {

template <class T>
class OnceCell {
public:
    OnceCell() = default;
    OnceCell(OnceCell&& other) noexcept
        : value_(std::move(other.value_)), ready_(value_.get()) {
        other.ready_.store(nullptr, std::memory_order_relaxed);
    }
    OnceCell& operator=(OnceCell&& other) noexcept {
        value_ = std::move(other.value_);
        ready_.store(value_.get(), std::memory_order_release);
        other.ready_.store(nullptr, std::memory_order_relaxed);
        return *this;
    }

    /// The value, made by `make()` when this is the first request.
    template <class F>
    const T& get(F&& make) const {
        if (const T* p = ready_.load(std::memory_order_acquire)) return *p;
        std::lock_guard lock(mutex_);
        if (!value_) {
            value_ = std::make_unique<T>(std::forward<F>(make)());
            ready_.store(value_.get(), std::memory_order_release);
        }
        return *value_;
    }

    bool has_value() const noexcept { return ready_.load(std::memory_order_acquire) != nullptr; }

    /// Back to "not computed". Exclusive access only.
    void reset() noexcept {
        ready_.store(nullptr, std::memory_order_relaxed);
        value_.reset();
    }

private:
    mutable std::mutex mutex_;
    mutable std::unique_ptr<T> value_;
    mutable std::atomic<const T*> ready_{nullptr};
};

}  // namespace zyv::library
