#include "library/sqlite/wal_checkpoints.h"

#include <sqlite3.h>

#include "base/thread.h"

namespace zyv::library::sqlite {

CheckpointsAside::CheckpointsAside(Connection& conn) : conn_(conn) {
    const auto name = conn.file_name();
    if (!name) return;
    auto pages = conn.query_int("PRAGMA wal_autocheckpoint");
    if (!pages || *pages <= 0) return;  // nothing to move: the connection does none
    auto second = Connection::open(*name);
    if (!second) return;
    pages_ = static_cast<int>(*pages);
    // The hook replaces the connection's own checkpointing until the end.
    sqlite3_wal_hook(conn.raw(), &CheckpointsAside::on_commit, this);
    worker_ = base::spawn_named("zyv-checkpoint",
                                [this, c = std::move(*second)]() mutable { run(std::move(c)); });
}

CheckpointsAside::~CheckpointsAside() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
    sqlite3_wal_autocheckpoint(conn_.raw(), pages_);
}

int CheckpointsAside::checkpoints_run() const {
    std::lock_guard guard(lock_);
    return runs_;
}

int CheckpointsAside::on_commit(void* self, sqlite3*, const char*, int frames) {
    auto* me = static_cast<CheckpointsAside*>(self);
    if (frames >= me->pages_) {
        {
            std::lock_guard guard(me->lock_);
            me->due_ = true;
        }
        me->wake_.notify_one();
    }
    return SQLITE_OK;
}

void CheckpointsAside::run(Connection checkpointer) {
    std::unique_lock guard(lock_);
    for (;;) {
        wake_.wait(guard, [&] { return due_ || stop_; });
        // A checkpoint asked for is still run at the end, so the log is not
        // left to the next commit of some other connection.
        if (!due_) return;
        due_ = false;
        guard.unlock();
        // Passive: copies what no reader still needs, never waits for locks.
        (void)sqlite3_wal_checkpoint_v2(checkpointer.raw(), "main", SQLITE_CHECKPOINT_PASSIVE,
                                        nullptr, nullptr);
        guard.lock();
        ++runs_;
    }
}

}  // namespace zyv::library::sqlite
