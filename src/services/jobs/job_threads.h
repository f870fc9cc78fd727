#pragma once
// The threads of passes and background jobs. Each is named and owned here, so
// that shutdown can ask every one to stop and join them all before the
// services they report to are destroyed.

#include <chrono>
#include <cstddef>
#include <functional>  // std::move_only_function
#include <stop_token>
#include <string>

namespace zyv::services {

/// Starts `work` on a thread named `name`. The stop token is raised by
/// `stop_and_join_jobs`; work that runs long hooks its own stop flag to it.
/// Threads that have ended are joined by later calls. Any thread.
void spawn_job(std::string name, std::move_only_function<void(std::stop_token)> work);

/// As `spawn_job`, for work a peer may hold for good (a session bus that
/// never answers): `stop_and_join_jobs` waits for it only until `patience`
/// has passed since it raised the stop, then leaves it to end on its own.
/// Work that ends in time is joined, so it does not run on while the process
/// tears down what it uses.
void spawn_bounded_job(std::string name, std::chrono::milliseconds patience,
                       std::move_only_function<void(std::stop_token)> work);

/// Raises every job's stop token, then joins every job thread, including
/// those that jobs start meanwhile. Called once the event loop has ended; a
/// job must not wait for the UI thread.
void stop_and_join_jobs();

/// Job threads not joined yet (ended ones included until they are reaped).
std::size_t job_thread_count();

}  // namespace zyv::services
