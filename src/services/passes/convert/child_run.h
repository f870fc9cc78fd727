#pragma once
// One external program run to its end: an argument vector (never a shell),
// standard input on /dev/null, standard error (and optionally standard output)
// read to its end by a thread of its own so a chatty child never blocks, and
// a stop check every 100 ms that kills the child.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::services::passes {

struct ChildRun {
    bool stopped = false;  // killed on request, or its state could not be read
    int exit_status = -1;  // the exit code when it exited; -1 otherwise
    std::string out;       // standard output when captured, else empty
    std::string err;       // standard error as read
    bool succeeded() const { return !stopped && exit_status == 0; }
};

/// The length of the well-formed character that starts at `i`, else 0.
std::size_t utf8_sequence_at(std::string_view s, std::size_t i);
bool valid_utf8(std::string_view s);

/// Starts `argv[0]` (a bare name is looked up along PATH) and waits for it.
/// Fails only when it cannot be started, with the system's text.
base::Result<ChildRun> run_child(const std::vector<std::string>& argv,
                                 const std::function<bool()>& stop, bool capture_out = false);

}  // namespace zyv::services::passes
