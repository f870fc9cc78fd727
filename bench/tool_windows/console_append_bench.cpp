// The console with the log's ring full (4000 lines): one new record, then
// the window's poll, which copies the ring and rebuilds its rows. The
// reference is one 16 ms frame.

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/tools/console/console_window.h"
#include "base/log.h"
#include "core/logging/logger.h"

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    QCoreApplication app(argc, argv);
    char pattern[] = "/tmp/zyv-bench-console-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    // The logger echoes every record on stderr; the figure goes to stdout.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
    zyv::core::install_logger(pattern);
    for (int i = 0; i < 4000; ++i)
        zyv::base::log_info("zyv::bench", "line {} of the full ring, long enough to look real", i);
    zyv::tools::console::ConsoleWindow console;
    constexpr int kRounds = 200;
    std::vector<double> ms;
    ms.reserve(kRounds);
    int missed = 0;
    for (int i = 0; i < kRounds; ++i) {
        zyv::base::log_warn("zyv::bench", "a new line {}", i);
        const auto t0 = Clock::now();
        if (!console.poll()) ++missed;
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("tool_windows/console-append-4000: %.2f ms ratio %.4f vs target-16 (%zu rows)\n",
                median, median / 16.0, std::size_t(console.model().rowCount()));
    if (std::strncmp(pattern, "/tmp/zyv-bench-console-", 23) == 0) {
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
    }
    return missed == 0 ? 0 : 1;
}
