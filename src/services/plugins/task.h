#pragma once
// How the plugin service hands work back to the UI thread. A Task holds a
// value that one thread resolves once; the continuation given with `then`
// runs on the UI thread with it. Blocking work (plugin calls, library.db)
// runs on the service's own thread pool, never on the UI thread.

#include <QThreadPool>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zyv::services::plugins {

/// The error text of a step whose application is gone.
inline constexpr std::string_view kAppGone = "app was released";

/// Runs `f` on the UI thread (queued); false when there is no application.
bool post_to_ui(std::function<void()> f);
/// Whether the calling thread is the application's thread.
bool on_ui_thread();
/// The pool the service's blocking work runs on. Plugin calls wait for
/// seconds, so it is not the framework's shared pool.
QThreadPool& plugin_pool();

template <class T>
class Task {
public:
    using Value = T;

    Task() : state_(std::make_shared<State>()) {}
    static Task ready(T value) {
        Task t;
        t.resolve(std::move(value));
        return t;
    }

    /// Any thread; only the first call counts. A waiting continuation is
    /// posted to the UI thread.
    void resolve(T value) const {
        std::function<void(T)> run;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->resolved) return;
            state_->resolved = true;
            if (state_->then) {
                run = std::move(state_->then);
            } else {
                state_->value.emplace(std::move(value));
                return;
            }
        }
        auto shared = std::make_shared<T>(std::move(value));
        post_to_ui([run = std::move(run), shared]() mutable { run(std::move(*shared)); });
    }

    /// UI thread. `f` runs there with the value, at once when the value is
    /// already in. One continuation per task.
    void then(std::function<void(T)> f) const {
        std::optional<T> now;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->value) {
                now = std::move(state_->value);
                state_->value.reset();
            } else {
                state_->then = std::move(f);
                return;
            }
        }
        f(std::move(*now));
    }

    /// The value when it is in and no continuation took it.
    std::optional<T> peek() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }
    bool is_resolved() const {
        std::lock_guard lock(state_->mutex);
        return state_->resolved;
    }

private:
    struct State {
        std::mutex mutex;
        bool resolved = false;
        std::optional<T> value;
        std::function<void(T)> then;
    };
    std::shared_ptr<State> state_;
};

/// Runs `work()` on the plugin pool; the task resolves with its result.
template <class F>
auto in_background(F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    Task<R> task;
    auto shared = std::make_shared<F>(std::move(work));
    plugin_pool().start([task, shared] { task.resolve((*shared)()); });
    return task;
}

/// A task that resolves with `f(value)` of another one, `f` running on the
/// UI thread; `f` returns the next task to follow.
template <class T, class F>
auto chain(const Task<T>& first, F f) -> std::invoke_result_t<F&, T> {
    using Next = std::invoke_result_t<F&, T>;
    Next out;
    first.then([out, f = std::move(f)](T value) mutable {
        Next inner = f(std::move(value));
        inner.then([out](typename Next::Value v) { out.resolve(std::move(v)); });
    });
    return out;
}

}  // namespace zyv::services::plugins
