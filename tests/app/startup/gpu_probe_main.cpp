// A program that loses its GPU on purpose: it records each run (pid and
// arguments) in $ZYV_PROBE_LOG, and on its first run installs the restart
// handler with a launch instant $ZYV_PROBE_AGE_S seconds in the past and
// reports the loss. A restarted image finds the record and exits 0.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup/gpu_restart.h"

int main(int argc, char** argv) {
    const char* log = std::getenv("ZYV_PROBE_LOG");
    const char* age = std::getenv("ZYV_PROBE_AGE_S");
    if (!log || !age) return 2;
    bool restarted = false;
    {
        std::ifstream in(log);
        restarted = in.good() && in.peek() != std::char_traits<char>::eof();
    }
    {
        std::ofstream out(log, std::ios::app);
        out << ::getpid();
        for (int i = 1; i < argc; ++i) out << '\t' << argv[i];
        out << '\n';
    }
    if (restarted) return 0;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto launched = std::chrono::steady_clock::now() - std::chrono::seconds(std::atoi(age));
    zyv::startup::install_gpu_loss_handler(zyv::startup::GpuLossRestart(launched, args));
    // A second handler is discarded: the first one still decides.
    zyv::startup::install_gpu_loss_handler([] { std::_Exit(3); });
    return zyv::startup::report_gpu_lost();
}
