#pragma once
// Restart after a lost GPU device: the program re-executes itself with the same
// arguments, but only when it had been running for a minute, so a device that
// is lost right at start-up does not make it loop.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zyv::startup {

inline constexpr std::chrono::seconds kGpuRestartMinUptime{60};

/// Whether a loss `uptime` after launch restarts the program.
bool gpu_loss_restarts(std::chrono::steady_clock::duration uptime);

/// The handler: owns the launch instant and the arguments after the program
/// name. Called at most once, on whatever thread saw the loss; touches only its
/// own state, the log and the process image.
class GpuLossRestart {
public:
    GpuLossRestart(std::chrono::steady_clock::time_point launched, std::vector<std::string> args)
        : launched_(launched), args_(std::move(args)) {}

    /// Logs why it does not restart and returns, or replaces the process with
    /// the same executable, arguments and environment; returns only when that
    /// failed (logged).
    void operator()() const;

private:
    std::chrono::steady_clock::time_point launched_;
    std::vector<std::string> args_;
};

/// The once-only process-wide slot. A second install is discarded (false).
bool install_gpu_loss_handler(std::function<void()> handler);

/// What the window layer calls when it gives up on the GPU device: runs the
/// installed handler once (later calls do nothing) and returns the exit status
/// the process must end with, 1.
int report_gpu_lost();

}  // namespace zyv::startup
