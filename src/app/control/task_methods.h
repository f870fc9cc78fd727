#pragma once
// "tasks.status", "tasks.start" and "tasks.stop": the five whole-library
// passes a client may start and stop, and the running plugin action jobs.
// UI thread, like every method of the command handler.

#include <cstdint>
#include <optional>

#include "app/control/app_services.h"
#include "base/result.h"
#include "ipc/json.h"
#include "ipc/rpc_error.h"
#include "services/passes/pass_status.h"
#include "services/plugins/action_jobs.h"

namespace zyv::control {

/// The live progress of a running pass: done, total, failed, current,
/// stopping, eta_secs (seconds as a number, or null while unknown).
ipc::Json pass_progress(const services::passes::PassReading& reading);
ipc::Json pass_progress(const services::passes::PassStatus& status);

/// One pass entry: the progress keys (when running) first, then running,
/// enabled, missing, then `own` key by key, a key already present keeping its
/// place and taking the new value.
ipc::Json pass_entry(bool enabled, std::uint64_t missing, const ipc::Json& own,
                     const std::optional<ipc::Json>& progress);

/// {"job", "plugin", "action", "done", "total", "text", "stopping"}.
ipc::Json plugin_job_entry(const services::plugins::ActionJob& job);

/// The answer of "tasks.status", recomputed from the settings files, the
/// catalogue, the pass slots and the plugin job list on every call.
ipc::Json tasks_status_report(const AppServices& services);

/// The "pass" member: one of the five names, byte for byte.
base::Expected<services::passes::PassKind, ipc::RpcError> parse_pass_name(const ipc::Json& params);

/// "tasks.start": refuses a running pass and a switched-off analysis, counts
/// the workload, starts the pass and answers with the workload and estimate.
ipc::IpcAnswer start_task_command(const AppServices& services, const ipc::Json& params);

/// "tasks.stop": a plugin job by {"job"}, else a pass by {"pass"}.
ipc::IpcAnswer stop_task_command(const ipc::Json& params);

}  // namespace zyv::control
