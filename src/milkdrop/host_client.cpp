// The owner's side of a host process: spawns it, sends the start record,
// commands and audio, and turns its status, events and frame notices into
// the renderer's shared state.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fmt/format.h>
#include <mutex>

#include "base/log.h"
#include "milkdrop/host.h"
#include "milkdrop/host_log.h"
#include "milkdrop/wire.h"

extern char** environ;

namespace zyv::milkdrop {

namespace {

constexpr std::string_view kLog = "zyv_milkdrop";
// Below the handle's own 400 ms, so a release finds the thread ended.
constexpr auto kHangUpGrace = std::chrono::milliseconds(350);
// Bounds one poll wait: commands and audio arrive in memory, where poll cannot see them, so the
// loop has to wake by itself to look.
constexpr auto kPumpPeriod = std::chrono::milliseconds(4);
// 4,194,304 bytes. At this backlog no further audio is queued; commands still are.
constexpr std::size_t kMaxQueuedBytes = 4u << 20;

std::mutex g_program_lock;
std::filesystem::path g_program_override;

// Takes the raw status from waitpid. A host that returned 2 gives "exit status 2", one ended by
// SIGSEGV "signal 11, Segmentation fault".
std::string describe_exit(int status) {
    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        const char* name = ::strsignal(sig);
        return fmt::format("signal {}, {}", sig, name ? name : "unknown");
    }
    if (WIFEXITED(status)) return fmt::format("exit status {}", WEXITSTATUS(status));
    return "unknown reason";
}

class HostClient {
public:
    HostClient(base::Receiver<RenderCommand> commands, RendererConfig config, std::shared_ptr<RendererShared> shared)
        : commands_(std::move(commands)), config_(std::move(config)), shared_(std::move(shared)) {}
    // Frees descriptors and mapping only; the child is reaped in end_host. What is left in fds_
    // came without a ring message to claim it.
    ~HostClient() {
        if (log_fd_ >= 0) ::close(log_fd_);
        if (ring_) ::munmap(ring_, ring_bytes_);
        if (fd_ >= 0) ::close(fd_);
        for (int fd : fds_) ::close(fd);
    }
    void run();

private:
    bool spawn();
    // Only appends. Bytes leave in flush, in the order queued, so a message sent in part is
    // continued before the next one starts.
    void queue(std::vector<std::uint8_t> bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    void flush();
    void read_logs();
    /// False once the host hung up.
    bool read_host();
    void handle(wire::Type type, wire::Reader& r);
    void end_host(bool killed_by_us, bool hung_up);

    base::Receiver<RenderCommand> commands_;
    RendererConfig config_;
    std::shared_ptr<RendererShared> shared_;
    int fd_ = -1;
    int log_fd_ = -1;  // the host's standard output and error
    HostLog log_;
    pid_t pid_ = -1;
    std::deque<std::uint8_t> out_;
    wire::Splitter splitter_;
    std::deque<int> fds_;  // descriptors received, oldest first
    // Events decoded but not yet published: they wait for the end of the read's batch or for a
    // status, whichever comes first.
    std::vector<PresetEvent> events_;
    std::uint8_t* ring_ = nullptr;
    std::size_t ring_bytes_ = 0;
    // Describes the mapping at ring_ and means something only while ring_ is set.
    wire::RingInfo ring_info_;
    RingBuffers buffers_;
    std::vector<float> audio_;
    // The feed's count up to which audio was taken; the next take starts here.
    std::uint64_t cursor_ = 0;
};

bool HostClient::spawn() {
    std::filesystem::path program = milkdrop_host_program();
    int sv[2];
    // Close-on-exec keeps both ends out of other children started meanwhile; a stray copy of the
    // host's end would hide its hang-up. The copies dup2 makes for the host do not carry the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return false;
    int logs[2];
    if (::pipe2(logs, O_CLOEXEC) != 0) {
        ::close(sv[0]);
        ::close(sv[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sv[1], 3);
    // The engine prints its complaints; they come back as log lines.
    posix_spawn_file_actions_adddup2(&actions, logs[1], 1);
    posix_spawn_file_actions_adddup2(&actions, logs[1], 2);
    std::string parent = std::to_string(::getpid());
    std::string level = std::to_string(int(base::log_level()));
    std::string exe = program.string();
    char* argv[] = {exe.data(),
                    const_cast<char*>("--socket"),
                    const_cast<char*>("3"),
                    const_cast<char*>("--parent"),
                    parent.data(),
                    const_cast<char*>("--log-level"),
                    level.data(),
                    nullptr};
    int rc = ::posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ);
    // Our copies of the host's ends are closed on success and failure alike: while we held them,
    // neither the socket nor the log pipe would report an end of file when the host goes.
    posix_spawn_file_actions_destroy(&actions);
    ::close(sv[1]);
    ::close(logs[1]);
    // posix_spawn returns the error number instead of setting errno, hence strerror(rc). pid_ goes
    // back to -1 because its content is unspecified after a failure.
    if (rc != 0) {
        ::close(sv[0]);
        ::close(logs[0]);
        pid_ = -1;
        base::log_warn(kLog, "milkdrop host {} did not start: {}", exe, std::strerror(rc));
        return false;
    }
    fd_ = sv[0];
    log_fd_ = logs[0];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    ::fcntl(log_fd_, F_SETFL, ::fcntl(log_fd_, F_GETFL) | O_NONBLOCK);
    return true;
}

void HostClient::read_logs() {
    if (log_fd_ < 0) return;
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(log_fd_, buf, sizeof(buf));
        if (n > 0) {
            log_.feed({buf, std::size_t(n)});
            continue;
        }
        // Zero means the last writer closed the pipe. A final line without its newline is logged
        // now, and the -1 turns later calls into no-ops and takes the pipe out of run's poll. A
        // negative result leaves it open for the next round.
        if (n == 0) {
            log_.finish();
            ::close(log_fd_);
            log_fd_ = -1;
        }
        return;
    }
}

// Sends until the queue is empty or the socket takes no more; the rest stays at the front for a
// later round. Errors are not told apart here, since a lost host shows up in read_host.
void HostClient::flush() {
    while (!out_.empty()) {
        // The deque's first contiguous run.
        std::uint8_t chunk[65536];
        std::size_t n = std::min(out_.size(), sizeof(chunk));
        // A deque is stored in pieces, while send needs one contiguous block.
        std::copy_n(out_.begin(), n, chunk);
        // Without MSG_NOSIGNAL, writing to a host that has ended would raise SIGPIPE, which by
        // default ends the owner's process.
        ssize_t sent = ::send(fd_, chunk, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) return;
        out_.erase(out_.begin(), out_.begin() + sent);
    }
}

bool HostClient::read_host() {
    for (;;) {
        std::uint8_t buf[65536];
        iovec iov{buf, sizeof(buf)};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof(control);
        ssize_t n = ::recvmsg(fd_, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        // EAGAIN means everything available was read; after EINTR the next round reads on. Other
        // errors count as a hang-up.
        if (n < 0) return errno == EAGAIN || errno == EINTR;
        if (n == 0) return false;
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
            // cmsg_len includes the header: with one descriptor on a 64-bit system (20 - 16) / 4 =
            // 1.
            std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (std::size_t i = 0; i < count; ++i) {
                int fd;
                std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
                // Descriptors are queued apart from the bytes, as the ring message they belong to
                // may only be completed by a later read. handle pairs them up, oldest first.
                fds_.push_back(fd);
            }
        }
        splitter_.feed({buf, std::size_t(n)});
        while (auto message = splitter_.next()) {
            wire::Reader r(message->second);
            handle(message->first, r);
        }
        // Events that crossed together reach the owner together.
        if (!events_.empty()) shared_->push_events(std::exchange(events_, {}));
        if (splitter_.broken()) return false;
    }
}

void HostClient::handle(wire::Type type, wire::Reader& r) {
    switch (type) {
        case wire::Type::Status:
            // Events that came before this status are published before it, keeping the host's
            // order.
            if (!events_.empty()) shared_->push_events(std::exchange(events_, {}));
            if (auto s = wire::decode_status(r)) shared_->set_status(std::move(*s));
            break;
        case wire::Type::Event:
            if (auto e = wire::decode_event(r)) events_.push_back(std::move(*e));
            break;
        case wire::Type::Ring: {
            auto ring = wire::decode_ring(r);
            if (fds_.empty()) break;
            // The descriptor is taken even if the record did not decode, so that the next ring
            // message is not paired with this one's.
            int fd = fds_.front();
            fds_.pop_front();
            // Pixels are copied out before a frame message is done with, so no published frame
            // points into the old mapping.
            if (ring_) ::munmap(ring_, ring_bytes_);
            ring_ = nullptr;
            if (ring) {
                ring_bytes_ = std::size_t(ring->slots * ring->slot_bytes);
                // Read-only on this side, and it outlives the descriptor closed below. If mapping
                // fails, ring_ stays null and frames are skipped, yet their slots are still
                // released.
                void* p = ::mmap(nullptr, ring_bytes_, PROT_READ, MAP_SHARED, fd, 0);
                if (p != MAP_FAILED) {
                    ring_ = static_cast<std::uint8_t*>(p);
                    ring_info_ = *ring;
                }
            }
            ::close(fd);
            break;
        }
        case wire::Type::Frame: {
            auto f = wire::decode_frame(r);
            if (!f) break;
            // Widened before multiplying: in 32 bits 65536 x 65536 would wrap to 0 and pass the
            // size check.
            std::uint64_t bytes = std::uint64_t(f->width) * f->height * 4;
            if (ring_ && f->slot < ring_info_.slots && bytes <= ring_info_.slot_bytes) {
                take_ring_frame(ring_ + f->slot * ring_info_.slot_bytes, f->width, f->height, f->seq, buffers_,
                                *shared_);
            }
            // Sent whether or not the frame was taken. The host counts a slot as busy until this
            // arrives and sends no frame while all its slots are busy.
            queue(wire::encode_release(f->slot));
            break;
        }
        default: break;
    }
}

// Blocks until the host has ended and reaps it, so no zombie remains. pid_ is then -1, which makes
// a second call do nothing.
void HostClient::end_host(bool killed_by_us, bool hung_up) {
    if (pid_ < 0) return;
    int status = 0;
    if (killed_by_us) ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // After our hang-up how the host went is no news: the renderer was
    // being stopped anyway.
    if (killed_by_us || hung_up) return;
    RendererStatus now;
    {
        std::lock_guard lock(shared_->status_lock);
        now = shared_->status;
    }
    // Before our hang-up the host has no reason to end: a clean exit, too,
    // leaves the renderer gone.
    if (!std::holds_alternative<StatusFailed>(now)) {
        // A failure already in the status is kept, since it was set before the exit was looked at.
        std::string message = fmt::format(fmt::runtime(kHostStoppedText), describe_exit(status));
        base::log_warn(kLog, "milkdrop engine stopped: {}", message);
        shared_->set_status(StatusFailed{message});
    }
}

void HostClient::run() {
    if (!spawn()) {
        shared_->set_status(StatusFailed{kSpawnFailedText});
        return;
    }
    wire::HostConfig hc;
    hc.library = std::move(config_.library);
    hc.initial_preset = std::move(config_.initial_preset);
    hc.fps = config_.fps;
    hc.width = config_.width;
    hc.height = config_.height;
    // Must be the first message: serve_host gives up with 2 when anything else comes first.
    queue(wire::encode_config(hc));
    // Starting at the feed's present count leaves out the sound from before the start.
    cursor_ = config_.feed ? config_.feed->generation() : 0;

    std::optional<std::chrono::steady_clock::time_point> hung_up;
    for (;;) {
        if (!hung_up) {
            for (;;) {
                auto [status, command] = commands_.try_recv();
                if (status == base::RecvStatus::Ok) {
                    queue(wire::encode_command(*command));
                    continue;
                }
                if (status == base::RecvStatus::Closed) {
                    // Only the sending side is shut. The host reads an end of input, works off its
                    // commands and can still send its last events and status, which the loop goes
                    // on reading.
                    flush();
                    ::shutdown(fd_, SHUT_WR);
                    hung_up = std::chrono::steady_clock::now();
                }
                break;
            }
        }
        if (!hung_up && config_.feed && out_.size() < kMaxQueuedBytes) {
            cursor_ = config_.feed->recent_into(cursor_, audio_);
            if (!audio_.empty()) queue(wire::encode_pcm(audio_));
        }
        if (!hung_up) flush();

        // POLLOUT is asked for only while bytes wait: an idle socket is writable nearly all the
        // time, so poll would return at once and the loop would spin.
        pollfd p[2] = {{fd_, short(POLLIN | (out_.empty() || hung_up ? 0 : POLLOUT)), 0}, {log_fd_, POLLIN, 0}};
        ::poll(p, log_fd_ >= 0 ? 2 : 1, int(kPumpPeriod.count()));
        read_logs();
        if (!read_host()) {
            // Picks up what the host printed since the read above; the pipe is closed when the
            // client goes.
            read_logs();
            end_host(false, hung_up.has_value());
            return;
        }
        if (hung_up && std::chrono::steady_clock::now() - *hung_up > kHangUpGrace) {
            base::log_warn(kLog, "milkdrop host did not end after its hang-up; killing it");
            end_host(true, true);
            return;
        }
    }
}

}  // namespace

namespace testing {
void set_host_program(std::filesystem::path program) {
    std::lock_guard lock(g_program_lock);
    g_program_override = std::move(program);
}
}  // namespace testing

std::filesystem::path milkdrop_host_program() {
    {
        std::lock_guard lock(g_program_lock);
        if (!g_program_override.empty()) return g_program_override;
    }
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // /opt/zyv/bin/zyv gives /opt/zyv/bin/zyv-milkdrop-host. If the link cannot be read, the bare
    // file name is the answer.
    return (ec ? std::filesystem::path() : self.parent_path()) / "zyv-milkdrop-host";
}

void take_ring_frame(const std::uint8_t* slot, std::uint32_t width, std::uint32_t height, std::uint64_t seq,
                     RingBuffers& buffers, RendererShared& shared) {
    // Only this thread holds a buffer whose count is 1: its bytes are free to reuse.
    const auto recycle = [&buffers](std::shared_ptr<const PixelBuffer> buffer) {
        if (!buffer) return;
        if (buffer.use_count() == 1) {
            // The cast is valid for buffers made below, which are created non-const. With a spare
            // already at hand this one is simply freed.
            if (buffers.spare.empty()) buffers.spare = std::move(const_cast<PixelBuffer&>(*buffer));
            return;
        }
        // One buffer is parked at most; a further one is let go here and freed by its last reader.
        if (!buffers.parked) buffers.parked = std::move(buffer);
    };
    // Frame 1 publishes A. Frame 2 publishes B and displaces A, which is parked if a reader holds
    // it. At frame 3 the reader has moved on to B, so A becomes the spare and is filled again. If
    // A is still held, recycle parks it again.
    if (buffers.spare.empty()) recycle(std::exchange(buffers.parked, nullptr));
    const std::size_t bytes = std::size_t(width) * height * 4;
    buffers.spare.assign(slot, slot + bytes);
    RenderedFrame frame;
    frame.pixels = std::make_shared<PixelBuffer>(std::move(buffers.spare));
    // The empty() tests decide what is reused, so the spare is made empty explicitly instead of
    // relying on its moved-from state.
    buffers.spare = PixelBuffer();
    frame.seq = seq;
    frame.width = width;
    frame.height = height;
    auto displaced = shared.publish(std::move(frame));
    if (displaced) recycle(std::move(displaced->pixels));
}

void run_host_client(base::Receiver<RenderCommand> commands, RendererConfig config,
                     std::shared_ptr<RendererShared> shared, base::Sender<int> end) {
    {
        // The inner scope destroys the client first, so its descriptors and mapping are gone
        // before `end` is dropped.
        HostClient client(std::move(commands), std::move(config), std::move(shared));
        client.run();
    }
    // No value is sent: dropping the sender on return is the signal, and holding it in a local
    // fixes that moment.
    base::Sender<int> done = std::move(end);
}

}  // namespace zyv::milkdrop
