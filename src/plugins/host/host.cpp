/*
 * Runs one plugin process per host and sends calls to it, starting it on demand. host_start moves
 * the phase from idle through starting to running, and callers that arrive during a start wait for
 * its outcome. Failed starts count as crashes, which delay the next start and finally stop the
 * host. Slow work such as launching, sleeping, joining threads and calling back is done with the
 * host's lock released, so the phase has to be checked again afterwards. host_stop and
 * host_shutdown set the stopped phase first and then end the process.
 */
#include "plugins/host/host.h"

#include <thread>

#include <fmt/format.h>

#include "base/log.h"
#include "plugins/host/transport.h"
#include "plugins/loader/entry.h"
#include "plugins/process/spawn.h"
#include "plugins/wire/strict_record.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {

namespace {

constexpr std::string_view kTarget = "zyv_plugins::host";
// How long a process is given to end by itself where it is not stopped at once.
constexpr auto kGrace = std::chrono::milliseconds(200);

class SteadyClock final : public HostClock {
public:
    Instant now() override { return std::chrono::steady_clock::now(); }
    void sleep_for(Duration d) override { std::this_thread::sleep_for(d); }
};

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Crashes are stored oldest first, so dropping from the front is enough. One exactly kCrashWindow
// old is already dropped.
void drop_old_crashes(PluginHost& host, Instant now) {
    while (!host.recent_crashes.empty() && now - host.recent_crashes.front() >= kCrashWindow)
        host.recent_crashes.pop_front();
}

// Makes the data directory, sends the first request and checks the answer. After any failure the
// process is stopped, so the caller has nothing left to end.
base::Result<> run_hello(PluginHost& host, const std::shared_ptr<PluginProcess>& process, double spawn_ms) {
    const HostConfig& config = host.config;
    auto fail = [&](std::string text) -> base::Result<> {
        stop_process(*process, kGrace);
        return base::fail(fmt::format("hello: {}", text));
    };
    core::Json params = hello_params(config);
    auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(config.data_dir, ec);
    if (ec) return fail(fmt::format("could not create {}: {}", config.data_dir.string(), ec.message()));
    auto call =
        send_request(host, process, "hello", params, config.hello_timeout, Repeats::Refused);
    if (!call) return fail(call.error().message);
    Answer answer = await_answer(std::move(*call));
    if (!answer) return fail(answer.error().message);
    auto hello = read_strict_record<Hello>(core::JsonIn(*answer, core::Dialect::Wire));
    if (!hello) return fail(fmt::format("malformed result: {}", hello.error().message));
    if (hello->name.size() > 4096) return fail("name is longer than 4096 bytes");
    if (hello->version.size() > 4096) return fail("version is longer than 4096 bytes");
    // The versions must match exactly; neither an older nor a newer plugin is accepted.
    if (hello->api != kHostApi) return fail(fmt::format("the plugin speaks api {}", hello->api));
    base::log_info(kTarget, "plugin {}: {} {} up, spawned in {:.1f} ms, hello answered in {:.1f} ms", host.id(),
                   hello->name, hello->version, spawn_ms, ms_since(started));
    return {};
}

// Steps 6 to 9 of a start: resolve, spawn, wire up, hello. The process is
// returned only when all of them succeed.
base::Result<std::shared_ptr<PluginProcess>> launch(const std::shared_ptr<PluginHost>& host) {
    const HostConfig& config = host->config;
    auto command = resolve_entry(config.folder, config.manifest);
    if (!command) return base::fail(command.error());
    auto spawn_started = std::chrono::steady_clock::now();
    auto spawned = spawn_plugin_process(host->id(), *command, config.folder);
    if (!spawned) return base::fail(spawned.error());
    double spawn_ms = ms_since(spawn_started);

    // Outgoing frames go in at tx, kept by the process, and the writer thread takes them from rx
    // to the child's stdin.
    auto [tx, rx] = base::make_channel<std::string>();
    auto process = std::make_shared<PluginProcess>();
    process->plugin_id = host->id();
    // The shared link, not the host itself, lets the reader find out that the host is gone.
    process->host_link = host->link;
    process->frames = std::move(tx);
    process->child = spawned->child;
    process->threads = std::move(spawned->threads);
    auto writer = start_writer(*process, std::move(rx), std::move(spawned->stdin_fd));
    if (!writer) return base::fail(writer.error());
    auto reader = start_reader(*process, std::move(spawned->stdout_fd));
    if (!reader) return base::fail(reader.error());
    auto hello = run_hello(*host, process, spawn_ms);
    if (!hello) return base::fail(hello.error());
    return process;
}

}  // namespace

std::shared_ptr<HostClock> steady_host_clock() {
    // One clock for the whole program; a function static is initialised once even when threads
    // race for it.
    static const std::shared_ptr<HostClock> clock = std::make_shared<SteadyClock>();
    return clock;
}

// All three fields are required, so a hello that lacks one fails in run_hello as a malformed
// result.
const core::Fields<Hello>& Hello::fields() {
    static const core::Fields<Hello> f = {core::field("name", &Hello::name, {.required = true}),
                                          core::field("version", &Hello::version, {.required = true}),
                                          core::field("api", &Hello::api, {.required = true})};
    return f;
}

PluginHost::~PluginHost() {
    // A reader of this host's processes that is at its end now finds no
    // host; one that is using the host is waited for here.
    {
        std::lock_guard lock(link->mutex);
        link->host = nullptr;
    }
    // Runs after the link's lock is released, so a reader that asks for it while the process is
    // being stopped does not block.
    if (auto* running = std::get_if<PhaseRunning>(&phase); running != nullptr && running->process)
        stop_process(*running->process, Duration::zero());
}

core::Json hello_params(const HostConfig& config) {
    core::Json p = core::Json::object();
    p["api"] = config.manifest.api;
    p["config"] = config.config;
    // A native path need not be valid UTF-8, but a JSON string must be, so bytes that do not fit
    // are replaced.
    p["data_dir"] = lossy_utf8(config.data_dir.native());
    p["platform"] = std::string(kPlatformKey);
    p["features"] = core::Json::array({"notice", "notice-link", "node-kind", "node-art", "sections", "views", "fields",
                                       "tiles", "home", "open-duration", "go-to", "flags", "chapters"});
    // Left out when empty, so the plugin can tell an unset locale by the missing key.
    if (!config.locale.empty()) p["locale"] = config.locale;
    return p;
}

// Counts a crash that happened now and sets the next phase: idle below kCrashLimit, stopped from
// there on. Returns true only when it stopped the host. host_start calls it with the lock held,
// and then wakes the waiters and calls tell_crash_stop itself.
bool record_crash(PluginHost& host) {
    Instant now = host.config.clock->now();
    host.recent_crashes.push_back(now);
    drop_old_crashes(host, now);
    std::size_t count = host.recent_crashes.size();
    if (count < kCrashLimit) {
        host.phase = PhaseIdle{};
        return false;
    }
    base::log_warn(kTarget, "plugin {}: {} crashes in ten minutes, stopping it", host.id(), count);
    host.phase = PhaseStopped{std::string(kRepeatedCrashes)};
    return true;
}

void tell_crash_stop(const PluginHost& host) {
    // Called with the lock released, so the callback may ask for the host's state without a
    // deadlock.
    if (host.config.on_crash_stop) host.config.on_crash_stop();
}

std::shared_ptr<PluginHost> host_new(HostConfig config) { return std::make_shared<PluginHost>(std::move(config)); }

// Returns the running process or starts one. Only one caller launches at a time; the others wait
// here, then share its process, get the stop message, or try a start of their own if it failed.
base::Result<std::shared_ptr<PluginProcess>> host_start(const std::shared_ptr<PluginHost>& host) {
    Duration delay = Duration::zero();
    // Earlier processes are dropped only after the lock is let go: dropping
    // one joins its pipe threads, and its reader may want the lock.
    std::shared_ptr<PluginProcess> earlier, ended;
    {
        std::unique_lock lock(host->mutex);
        host->phase_changed.wait(lock, [&] { return !std::holds_alternative<PhaseStarting>(host->phase); });
        if (auto* stopped = std::get_if<PhaseStopped>(&host->phase)) return base::fail(stopped->message);
        if (auto* running = std::get_if<PhaseRunning>(&host->phase)) {
            // A dead process can still be in the running phase. It is taken out here and a new one
            // is started in its place.
            if (!running->process->dead.load()) return running->process;
            earlier = std::move(running->process);
        }
        ended = std::move(host->ended);
        Instant now = host->config.clock->now();
        drop_old_crashes(*host, now);
        std::size_t n = host->recent_crashes.size();
        // The delay grows with the crashes still remembered: one uses entry 0, four or more use
        // entry 3.
        if (n > 0) delay = host->config.restart_delays[std::min<std::size_t>(n - 1, 3)];
        // From here until the phase changes again this caller owns the start, so every way out
        // must leave the starting phase and wake the waiters.
        host->phase = PhaseStarting{};
    }
    earlier.reset();
    ended.reset();
    if (host->config.spawn_check) {
        if (auto allowed = host->config.spawn_check(); !allowed) {
            {
                std::lock_guard lock(host->mutex);
                // A stop may have arrived during the check, and a stopped host must not be set
                // back to idle.
                if (std::holds_alternative<PhaseStarting>(host->phase)) host->phase = PhaseIdle{};
            }
            host->phase_changed.notify_all();
            return base::fail(allowed.error());
        }
    }
    if (delay > Duration::zero()) {
        base::log_info(kTarget, "plugin {}: restarting in {}s", host->id(),
                       std::chrono::duration_cast<std::chrono::seconds>(delay).count());
        // A stop does not cut this sleep short; it is noticed after the launch.
        host->config.clock->sleep_for(delay);
    }
    auto outcome = launch(host);

    std::unique_lock lock(host->mutex);
    // The host was stopped while the launch ran. mark_stopped found no process to hand over, so
    // the new one is ended here. The waiters were already woken by the stop.
    if (auto* stopped = std::get_if<PhaseStopped>(&host->phase)) {
        std::string message = stopped->message;
        lock.unlock();
        if (outcome) {
            stop_process(**outcome, kGrace);
            return base::fail(message);
        }
        // Both reasons are given: why the host is stopped and why the launch failed as well.
        return base::fail(fmt::format("{} ({})", message, outcome.error().message));
    }
    bool crash_stopped = false;
    if (outcome) {
        host->phase = PhaseRunning{*outcome};
    } else {
        // A failed launch counts like a crash, so a plugin that can't start is also delayed and
        // finally stopped.
        crash_stopped = record_crash(*host);
    }
    lock.unlock();
    // The phase is final by now, so a woken caller sees the running process, an idle host or the
    // stop message.
    host->phase_changed.notify_all();
    if (crash_stopped) tell_crash_stop(*host);
    return outcome;
}

// The process pointer can be dropped here because the running phase keeps its own.
base::Result<> host_ensure_started(const std::shared_ptr<PluginHost>& host) {
    auto process = host_start(host);
    if (!process) return base::fail(process.error());
    return {};
}

Answer plugin_call(const std::shared_ptr<PluginHost>& host, std::string_view method, const core::Json& params,
                   Duration timeout) {
    auto process = host_start(host);
    if (!process) return base::fail(process.error());
    auto call = send_request(*host, *process, method, params, timeout);
    // Lets go of the process before the wait, so a slow answer does not keep a stopped process
    // alive.
    process->reset();
    if (!call) return base::fail(call.error());
    return await_answer(std::move(*call));
}

// Like plugin_call, but an answer that comes after the timeout goes to on_late instead of being
// lost. on_late also gets a function for sending follow-up requests to the same process.
Answer plugin_call_or_late(const std::shared_ptr<PluginHost>& host, std::string_view method,
                           const core::Json& params, Duration timeout,
                           std::function<void(Answer, const SendOnLate&)> on_late) {
    auto process = host_start(host);
    if (!process) return base::fail(process.error());
    auto call = send_request(*host, *process, method, params, timeout);
    if (!call) return base::fail(call.error());
    // Weak: the handler is kept by the process itself until the answer comes.
    auto late = [weak_host = std::weak_ptr<PluginHost>(host),
                 weak_process = std::weak_ptr<PluginProcess>(*process),
                 on_late = std::move(on_late)](Answer answer) {
        // Refers to what the handler holds, so on_late must use it before returning and not store
        // it.
        const SendOnLate send = [&](std::string_view m, const core::Json& p) {
            auto h = weak_host.lock();
            auto running = weak_process.lock();
            // Follow-ups are sent only while the same process lives, and otherwise dropped in
            // silence. Their answers are not waited for.
            if (h && running && !running->dead.load())
                (void)send_request(*h, running, m, p, h->config.read_timeout);
        };
        on_late(std::move(answer), send);
    };
    process->reset();
    return await_answer_or_late(std::move(*call), std::move(late));
}

// Reduces the phase to what an outsider needs: a start in progress already counts as running, and
// a dead process as idle, since the next call would start a new one.
HostStatus host_state(PluginHost& host) {
    std::lock_guard lock(host.mutex);
    return std::visit(
        [](const auto& p) -> HostStatus {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, PhaseIdle>) {
                return {HostStatusKind::Idle, {}};
            } else if constexpr (std::is_same_v<P, PhaseStarting>) {
                return {HostStatusKind::Running, {}};
            } else if constexpr (std::is_same_v<P, PhaseRunning>) {
                return {p.process->dead.load() ? HostStatusKind::Idle : HostStatusKind::Running, {}};
            } else {
                return {HostStatusKind::Stopped, p.message};
            }
        },
        host.phase);
}

namespace {

// The running process, if any; the one whose output ended is dropped here,
// off the lock, so its threads are joined before the stop returns.
std::shared_ptr<PluginProcess> mark_stopped(PluginHost& host, const std::string& message) {
    std::shared_ptr<PluginProcess> running, ended;
    {
        std::lock_guard lock(host.mutex);
        // Empty if the host is idle or still starting; in the latter case host_start ends the new
        // process itself.
        if (auto* r = std::get_if<PhaseRunning>(&host.phase)) running = std::move(r->process);
        ended = std::move(host.ended);
        host.phase = PhaseStopped{message};
    }
    // Callers waiting for a start wake up, find the stopped phase and return its message.
    host.phase_changed.notify_all();
    return running;
}

}  // namespace

void host_stop(PluginHost& host, const std::string& message) {
    // No grace period: the process is ended at once, without being asked first.
    if (auto process = mark_stopped(host, message)) stop_process(*process, Duration::zero());
}

// Asks the plugin to finish before ending it. The phase is already stopped, so no new call can
// start a process meanwhile, and the request goes straight to the one taken out.
void host_shutdown(PluginHost& host, const std::string& message) {
    auto process = mark_stopped(host, message);
    if (!process) return;
    auto call = send_request(host, process, "shutdown", core::Json(), host.config.shutdown_timeout);
    if (!call) {
        base::log_info(kTarget, "plugin {}: shutdown: {}", host.id(), call.error().message);
    } else {
        Answer answer = await_answer(std::move(*call));
        if (!answer) base::log_info(kTarget, "plugin {}: shutdown: {}", host.id(), answer.error().message);
    }
    // Reached whether or not the plugin answered; a failed request is logged and does not keep the
    // process alive.
    stop_process(*process, kGrace);
}

}  // namespace zyv::plugins
