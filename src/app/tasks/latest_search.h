#pragma once
// The look-up a matcher window runs as its fields are typed into: a pause
// after the last key, then one search off the UI thread whose answer is taken
// only while no newer search began and the window is still there.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <utility>

#include "app/tasks/off_thread.h"

namespace zyv::tasks {

class LatestSearch {
public:
    /// `owner` holds this search as a member; `start` runs the search itself.
    LatestSearch(QObject* owner, int pause_ms, std::function<void()> start)
        : owner_(owner), start_(std::move(start)) {
        pause_.setSingleShot(true);
        pause_.setInterval(pause_ms);
        QObject::connect(&pause_, &QTimer::timeout, owner, [this] { start_(); });
    }
    LatestSearch(const LatestSearch&) = delete;
    LatestSearch& operator=(const LatestSearch&) = delete;

    /// Drops whatever search was waiting or running.
    void drop() {
        ++generation_;
        pause_.stop();
    }

    /// Drops the search before, then searches after the pause, or now.
    void restart(bool pause) {
        drop();
        if (pause)
            pause_.start();
        else
            start_();
    }

    /// Runs `work` off the UI thread; `then` takes its result unless a newer
    /// search began or the owner is gone meanwhile.
    template <class T>
    void run(std::function<T()> work, std::function<void(T)> then) {
        const std::uint64_t generation = generation_;
        off_thread<T>(std::move(work),
                      [owner = owner_, self = this, generation, then = std::move(then)](T result) {
                          if (owner && self->generation_ == generation) then(std::move(result));
                      });
    }

private:
    QPointer<QObject> owner_;
    std::function<void()> start_;
    QTimer pause_;
    std::uint64_t generation_ = 0;
};

}  // namespace zyv::tasks
