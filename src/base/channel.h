#pragma once
// Multi-producer, multi-consumer channels between threads.
//
// make_channel<T>() gives an unbounded channel, make_channel<T>(n) one that holds
// at most n items (send blocks while full). The channel is disconnected when
// every Sender is gone (receivers drain what is left, then see Closed) or when
// every Receiver is gone (sends fail), or when either side calls close().

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace zyv::base {

enum class RecvStatus { Ok, Timeout, Closed };

namespace detail {

template <class T>
struct ChannelState {
    std::mutex mutex;
    std::condition_variable readable;
    std::condition_variable writable;
    std::deque<T> items;
    std::size_t capacity = 0;  // 0: unbounded
    std::size_t senders = 0;
    std::size_t receivers = 0;
    bool closed = false;

    bool disconnected() const { return closed || senders == 0; }
    bool full() const { return capacity != 0 && items.size() >= capacity; }

    // One more holder of a half (`count` is senders or receivers).
    void join(std::size_t& count) {
        std::lock_guard lock(mutex);
        ++count;
    }
    // One holder less; when the last of a half goes, whoever waits on the
    // other half (`waiters`) is woken to see the disconnection. What the last
    // receiver leaves queued can never be received, so it goes with it: an
    // item that holds a sender of its own channel would otherwise keep itself,
    // and whatever threads it owns, alive for good.
    void leave(std::size_t& count, std::condition_variable& waiters) {
        bool last;
        std::deque<T> unreachable;
        {
            std::lock_guard lock(mutex);
            last = --count == 0;
            if (last && &count == &receivers) unreachable.swap(items);
        }
        if (last) waiters.notify_all();
        // Destroyed outside the lock: an item's destructor may use the channel.
    }
};

// What both halves share: while it holds the state it counts as one sender
// (or receiver), copies count again, and either may close the channel.
template <class T, bool Sending>
class ChannelEnd {
public:
    ChannelEnd() = default;
    ChannelEnd(const ChannelEnd& o) : state_(o.state_) { attach(); }
    ChannelEnd(ChannelEnd&& o) noexcept : state_(std::move(o.state_)) {}
    ChannelEnd& operator=(ChannelEnd o) noexcept {
        std::swap(state_, o.state_);
        return *this;
    }
    ~ChannelEnd() { detach(); }

    /// Closes the channel for everyone: queued items may still be received.
    void close() {
        if (!state_) return;
        {
            std::lock_guard lock(state_->mutex);
            state_->closed = true;
        }
        state_->readable.notify_all();
        state_->writable.notify_all();
    }

protected:
    explicit ChannelEnd(std::shared_ptr<ChannelState<T>> s) : state_(std::move(s)) { attach(); }

    std::shared_ptr<ChannelState<T>> state_;

private:
    void attach() {
        if (state_) state_->join(Sending ? state_->senders : state_->receivers);
    }
    // The last sender gone wakes the receivers, the last receiver the senders.
    void detach() {
        if (!state_) return;
        if (Sending)
            state_->leave(state_->senders, state_->readable);
        else
            state_->leave(state_->receivers, state_->writable);
        state_.reset();
    }
};

}  // namespace detail

template <class T>
class Receiver;

/// Sending half; copy it to add producers. Any thread.
template <class T>
class Sender : public detail::ChannelEnd<T, true> {
    using End = detail::ChannelEnd<T, true>;
    using End::state_;

public:
    Sender() = default;

    /// Queues `item`, blocking while a bounded channel is full. False (and the
    /// item dropped) when the channel is closed or has no receivers.
    bool send(T item) {
        if (!state_) return false;
        std::unique_lock lock(state_->mutex);
        state_->writable.wait(lock, [&] {
            return !state_->full() || state_->closed || state_->receivers == 0;
        });
        if (state_->closed || state_->receivers == 0) return false;
        state_->items.push_back(std::move(item));
        lock.unlock();
        state_->readable.notify_one();
        return true;
    }

    /// Queues `item` only if there is room now; never blocks.
    bool try_send(T item) {
        if (!state_) return false;
        std::unique_lock lock(state_->mutex);
        if (state_->closed || state_->receivers == 0 || state_->full()) return false;
        state_->items.push_back(std::move(item));
        lock.unlock();
        state_->readable.notify_one();
        return true;
    }

    bool is_connected() const {
        if (!state_) return false;
        std::lock_guard lock(state_->mutex);
        return !state_->closed && state_->receivers != 0;
    }

private:
    template <class U>
    friend std::pair<Sender<U>, Receiver<U>> make_channel(std::size_t);
    explicit Sender(std::shared_ptr<detail::ChannelState<T>> s) : End(std::move(s)) {}
};

/// Receiving half; copy it to add consumers. Any thread.
template <class T>
class Receiver : public detail::ChannelEnd<T, false> {
    using End = detail::ChannelEnd<T, false>;
    using End::state_;

public:
    Receiver() = default;

    /// Waits for the next item; nullopt once the channel is disconnected and drained.
    std::optional<T> recv() {
        if (!state_) return std::nullopt;
        std::unique_lock lock(state_->mutex);
        state_->readable.wait(lock, [&] { return !state_->items.empty() || state_->disconnected(); });
        return pop(lock);
    }

    /// Waits at most `timeout`. Status Closed only when disconnected and drained.
    template <class Rep, class Period>
    std::pair<RecvStatus, std::optional<T>> recv_for(std::chrono::duration<Rep, Period> timeout) {
        if (!state_) return {RecvStatus::Closed, std::nullopt};
        std::unique_lock lock(state_->mutex);
        bool ready = state_->readable.wait_for(
            lock, timeout, [&] { return !state_->items.empty() || state_->disconnected(); });
        if (!ready) return {RecvStatus::Timeout, std::nullopt};
        auto item = pop(lock);
        return {item ? RecvStatus::Ok : RecvStatus::Closed, std::move(item)};
    }

    /// Never blocks: an item, or why there is none.
    std::pair<RecvStatus, std::optional<T>> try_recv() {
        if (!state_) return {RecvStatus::Closed, std::nullopt};
        std::unique_lock lock(state_->mutex);
        if (state_->items.empty())
            return {state_->disconnected() ? RecvStatus::Closed : RecvStatus::Timeout, std::nullopt};
        return {RecvStatus::Ok, pop(lock)};
    }

    std::size_t pending() const {
        if (!state_) return 0;
        std::lock_guard lock(state_->mutex);
        return state_->items.size();
    }

private:
    template <class U>
    friend std::pair<Sender<U>, Receiver<U>> make_channel(std::size_t);
    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> s) : End(std::move(s)) {}

    std::optional<T> pop(std::unique_lock<std::mutex>& lock) {
        if (state_->items.empty()) return std::nullopt;
        std::optional<T> item(std::move(state_->items.front()));
        state_->items.pop_front();
        lock.unlock();
        state_->writable.notify_one();
        return item;
    }
};

/// A new channel; `capacity` 0 means unbounded.
template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel(std::size_t capacity = 0) {
    auto state = std::make_shared<detail::ChannelState<T>>();
    state->capacity = capacity;
    return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace zyv::base
