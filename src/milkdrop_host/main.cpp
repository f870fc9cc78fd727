// zyv-milkdrop-host: one MilkDrop renderer in a process of its own, started
// by zyv with its end of a socket pair as descriptor 3. It dies with the
// thread that started it, and ends when zyv hangs up.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "milkdrop/host.h"

int main(int argc, char** argv) {
    int fd = -1;
    long parent = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--socket") == 0) fd = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--parent") == 0) parent = std::atol(argv[i + 1]);
    }
    if (fd < 0) return 64;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone before the line above took effect.
    if (parent > 0 && ::getppid() != parent) return 65;
    return zyv::milkdrop::serve_host(fd);
}
