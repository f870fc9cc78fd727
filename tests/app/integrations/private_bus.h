#pragma once
// A private session bus for a test binary: started on first use, before
// anything connects (the bus library reads the address once per process),
// and ended when the binary exits, also when it crashes.

#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zyv::integrations::testing {

struct PrivateBus {
    std::string address;
    pid_t daemon = 0;
};

/// One `dbus-daemon --session` for this binary, the session bus of everything
/// in it from the first call on.
inline const PrivateBus& private_bus_daemon() {
    static const PrivateBus bus = [] {
        int out[2];
        if (::pipe(out) != 0) std::abort();
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        if (child < 0) std::abort();
        if (child == 0) {
            // The daemon goes with the test binary, however it ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(1);
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* from = ::fdopen(out[0], "r");
        char line[512];
        if (!from || !std::fgets(line, sizeof line, from)) std::abort();
        std::string a = line;
        if (!a.empty() && a.back() == '\n') a.pop_back();
        static pid_t daemon = child;
        std::atexit([] {
            if (daemon > 0) ::kill(daemon, SIGTERM);
            ::waitpid(daemon, nullptr, 0);
        });
        ::setenv("DBUS_SESSION_BUS_ADDRESS", a.c_str(), 1);
        return PrivateBus{a, child};
    }();
    return bus;
}

inline const std::string& private_bus() {
    return private_bus_daemon().address;
}

}  // namespace zyv::integrations::testing
