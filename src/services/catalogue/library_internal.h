#pragma once
// The worker hand-off shared by the catalogue's source files.

#include <QCoreApplication>
#include <QEvent>

#include <atomic>
#include <mutex>

#include "base/thread.h"
#include "services/catalogue/library.h"

namespace zyv::services {

/// Workers queue closures for the UI thread here and wake it; the catalogue
/// unhooks itself on destruction, after which closures are dropped unrun.
struct Library::Mailbox {
    std::mutex lock;
    Library* target = nullptr;
    base::Sender<std::function<void()>> tx;

    void wake() {
        std::lock_guard guard(lock);
        if (!target) return;
        // Ahead of the events already queued: a finished job (a scan's
        // projection) is not left waiting behind the window's own work.
        QCoreApplication::postEvent(target, new QEvent(Library::mail_event_type()),
                                    Qt::HighEventPriority);
    }
    void post(std::function<void()> fn) {
        tx.send(std::move(fn));
        wake();
    }
};

template <class T>
void Library::run_in_background(std::string name, std::function<T()> work,
                                std::function<void(T)> done) {
    auto box = mailbox_;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto thread = base::spawn_named(
        std::move(name), [box, finished, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<T>(work());
            box->post([done = std::move(done), result]() mutable { done(std::move(*result)); });
            finished->store(true);
        });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

/// Whole seconds since 1970, 0 before it.
std::int64_t now_seconds();

}  // namespace zyv::services
