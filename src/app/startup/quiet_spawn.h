#pragma once
// Starting a helper program the user never sees: in a process group of its
// own (a terminal's Ctrl+C or a group signal to this program passes it by),
// with /dev/null as its standard input, output and error.

#include <sys/types.h>

#include <string>
#include <vector>

#include "base/result.h"

namespace zyv::startup {

/// Starts `argv[0]` (looked up on PATH when it holds no slash) with `argv`;
/// the child's pid, or why it could not start.
base::Result<pid_t> spawn_quiet(std::vector<std::string> argv);

}  // namespace zyv::startup
