#pragma once
// The plugin host: starts the plugin on its first call, performs the hello
// handshake, serves calls, restarts after crashes with growing delays and
// gives up after five crashes in ten minutes. Any thread may call it; the
// host lock is never held while sleeping, spawning or waiting.

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"
#include "plugins/host/host_types.h"

namespace zyv::plugins {

/// The host speaks this plugin interface version.
inline constexpr std::uint32_t kHostApi = 1;
inline constexpr std::size_t kCrashLimit = 5;
inline constexpr auto kCrashWindow = std::chrono::seconds(600);
inline constexpr std::string_view kRepeatedCrashes = "Stopped after repeated crashes";

struct Hello {
    std::string name;
    std::string version;
    std::uint32_t api = 0;
    ZYV_RECORD(Hello)
};

enum class HostStatusKind { Idle, Running, Stopped };
struct HostStatus {
    HostStatusKind kind = HostStatusKind::Idle;
    std::string message;  // the stop message when Stopped
};

/// A host in phase Idle; starts nothing.
std::shared_ptr<PluginHost> host_new(HostConfig config);
/// The running process, starting it when needed; or the failure text.
base::Result<std::shared_ptr<PluginProcess>> host_start(const std::shared_ptr<PluginHost>& host);
base::Result<> host_ensure_started(const std::shared_ptr<PluginHost>& host);
/// One request and its answer within `timeout`.
Answer plugin_call(const std::shared_ptr<PluginHost>& host, std::string_view method, const core::Json& params,
                   Duration timeout);
/// Sends the plugin one more request on the same process, not waiting for its answer.
using SendOnLate = std::function<void(std::string_view method, const core::Json& params)>;
/// plugin_call; an answer that comes after the time-out goes to `on_late`, on
/// the process's reader thread, for what the plugin started to be undone.
Answer plugin_call_or_late(const std::shared_ptr<PluginHost>& host, std::string_view method,
                           const core::Json& params, Duration timeout,
                           std::function<void(Answer, const SendOnLate&)> on_late);
HostStatus host_state(PluginHost& host);
/// Stops at once: waiting calls get "the plugin stopped", the group is killed.
void host_stop(PluginHost& host, const std::string& message);
/// Asks the plugin to shut down (within shutdown_timeout), then stops it
/// with a 200 ms grace.
void host_shutdown(PluginHost& host, const std::string& message);

/// Under the host lock: counts a crash and moves the phase to Idle or, at
/// the fifth crash within the window, to Stopped. True when it stopped the
/// host: the caller then runs `on_crash_stop` once the lock is let go.
[[nodiscard]] bool record_crash(PluginHost& host);
/// Runs the host's `on_crash_stop`, if any; never under the host lock.
void tell_crash_stop(const PluginHost& host);

/// The params of hello as the host sends them.
core::Json hello_params(const HostConfig& config);

}  // namespace zyv::plugins
