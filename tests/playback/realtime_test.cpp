#include "playback/rt/realtime.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sys/syscall.h>
#include <unistd.h>

#include "audio_fixtures.h"

namespace zyv::playback {
namespace {

using testing::TempDir;

TEST(Realtime, PriorityIsClampedToOneToTen) {
    const std::pair<std::int32_t, std::uint32_t> cases[] = {{0, 1}, {-5, 1}, {5, 5}, {10, 10}, {20, 10}};
    for (auto [in, out] : cases) EXPECT_EQ(clamp_priority(in), out) << in;
}

TEST(Realtime, FindsTasksByTheirShortName) {
    TempDir dir;
    auto task = [&](const std::string& id, const std::string& comm) {
        std::filesystem::create_directories(dir / id);
        std::ofstream(dir / id / "comm") << comm;
    };
    // A task whose name cannot be read (here a folder; in /proc a thread that
    // ended meanwhile) is passed over.
    std::filesystem::create_directories(dir / "100" / "comm");
    task("101", "decode\n");
    // Linux keeps 15 characters of a thread name, so the long name searched for below has to be
    // cut to zyv-audio-out-x before it can match.
    task("102", "zyv-audio-out-x\n");  // the first 15 characters of a longer name
    auto found = find_task_by_name(dir.path, "decode");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, 101u);
    found = find_task_by_name(dir.path, "zyv-audio-out-xyzzy-2");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, 102u);
    auto missing = find_task_by_name(dir.path, "nobody");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "no thread named nobody");
    // The name matches but the folder is not a number, so the lookup reports an error instead of
    // an id. rfind with position 0 tests for a prefix.
    task("self", "weird");
    auto bad = find_task_by_name(dir.path, "weird");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message.rfind("task id: ", 0), 0u);
}

// A private bus with the stand-in service, named as the system bus.
struct MockBus {
    pid_t daemon = -1, service = -1;
    FILE* daemon_out = nullptr;
    FILE* service_out = nullptr;
    // Each fgets blocks until the child has written its line: first the bus address, then its
    // process id, then the service's ready line. The address is exported before the service
    // starts, so that the service inherits it.
    bool start(std::int32_t prio, std::int64_t rttime, const std::filesystem::path& log) {
        daemon_out = popen("exec dbus-daemon --session --nofork --print-address=1 --print-pid=1 2>/dev/null", "r");
        char line[512];
        if (!daemon_out || !fgets(line, sizeof line, daemon_out)) return false;
        std::string address = line;
        address.pop_back();
        if (!fgets(line, sizeof line, daemon_out)) return false;
        daemon = pid_t(std::atoi(line));
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
        std::string cmd = "exec /usr/bin/python3 " + std::string(ZYV_SOURCE_DIR) +
                          "/tests/playback/rtkit_mock.py " + std::to_string(prio) + " " + std::to_string(rttime) +
                          " " + log.string();
        service_out = popen(cmd.c_str(), "r");
        if (!service_out || !fgets(line, sizeof line, service_out)) return false;
        if (std::string(line).rfind("ready ", 0) != 0) return false;
        service = pid_t(std::atoi(line + 6));
        return true;
    }
    ~MockBus() {
        // The children are ended before pclose, which waits for them and would otherwise hang.
        if (service > 0) kill(service, SIGTERM);
        if (daemon > 0) kill(daemon, SIGTERM);
        if (daemon_out) pclose(daemon_out);
        if (service_out) pclose(service_out);
        unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }
};

TEST(Realtime, AsksTheServiceWithTheClampedPriority) {
    TempDir dir;
    MockBus bus;
    ASSERT_TRUE(bus.start(20, 200000, dir / "calls"));
    std::uint64_t tid = std::uint64_t(syscall(SYS_gettid));
    auto r = make_thread_realtime(tid);
    ASSERT_TRUE(r) << r.error().message;
    std::ifstream calls(dir / "calls");
    std::uint64_t got_tid = 0, got_prio = 0;
    calls >> got_tid >> got_prio;
    EXPECT_EQ(got_tid, tid);
    // The service was started with 20, but 10 is the most that is asked for.
    EXPECT_EQ(got_prio, 10u);
}

TEST(Realtime, RefusesANegativeTimeLimitBeforeAsking) {
    TempDir dir;
    MockBus bus;
    ASSERT_TRUE(bus.start(5, -1, dir / "calls"));
    auto r = make_thread_realtime(1);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "rtkit: bad RTTimeUSecMax");
    // The absent file shows that the service recorded no request.
    EXPECT_FALSE(std::filesystem::exists(dir / "calls"));
}

TEST(Realtime, MissingServiceIsReported) {
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zyv-bus", 1);
    auto r = make_thread_realtime(1);
    // Unset before the assertions, since a failed one returns at once and would leave the variable
    // to later tests.
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message.rfind("system bus: ", 0), 0u) << r.error().message;
}

}  // namespace
}  // namespace zyv::playback
