// zyv-milkdrop-host: one MilkDrop renderer in a process of its own, started
// by zyv with its end of a socket pair as descriptor 3. It dies with the
// thread that started it, and ends when zyv hangs up.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/log.h"
#include "milkdrop/host.h"
#include "milkdrop/host_log.h"

int main(int argc, char** argv) {
    int fd = -1;
    long parent = -1;
    int level = int(zyv::base::LogLevel::Info);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--socket") == 0) fd = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--parent") == 0) parent = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--log-level") == 0) level = std::atoi(argv[i + 1]);
    }
    if (fd < 0) return 64;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone before the line above took effect.
    if (parent > 0 && ::getppid() != parent) return 65;
    // Records go to zyv as marked lines on standard error.
    if (level >= 1 && level <= 5) zyv::base::set_log_level(zyv::base::LogLevel(level));
    zyv::base::set_log_sink([](const zyv::base::LogRecord& r) {
        std::string line = zyv::milkdrop::host_log_line(r);
        [[maybe_unused]] auto n = ::write(2, line.data(), line.size());
    });
    return zyv::milkdrop::serve_host(fd);
}
