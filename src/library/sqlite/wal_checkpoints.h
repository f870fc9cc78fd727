#pragma once
// Write-ahead-log checkpoints of a long run of commits moved off the
// committing thread.
//
// By default the commit that leaves the log at 1,000 pages copies them into
// the database and waits for the disk twice before it returns, so a writer
// that commits batch after batch stops every few batches for as long as the
// disk takes. While a `CheckpointsAside` lives, those commits only wake a
// thread of its own, which checkpoints (passively: it never waits for readers
// or the writer) on a second connection; the writer goes straight on.

#include <memory>
#include <thread>

#include "library/sqlite/connection.h"

namespace zyv::library::sqlite {

class CheckpointsAside {
public:
    /// Takes over the checkpoints of `conn`, a connection to a file in WAL
    /// mode that must outlive this. Leaves them where they are when a second
    /// connection cannot be opened.
    explicit CheckpointsAside(Connection& conn);
    /// Gives `conn` its own checkpoints back at once. A checkpoint in
    /// progress or asked for is finished by the thread in the background (so
    /// the log is not left to some other connection's next commit), and the
    /// thread is joined by a later CheckpointsAside or at the process's exit.
    ~CheckpointsAside();
    CheckpointsAside(const CheckpointsAside&) = delete;
    CheckpointsAside& operator=(const CheckpointsAside&) = delete;

    /// Whether a thread checkpoints for the connection.
    bool active() const noexcept { return worker_.joinable(); }
    /// Passive checkpoints the thread has run so far.
    int checkpoints_run() const;

    struct State;

private:
    Connection& conn_;
    std::shared_ptr<State> state_;
    std::jthread worker_;
};

}  // namespace zyv::library::sqlite
