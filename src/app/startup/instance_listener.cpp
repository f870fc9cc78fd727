#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <string>

#include "app/startup/single_instance.h"
#include "base/log.h"
#include "base/thread.h"

namespace zyv::startup {

namespace {

// A client that stays silent this long is dropped so the next one is served.
constexpr int kReadTimeoutSeconds = 2;

std::optional<std::string> read_to_end(int fd) {
    timeval tv{kReadTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string buffer;
    char chunk[4096];
    for (;;) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n == 0) return buffer;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace

bool InstanceListener::start(ListenerState state, LaunchSink sink) {
    if (!state.socket || running()) return false;
    shared_ = std::make_shared<Shared>();
    shared_->socket = std::move(state.socket);
    thread_ = std::thread([shared = shared_, sink = std::move(sink)] {
        base::set_current_thread_name("zyv-instance");
        for (;;) {
            UniqueFd conn(::accept4(shared->socket.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (shared->stopping.load()) return;
            if (!conn) {
                // EINVAL after shutdown is handled above; other errors (a client
                // that gave up, too many files) are passing.
                if (errno == EINVAL || errno == EBADF) return;
                continue;
            }
            auto bytes = read_to_end(conn.get());
            // A read error or a client silent past the time-out is dropped
            // unlogged. An empty message is not skipped: a sender that could
            // not encode its files closes without writing, and the instance
            // records that a hand-off did not get through.
            if (!bytes) continue;
            auto launch = decode_launch(*bytes);
            if (!launch) {
                base::log_warn(kSingleInstanceTarget, "single instance: unreadable handoff: {}",
                               launch.error().message);
                continue;
            }
            conn.reset();
            if (!sink(std::move(*launch))) return;
        }
    });
    return true;
}

void InstanceListener::stop() {
    if (!thread_.joinable()) return;
    shared_->stopping.store(true);
    // A listening socket shut down makes a blocked accept return at once.
    ::shutdown(shared_->socket.get(), SHUT_RDWR);
    thread_.join();
    shared_->socket.reset();
    shared_.reset();
}

}  // namespace zyv::startup
