/*
 * Replaces the process image after a GPU loss. A mutex-guarded slot takes one handler, and the
 * first loss report copies it out and runs it. GpuLossRestart can fill that slot: it checks the
 * uptime, finds the executable and calls execve.
 */
#include "app/startup/gpu_restart.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "app/startup/packaging.h"
#include "base/log.h"

extern char** environ;

namespace zyv::startup {

namespace {

constexpr const char* kTarget = "zyv";

std::mutex g_slot_mutex;
std::function<void()> g_handler;
bool g_installed = false;
std::atomic<bool> g_fired{false};

}  // namespace

bool gpu_loss_restarts(std::chrono::steady_clock::duration uptime) {
    return uptime >= kGpuRestartMinUptime;
}

void GpuLossRestart::operator()() const {
    if (!gpu_loss_restarts(std::chrono::steady_clock::now() - launched_)) {
        base::log_error(kTarget,
                        "the GPU was lost right after launch, not restarting into it again");
        return;
    }
    auto exe = running_executable();
    if (exe.empty()) {
        base::log_error(kTarget, "can't locate the running executable, not restarting");
        return;
    }
    // Every sink writes through at once, so nothing waits to be flushed.
    base::log_error(kTarget, "restarting to get a fresh GPU device");
    std::string program = exe.string();
    // These pointers lead into `program` and `args`, so neither string set may change before
    // execve. The copy of `args_` gives the writable characters that a const method could not take
    // from the member.
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> args = args_;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execve(program.c_str(), argv.data(), environ);
    base::log_error(kTarget, "restart failed: {}", std::strerror(errno));
}

bool install_gpu_loss_handler(std::function<void()> handler) {
    std::lock_guard lock(g_slot_mutex);
    if (g_installed) return false;
    g_handler = std::move(handler);
    g_installed = true;
    return true;
}

int report_gpu_lost() {
    // The exchange lets one thread through. A report made before installation uses up this single
    // chance.
    if (!g_fired.exchange(true)) {
        std::function<void()> handler;
        {
            // Copied under the lock but run outside it, so the handler never holds the slot's
            // mutex.
            std::lock_guard lock(g_slot_mutex);
            handler = g_handler;
        }
        if (handler) handler();
    }
    return 1;
}

}  // namespace zyv::startup
