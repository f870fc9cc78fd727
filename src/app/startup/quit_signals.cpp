/*
 * Turns termination signals into an event-loop quit through a pipe: the handler writes one byte,
 * the notifier wakes in the application's event loop, drains the pipe and calls quit. SIGPIPE has
 * a separate handler that does nothing, so the failed write simply returns to its caller.
 */
#include "app/startup/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

#include "base/log.h"

namespace zyv::startup {

namespace {

int g_signal_pipe[2] = {-1, -1};

// Only async-signal-safe calls here: the byte wakes the UI thread.
void on_signal(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] auto written = ::write(g_signal_pipe[1], &byte, 1);
}

void on_broken_pipe(int) {}

}  // namespace

void fail_writes_to_closed_pipes() {
    struct sigaction action {};
    action.sa_handler = on_broken_pipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

void quit_on_termination_signals() {
    if (g_signal_pipe[0] >= 0) return;
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the drain loop below
    // stops once the pipe is empty.
    if (::pipe2(g_signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        base::log_warn("zyv", "termination signals end the program at once: no pipe");
        return;
    }
    auto* notifier =
        new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        while (::read(g_signal_pipe[0], &byte, 1) == 1) {
        }
        base::log_info("zyv", "quitting on a termination signal");
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, so that on_signal cannot run for these signals before the pipe and the
    // notifier exist.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}  // namespace zyv::startup
