/*
 * Streams audio blocks as MP3 to an Icecast-style server from a background thread.
 * broadcast_start() halts the earlier run, installs a sender for the audio side and starts a
 * thread that first waits for the earlier one to end. A connection waits for audio, opens the
 * source, then alternates between title updates and encoding blocks. An error leads to a pause and
 * a new connection, while a stop or a closed queue ends the run. Titles pass through a global with
 * its own mutex and a flag saying it needs sending.
 */
#include "playback/broadcast/broadcast.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/base64.h"
#include "base/channel.h"
#include "base/log.h"
#include "base/version.h"
#include "i18n/text_util.h"
#include "playback/broadcast/mp3_encoder.h"
#include "playback/engine/broadcast_tap.h"

namespace zyv::playback::broadcast {
namespace {

constexpr std::string_view kTarget = "zyv_playback::broadcast";
constexpr int kRetrySecs = 5;
constexpr std::size_t kQueueBlocks = 64;

// One run of the broadcast thread. A restart stops the old run and the new
// one waits for its end: a server refuses a second source on a mount in use.
struct Run {
    std::atomic<bool> stop{false};
    // The open source and title connections, shut down on a stop to end a
    // blocked send or a slow server's answer at once.
    std::mutex fd_mutex;
    // Slot 0 is the source connection, slot 1 the title request; -1 means empty.
    int fds[2] = {-1, -1};
    std::promise<void> ended;
    // The flag is raised before the lock is taken and hold() tests it under the lock, so a
    // connection is either refused there or found here and shut down. shutdown() only ends blocked
    // calls; the Socket still owns and closes the fd.
    void halt() {
        stop.store(true);
        std::lock_guard lock(fd_mutex);
        for (int fd : fds)
            if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
};
using Stop = std::shared_ptr<Run>;

// Holds a connection in one of a run's slots; forgotten before the socket
// closes, so a stop never shuts a reused fd. False when the run is stopping.
class Watch {
public:
    Watch(Run* run, int slot) : run_(run), slot_(slot) {}
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    bool hold(int fd) {
        // Without a run, as in send_metadata(), there is nothing to stop and holding succeeds.
        if (!run_) return true;
        std::lock_guard lock(run_->fd_mutex);
        if (run_->stop.load()) return false;
        run_->fds[slot_] = fd;
        return true;
    }
    ~Watch() {
        if (!run_) return;
        std::lock_guard lock(run_->fd_mutex);
        run_->fds[slot_] = -1;
    }

private:
    Run* run_;
    int slot_;
};

std::atomic<bool> g_active{false};
std::mutex g_stop_mutex;
Stop g_stop;
std::shared_future<void> g_previous;  // the last run's end
std::mutex g_title_mutex;
std::optional<std::string> g_title;
std::atomic<bool> g_title_dirty{false};

std::string system_error(int err) { return std::strerror(err); }

class Socket {
public:
    explicit Socket(int fd = -1) : fd_(fd) {}
    Socket(Socket&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    // Swapping hands the old fd to the other object, whose destructor closes it.
    Socket& operator=(Socket&& o) noexcept {
        std::swap(fd_, o.fd_);
        return *this;
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Tries the resolved addresses in order and keeps the first that connects. If none does, the error
// of the last attempt is reported.
base::Result<Socket> connect_to(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
        return base::fail(fmt::format("{}: {}", host, gai_strerror(rc)));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, &::freeaddrinfo);
    int last = ECONNREFUSED;
    for (addrinfo* a = found; a; a = a->ai_next) {
        Socket s(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
        if (s.fd() < 0) {
            last = errno;
            continue;
        }
        if (::connect(s.fd(), a->ai_addr, a->ai_addrlen) == 0) {
            // Ten seconds without progress make a later send or recv fail with EAGAIN, so a silent
            // server surfaces as an error instead of blocking the thread for good.
            timeval tv{10, 0};
            ::setsockopt(s.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            ::setsockopt(s.fd(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            return s;
        }
        last = errno;
    }
    return base::fail(fmt::format("{}: {}", host, system_error(last)));
}

base::Result<> write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error; SIGPIPE would by
        // default end the process. A send may take only part of the bytes, hence the loop.
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return base::fail(system_error(errno));
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return {};
}

// The 8 KiB buffered reader of the handshake over a second handle.
class LineReader {
public:
    // Bytes received past a line stay in the buffer, so consecutive heads must go through the same
    // reader: a 100 and a 200 may arrive in one recv.
    explicit LineReader(int fd) : fd_(fd) {}
    /// A line with its end, empty at the end of the stream.
    base::Result<std::string> line() {
        std::string out;
        for (;;) {
            if (pos_ == len_) {
                ssize_t n = ::recv(fd_, buf_, sizeof buf_, 0);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return base::fail(system_error(errno));
                }
                if (n == 0) return out;
                pos_ = 0;
                len_ = std::size_t(n);
            }
            char c = buf_[pos_++];
            out.push_back(c);
            if (c == '\n') return out;
        }
    }

private:
    int fd_;
    char buf_[8192];
    std::size_t pos_ = 0, len_ = 0;
};

// Reads one status line and its headers; the status line (empty at EOF).
base::Result<std::string> read_head(LineReader& reader) {
    auto status = reader.line();
    if (!status) return base::fail("handshake: " + status.error().message);
    if (status->empty()) return base::fail("server closed the connection mid-handshake");
    for (;;) {
        auto line = reader.line();
        if (!line) return base::fail("handshake: " + line.error().message);
        if (line->empty() || *line == "\r\n" || *line == "\n") break;
    }
    return status;
}

std::string credentials(const core::BroadcastSettings& s) {
    return base::base64_encode(fmt::format("{}:{}", s.user, s.password));
}

void discard_pending(base::Receiver<BroadcastBlock>& rx) {
    while (rx.try_recv().first == base::RecvStatus::Ok) {
    }
}

// Why the server has ended the source while no audio was sent, none while
// it is still open. A server drops a source that stays quiet (Icecast after
// its source timeout); without this look the drop went unsaid until the
// next block, and the log still read as streaming.
std::optional<std::string> server_ended(int fd) {
    char byte;
    // MSG_PEEK leaves reply bytes unread and MSG_DONTWAIT returns at once. Zero means an orderly
    // close; EAGAIN, like a waiting byte, means the connection is still open.
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0) return std::string("the server closed the connection");
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return system_error(errno);
    return std::nullopt;
}

base::Result<> send_title(const core::BroadcastSettings& settings, const std::string& mount,
                          const std::string& title, Run* run);

void maybe_send_title(const core::BroadcastSettings& settings, const std::string& mount, Run& run) {
    // The flag is cleared before the title is read, so a title set in between raises it again and
    // goes out on a later pass. A failed update is logged and not retried.
    if (!g_title_dirty.exchange(false)) return;
    std::optional<std::string> title;
    {
        std::lock_guard lock(g_title_mutex);
        title = g_title;
    }
    if (!title) return;
    if (auto sent = send_title(settings, mount, *title, &run); !sent)
        base::log_debug(kTarget, "broadcast: metadata update failed: {}", sent.error().message);
}

// One source connection; an error ends it with the text to log.
base::Result<> source_connection(const core::BroadcastSettings& settings, const std::string& mount,
                                 base::Receiver<BroadcastBlock>& rx, Run& run) {
    const std::atomic<bool>& stop = run.stop;
    std::optional<BroadcastBlock> current;
    // The encoder needs the device rate, which comes with a block, so no connection is opened
    // until audio flows. The 500 ms limit bounds how long a stop goes unnoticed here.
    while (!current) {
        auto [status, block] = rx.recv_for(std::chrono::milliseconds(500));
        if (stop.load() || status == base::RecvStatus::Closed) return {};
        if (status == base::RecvStatus::Ok) current = std::move(block);
    }
    const std::uint32_t rate = current->rate;
    const std::uint32_t kbps = snap_bitrate(settings.bitrate);
    auto encoder = Mp3Encoder::create(rate, kbps);
    if (!encoder) return base::fail("encoder: " + encoder.error().message);
    auto fd = open_source(settings, mount);
    if (!fd) return base::fail(fd.error());
    // The Socket must be declared before the Watch: locals are destroyed in reverse, so the slot
    // is cleared before the fd is closed.
    Socket socket(*fd);
    Watch watch(&run, 0);
    if (!watch.hold(socket.fd())) return {};
    base::log_info(kTarget, "broadcast: streaming to {}:{}{} at {} kbps", settings.host, settings.port, mount, kbps);
    std::vector<std::int16_t> pcm;
    std::vector<std::uint8_t> mp3;
    for (;;) {
        maybe_send_title(settings, mount, run);
        if (current) {
            // The encoder is fixed to one rate. A move from 44100 to 48000 ends this connection,
            // drops the block and lets run_broadcast() open a new one.
            if (current->rate != rate)
                return base::fail(
                    fmt::format("device rate moved {} -> {}, reopening the stream", rate, current->rate));
            to_pcm16(current->samples, pcm);
            if (auto e = (*encoder)->encode(pcm, mp3); !e) return base::fail("encoder: " + e.error().message);
            if (auto w = write_all(socket.fd(), std::string_view(reinterpret_cast<const char*>(mp3.data()), mp3.size()));
                !w)
                return base::fail("connection lost: " + w.error().message);
            current.reset();
        }
        if (stop.load()) return {};
        auto [status, block] = rx.recv_for(std::chrono::milliseconds(500));
        if (status == base::RecvStatus::Closed) return {};
        // When the wait times out there is no send that could reveal a dropped connection, so the
        // server is probed after each 500 ms of silence.
        if (status == base::RecvStatus::Ok) current = std::move(block);
        else if (auto ended = server_ended(socket.fd()))
            return base::fail("connection lost: " + *ended);
    }
}

void run_broadcast(core::BroadcastSettings settings, base::Receiver<BroadcastBlock> rx, Stop stop) {
    const std::string mount = normalise_mount(settings.mount);
    while (!stop->stop.load()) {
        auto ended = source_connection(settings, mount, rx, *stop);
        if (ended) return;
        base::log_warn(kTarget, "broadcast: {}; retrying in {}s", ended.error().message, kRetrySecs);
        // Audio queued up to the failure is stale and would otherwise open the next connection.
        discard_pending(rx);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kRetrySecs);
        while (std::chrono::steady_clock::now() < until) {
            if (stop->stop.load()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
}

}  // namespace

// Leading slashes collapse to one: "//live" gives "/live", and an empty or all-slash mount gives
// "/zyv".
std::string normalise_mount(std::string_view mount) {
    while (!mount.empty() && mount.front() == '/') mount.remove_prefix(1);
    if (mount.empty()) return "/zyv";
    return "/" + std::string(mount);
}

std::uint32_t snap_bitrate(std::uint32_t kbps) {
    static constexpr std::uint32_t rates[] = {96, 112, 128, 160, 192, 224, 256, 320};
    const std::uint32_t k = kbps == 0 ? 192 : kbps;
    std::uint32_t best = rates[0];
    for (std::uint32_t r : rates) {
        const auto d = [&](std::uint32_t x) { return x > k ? x - k : k - x; };
        // The strict comparison keeps the lower rate on a tie: 176 is 16 away from both 160 and
        // 192 and gives 160. Values beyond the table land on 96 or 320, except 0, which was taken
        // as 192.
        if (d(r) < d(best)) best = r;
    }
    return best;
}

// Works on bytes, so a UTF-8 letter is escaped byte by byte: "é & a" becomes "%C3%A9%20%26%20a".
// The slash is kept, which leaves mount paths intact.
std::string percent_encode(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '/' || c == '_' || c == '~';
        if (keep) out.push_back(char(c));
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}

void to_pcm16(const std::vector<float>& samples, std::vector<std::int16_t>& out) {
    out.clear();
    out.reserve(samples.size());
    for (float s : samples) {
        // NaN passes through both clamps unchanged and is turned into 0 below, as converting it to
        // an integer is undefined. 0.5 gives 16383 and -1 gives -32767.
        float v = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
        v = std::clamp(v, -32768.0f, 32767.0f);
        out.push_back(std::isnan(v) ? std::int16_t(0) : std::int16_t(v));
    }
}

std::string source_request(const core::BroadcastSettings& s, const std::string& mount) {
    // Expect: 100-continue lets the server accept or refuse the source before any audio is sent;
    // open_source() waits for that answer. A blank name leaves out its header.
    std::string req = fmt::format(
        "PUT {} HTTP/1.1\r\nHost: {}:{}\r\nAuthorization: Basic {}\r\nUser-Agent: zyv/{}\r\nAccept: */*\r\n"
        "Content-Type: audio/mpeg\r\nIce-Public: 0\r\nIce-Audio-Info: bitrate={}\r\nExpect: 100-continue\r\n",
        mount, s.host, s.port, credentials(s), base::program_version(), s.bitrate);
    const std::string_view name = i18n::text::trim(s.name);
    if (!name.empty()) req += fmt::format("Ice-Name: {}\r\n", name);
    req += "\r\n";
    return req;
}

bool status_says(std::string_view line, std::string_view code) {
    // Blanks on both sides: "HTTP/1.0 2000" is not a 200, and a status line
    // needs the blank after its code even when the reason phrase is empty.
    return line.find(fmt::format(" {} ", code)) != std::string_view::npos;
}

// The returned fd belongs to the caller, which has to close it; on a failure the local Socket
// closes it.
base::Result<int> open_source(const core::BroadcastSettings& settings, const std::string& mount) {
    auto socket = connect_to(settings.host, settings.port);
    if (!socket) return base::fail(socket.error());
    int one = 1;
    ::setsockopt(socket->fd(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (auto w = write_all(socket->fd(), source_request(settings, mount)); !w)
        return base::fail("handshake: " + w.error().message);
    {
        Socket second(::dup(socket->fd()));
        if (second.fd() < 0) return base::fail("handshake: " + system_error(errno));
        LineReader reader(second.fd());
        auto status = read_head(reader);
        if (!status) return base::fail(status.error());
        // The interim 100 is optional, as a server may answer 200 directly. After a 100 the final
        // status is read from the same reader, and a second 100 counts as a failure.
        if (status_says(*status, "100")) {
            status = read_head(reader);
            if (!status) return base::fail(status.error());
            if (status_says(*status, "100")) return base::fail("server never accepted the source");
        }
        if (!status_says(*status, "200"))
            return base::fail(fmt::format("server refused the source: {}", i18n::text::trim(*status)));
    }
    return socket->release();
}

namespace {

base::Result<> send_title(const core::BroadcastSettings& settings, const std::string& mount,
                          const std::string& title, Run* run) {
    auto socket = connect_to(settings.host, settings.port);
    if (!socket) return base::fail(socket.error());
    Watch watch(run, 1);
    if (!watch.hold(socket->fd())) return {};
    // Without a charset the server takes the song for Latin-1 and garbles
    // every non-ASCII title.
    const std::string req = fmt::format(
        "GET /admin/metadata?mode=updinfo&mount={}&song={}&charset=UTF-8 HTTP/1.0\r\nHost: {}:{}\r\n"
        "Authorization: Basic {}\r\n"
        "User-Agent: zyv/{}\r\n\r\n",
        percent_encode(mount), percent_encode(title), settings.host, settings.port, credentials(settings),
        base::program_version());
    if (auto w = write_all(socket->fd(), req); !w) return base::fail(w.error());
    char buf[4096];
    // The reply is read and dropped. An HTTP/1.0 server closes after answering, which ends the
    // loop, as do an error, the ten-second limit and halt().
    while (::recv(socket->fd(), buf, sizeof buf, 0) > 0) {
    }
    return {};
}

}  // namespace

base::Result<> send_metadata(const core::BroadcastSettings& settings, const std::string& mount,
                             const std::string& title) {
    return send_title(settings, mount, title, nullptr);
}

// Without settings this only stops the current run. g_previous is left in place then, so a later
// start still waits for the halted run.
void broadcast_start(std::optional<core::BroadcastSettings> settings) {
    g_active.store(settings.has_value());
    broadcast_feeding().store(false);
    {
        std::lock_guard lock(g_stop_mutex);
        if (g_stop) g_stop->halt();
        g_stop.reset();
    }
    install_broadcast_sender(std::nullopt);
    if (!settings) return;
    if (i18n::text::trim(settings->host).empty()) {
        base::log_warn(kTarget, "broadcast: configured without a host, staying off");
        return;
    }
    auto [tx, rx] = base::make_channel<BroadcastBlock>(kQueueBlocks);
    auto stop = std::make_shared<Run>();
    std::shared_future<void> previous;
    {
        std::lock_guard lock(g_stop_mutex);
        g_stop = stop;
        // Chains the runs: this one takes the last run's end to wait on and leaves its own for the
        // next.
        previous = std::exchange(g_previous, stop->ended.get_future().share());
    }
    install_broadcast_sender(std::move(tx));
    broadcast_feeding().store(true);
    // Makes a new run announce the current title even if it has not changed.
    g_title_dirty.store(true);
    std::thread([s = std::move(*settings), r = std::move(rx), stop, previous]() mutable {
        // Each run waits for the one before, which waited for its own.
        if (previous.valid()) previous.wait();
        if (!stop->stop.load()) run_broadcast(std::move(s), std::move(r), stop);
        // Set even when the run was stopped before it began, since the next run blocks on it.
        stop->ended.set_value();
    }).detach();
}

void broadcast_set_title(std::optional<std::string> title) {
    {
        std::lock_guard lock(g_title_mutex);
        g_title = std::move(title);
    }
    // Raised after the title is stored, so a thread that sees the flag reads the new title. An
    // empty optional sends nothing.
    g_title_dirty.store(true);
}

bool broadcast_active() { return g_active.load(); }

}  // namespace zyv::playback::broadcast
