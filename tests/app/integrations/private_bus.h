#pragma once
// A private session bus for a test binary: started on first use, before
// anything connects (the bus library reads the address once per process),
// and ended when the binary exits.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace zyv::integrations::testing {

/// One `dbus-daemon --session` for this binary, the session bus of everything
/// in it from the first call on.
inline const std::string& private_bus() {
    static const std::string address = [] {
        FILE* out = popen(
            "exec dbus-daemon --session --nofork --print-address=1 --print-pid=1 2>/dev/null", "r");
        char line[512];
        if (!out || !fgets(line, sizeof line, out)) std::abort();
        std::string a = line;
        a.pop_back();
        if (!fgets(line, sizeof line, out)) std::abort();
        static pid_t daemon = pid_t(std::atoi(line));
        std::atexit([] { ::kill(daemon, SIGTERM); });
        setenv("DBUS_SESSION_BUS_ADDRESS", a.c_str(), 1);
        return a;
    }();
    return address;
}

}  // namespace zyv::integrations::testing
