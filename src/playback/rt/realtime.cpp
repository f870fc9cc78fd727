/*
 * Asks RealtimeKit over the system bus to give an audio thread realtime scheduling. Both raise
 * functions first obtain a kernel thread id, one by scanning the process's task directory and the
 * other from gettid, and pass it to make_thread_realtime. That reads the daemon's limits, applies
 * the time limit to this process and only then sends the request. Failures travel back as results
 * and end in a log line, so the raise functions report nothing to their callers.
 */
#include "playback/rt/realtime.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <pthread.h>

#include "base/atomic_file.h"
#include "base/log.h"

namespace zyv::playback {

namespace {

constexpr const char* kTarget = "zyv_playback::rt";
constexpr const char* kDest = "org.freedesktop.RealtimeKit1";
constexpr const char* kPath = "/org/freedesktop/RealtimeKit1";

// Owns the connection so that each early return in make_thread_realtime closes it; bus stays null
// when opening failed.
struct Bus {
    sd_bus* bus = nullptr;
    ~Bus() {
        if (bus) sd_bus_flush_close_unref(bus);
    }
};

// Prefers the message carried by the bus error; without one, r has to be a negative errno, which
// is negated for strerror.
std::string bus_error(const sd_bus_error& e, int r) {
    if (e.message) return e.message;
    return std::strerror(-r);
}

void log_outcome(const std::string& name, const base::Result<>& r) {
    if (r) base::log_info(kTarget, "audio thread {} runs real-time", name);
    else base::log_warn(kTarget, "audio thread {} stays at normal priority: {}", name, r.error().message);
}

}  // namespace

// A daemon maximum of 20 gives 10, 5 stays 5, and 0 or a negative value gives 1.
std::uint32_t clamp_priority(std::int32_t p) { return std::uint32_t(std::clamp(p, 1, 10)); }

base::Result<> make_thread_realtime(std::uint64_t tid) {
    Bus b;
    int r = sd_bus_open_system(&b.bus);
    if (r < 0) return base::fail(fmt::format("system bus: {}", std::strerror(-r)));
    sd_bus_error e = SD_BUS_ERROR_NULL;
    std::int32_t max_prio = 0;
    std::int64_t max_rttime = 0;
    r = sd_bus_get_property_trivial(b.bus, kDest, kPath, kDest, "MaxRealtimePriority", &e, 'i', &max_prio);
    if (r >= 0) r = sd_bus_get_property_trivial(b.bus, kDest, kPath, kDest, "RTTimeUSecMax", &e, 'x', &max_rttime);
    if (r < 0) {
        std::string text = bus_error(e, r);
        sd_bus_error_free(&e);
        return base::fail("rtkit limits: " + text);
    }
    // Checked before the casts below, because rlim_t is unsigned and a negative value would turn
    // into a huge limit.
    if (max_rttime < 0) return base::fail("rtkit: bad RTTimeUSecMax");
    // RealtimeKit refuses a process whose RLIMIT_RTTIME is unset or above its maximum, so this has
    // to precede the request. The limit applies to the whole process, not just to this thread.
    struct rlimit lim {
        rlim_t(max_rttime), rlim_t(max_rttime)
    };
    if (setrlimit(RLIMIT_RTTIME, &lim) != 0) return base::fail(fmt::format("setrlimit: {}", std::strerror(errno)));
    sd_bus_message* reply = nullptr;
    // The arguments are variadic, so their widths must match "tu" exactly: a 64-bit thread id,
    // then a 32-bit unsigned priority.
    r = sd_bus_call_method(b.bus, kDest, kPath, kDest, "MakeThreadRealtime", &e, &reply, "tu", std::uint64_t(tid),
                           clamp_priority(max_prio));
    // Released before r is checked so both outcomes free it; unref accepts the null left by a
    // failed call.
    sd_bus_message_unref(reply);
    if (r < 0) {
        std::string text = bus_error(e, r);
        sd_bus_error_free(&e);
        return base::fail("rtkit: " + text);
    }
    return {};
}

base::Result<std::uint64_t> find_task_by_name(const std::string& task_dir, const std::string& name) {
    // The kernel keeps 15 characters of a thread name, so "plugin stream feeder" has to be looked
    // up as "plugin stream f".
    const std::string target = name.substr(0, 15);
    std::error_code ec;
    std::filesystem::directory_iterator it(task_dir, ec);
    if (ec) return base::fail(fmt::format("{}: {}", task_dir, ec.message()));
    for (const auto& entry : it) {
        // A thread may end between the listing and the read, which then
        // fails (ESRCH): it is no longer the one looked for. A stream would
        // throw out of the read.
        auto read = base::read_file(entry.path() / "comm");
        if (!read) continue;
        std::string text = std::move(*read);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (text != target) continue;
        std::string id = entry.path().filename().string();
        std::string_view digits = id;
        // from_chars takes no leading plus sign, so one is dropped first.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::uint64_t tid = 0;
        auto [p, errc] = std::from_chars(digits.data(), digits.data() + digits.size(), tid);
        // The whole directory name must be a number: "12a" parses as 12 but stops before the end
        // and is rejected.
        if (errc != std::errc() || p != digits.data() + digits.size() || digits.empty())
            return base::fail(fmt::format("task id: invalid digit in {:?}", id));
        return tid;
    }
    return base::fail(fmt::format("no thread named {}", name));
}

void raise_thread_by_name(const std::string& name) {
    auto tid = find_task_by_name("/proc/self/task", name);
    // A failed lookup becomes the result itself, so log_outcome handles it like a refused request.
    base::Result<> r = tid ? make_thread_realtime(*tid) : base::Result<>(base::fail(tid.error()));
    log_outcome(name, r);
}

void raise_current_thread() {
    long tid = syscall(SYS_gettid);
    base::Result<> r = tid < 0 ? base::Result<>(base::fail("gettid failed")) : make_thread_realtime(std::uint64_t(tid));
    char name[16] = {};
    // The name only serves the log line, so a failed or empty lookup falls back to a placeholder
    // and does not stop the request.
    std::string own = pthread_getname_np(pthread_self(), name, sizeof name) == 0 && name[0] ? name : "unnamed";
    log_outcome(own, r);
}

}  // namespace zyv::playback
