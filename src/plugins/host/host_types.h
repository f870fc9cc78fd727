#pragma once
// The shared state of a plugin host and of its running process. The
// operations live in host.h (starting, stopping, calls) and transport.h
// (requests, answers, the pipe threads).

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>

#include "base/channel.h"
#include "base/result.h"
#include "core/json/json.h"
#include "plugins/manifest/manifest.h"
#include "plugins/process/child.h"
#include "plugins/process/pipe_threads.h"

namespace zyv::plugins {

using Duration = std::chrono::steady_clock::duration;
using Instant = std::chrono::steady_clock::time_point;

/// The monotonic time of the crash window and the restart delays; tests
/// replace it so the ten-minute window needs no waiting.
class HostClock {
public:
    virtual ~HostClock() = default;
    virtual Instant now() = 0;
    virtual void sleep_for(Duration d) = 0;
};

/// The steady clock and a real sleep.
std::shared_ptr<HostClock> steady_host_clock();

struct HostConfig {
    std::filesystem::path folder;
    Manifest manifest;
    std::filesystem::path data_dir;
    std::string locale;
    core::Json config;
    std::array<Duration, 4> restart_delays{std::chrono::seconds(0), std::chrono::seconds(1), std::chrono::seconds(2),
                                           std::chrono::seconds(4)};
    Duration hello_timeout = std::chrono::seconds(30);
    Duration call_timeout = std::chrono::seconds(15);
    Duration long_call_timeout = std::chrono::seconds(60);
    Duration open_timeout = std::chrono::seconds(20);
    Duration read_timeout = std::chrono::seconds(10);
    Duration cover_timeout = std::chrono::seconds(10);
    Duration shutdown_timeout = std::chrono::seconds(2);
    std::shared_ptr<HostClock> clock = steady_host_clock();
    /// Asked right before every spawn (the first and each restart); a failure
    /// refuses the start with its text, which counts as no crash.
    std::function<base::Result<>()> spawn_check;
    /// Called once when repeated crashes stop the host, off the host lock, on
    /// whichever thread saw the last crash: whoever shows the plugin's state
    /// learns of the stop without asking. It must not drop the host.
    std::function<void()> on_crash_stop;
};

/// What travels to a waiting call: the result value or an error text.
using Answer = base::Result<core::Json>;

struct PluginHost;

/// How the pipe threads of a process reach its host without owning it: the
/// host clears `host` under `mutex` as it goes, so a reader never keeps a
/// host alive and never sees one that is gone.
struct HostLink {
    std::mutex mutex;
    PluginHost* host = nullptr;
};

/// One running plugin process. Shared by the host (while Running) and by
/// callers that are sending or reading a stream. Its pipe threads belong to
/// it and hold no handle of it, so the last handle is never dropped on one
/// of them: dropping it kills the process group, reaps the child and joins
/// the threads.
struct PluginProcess {
    std::string plugin_id;
    std::shared_ptr<HostLink> host_link;
    base::Sender<std::string> frames;
    std::mutex pending_mutex;
    std::map<std::uint64_t, base::Sender<Answer>> pending;
    /// Calls whose caller gave up, with what to do should the answer still
    /// come (behind `pending_mutex`; run on the reader thread).
    std::map<std::uint64_t, std::function<void(Answer)>> late;
    /// Waiting calls whose result may not give a member twice.
    std::set<std::uint64_t> refuse_repeats;
    std::mutex child_mutex;
    ChildHandle child;
    std::atomic<bool> dead{false};
    std::unique_ptr<PipeThreads> threads;

    ~PluginProcess();
};

struct PhaseIdle {};
struct PhaseStarting {};
struct PhaseRunning {
    std::shared_ptr<PluginProcess> process;
};
struct PhaseStopped {
    std::string message;
};
using HostPhase = std::variant<PhaseIdle, PhaseStarting, PhaseRunning, PhaseStopped>;

/// One loaded plugin's host. Owns at most one process at a time.
struct PluginHost : std::enable_shared_from_this<PluginHost> {
    explicit PluginHost(HostConfig c) : config(std::move(c)), link(std::make_shared<HostLink>()) { link->host = this; }
    /// A host dropped while its plugin runs takes the process with it.
    ~PluginHost();

    const HostConfig config;
    const std::shared_ptr<HostLink> link;
    std::mutex mutex;  // guards recent_crashes, phase and ended
    std::deque<Instant> recent_crashes;
    HostPhase phase = PhaseIdle{};
    /// The process whose output ended while Running, kept off its own reader
    /// thread until the next start, a stop or the host's end drops it there.
    std::shared_ptr<PluginProcess> ended;
    std::condition_variable phase_changed;
    std::atomic<std::uint64_t> next_request_id{1};

    const std::string& id() const { return config.manifest.id; }
};

}  // namespace zyv::plugins
