#pragma once
// SIGTERM, SIGINT and SIGHUP end the event loop as a quit from the program
// would, so the quit handlers run and the state files are written.

namespace zyv::startup {

/// Call once, on the UI thread, after the application object exists. A
/// second call does nothing.
void quit_on_termination_signals();

/// A write to a pipe or socket whose reader is gone (standard error piped to
/// a pager that quit, a peer that hung up) fails with EPIPE instead of ending
/// the program. Call first in main, before any thread starts. A handler, not
/// SIG_IGN: the programs zyv starts get the default back at exec.
void fail_writes_to_closed_pipes();

}  // namespace zyv::startup
