#include "library/sqlite/wal_checkpoints.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "base/thread.h"

namespace zyv::library::sqlite {

// Shared by the object, its connection's hook and its thread, which may
// outlive the object to finish a checkpoint.
struct CheckpointsAside::State {
    int pages = 1000;  // the connection's own threshold, given back at the end
    std::mutex lock;
    std::condition_variable wake;
    bool due = false;
    bool stop = false;
    int runs = 0;
    std::atomic<bool> finished{false};
};

namespace {

// Threads finishing a checkpoint after their object ended; joined once
// finished, at the latest when the process exits.
struct Finishing {
    std::mutex lock;
    std::vector<std::pair<std::shared_ptr<CheckpointsAside::State>, std::jthread>> threads;

    void prune() {
        std::lock_guard guard(lock);
        std::erase_if(threads, [](auto& t) { return t.first->finished.load(); });
    }
};
Finishing finishing;

int on_commit(void* state, sqlite3*, const char*, int frames) {
    auto* s = static_cast<CheckpointsAside::State*>(state);
    if (frames >= s->pages) {
        {
            std::lock_guard guard(s->lock);
            s->due = true;
        }
        s->wake.notify_one();
    }
    return SQLITE_OK;
}

void run(CheckpointsAside::State& s, Connection checkpointer) {
    std::unique_lock guard(s.lock);
    for (;;) {
        s.wake.wait(guard, [&] { return s.due || s.stop; });
        // A checkpoint asked for is still run after the stop.
        if (!s.due) break;
        s.due = false;
        guard.unlock();
        // Passive: copies what no reader still needs, never waits for locks.
        (void)sqlite3_wal_checkpoint_v2(checkpointer.raw(), "main", SQLITE_CHECKPOINT_PASSIVE,
                                        nullptr, nullptr);
        guard.lock();
        ++s.runs;
    }
    s.finished.store(true);
}

}  // namespace

CheckpointsAside::CheckpointsAside(Connection& conn)
    : conn_(conn), state_(std::make_shared<State>()) {
    finishing.prune();
    const auto name = conn.file_name();
    if (!name) return;
    auto pages = conn.query_int("PRAGMA wal_autocheckpoint");
    if (!pages || *pages <= 0) return;  // nothing to move: the connection does none
    auto second = Connection::open(*name);
    if (!second) return;
    state_->pages = static_cast<int>(*pages);
    // The hook replaces the connection's own checkpointing until the end.
    sqlite3_wal_hook(conn.raw(), &on_commit, state_.get());
    worker_ = base::spawn_named("zyv-checkpoint", [s = state_, c = std::move(*second)]() mutable {
        run(*s, std::move(c));
    });
}

CheckpointsAside::~CheckpointsAside() {
    if (!worker_.joinable()) return;
    sqlite3_wal_autocheckpoint(conn_.raw(), state_->pages);  // the hook is not ours any more
    {
        std::lock_guard guard(state_->lock);
        state_->stop = true;
    }
    state_->wake.notify_one();
    std::lock_guard guard(finishing.lock);
    finishing.threads.emplace_back(state_, std::move(worker_));
}

int CheckpointsAside::checkpoints_run() const {
    std::lock_guard guard(state_->lock);
    return state_->runs;
}

}  // namespace zyv::library::sqlite
