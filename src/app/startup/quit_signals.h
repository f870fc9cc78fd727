#pragma once
// SIGTERM, SIGINT and SIGHUP end the event loop as a quit from the program
// would, so the quit handlers run and the state files are written.

namespace zyv::startup {

/// Call once, on the UI thread, after the application object exists. A
/// second call does nothing.
void quit_on_termination_signals();

}  // namespace zyv::startup
