/*
 * Talks to the Discord client over a Unix stream socket, in frames of an 8-byte header and a JSON
 * payload. Connecting walks the candidate paths until one belongs to this user and answers the
 * handshake; commands and the close frame then go out through send_frame on the same descriptor.
 * That descriptor is the whole connection state, with -1 for none, and drop is what resets it.
 * Nothing here locks, so one thread at a time may use a client.
 */
#include "services/discord_presence/ipc_client.h"

#include <QUuid>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zyv::services::discord_presence {
namespace {

// A Discord client that stops answering must not hold the task for long.
constexpr int kTimeoutSecs = 5;

// Shifting makes the byte order independent of the machine: 258 becomes 02 01 00 00.
void put_le32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Each byte is widened to unsigned 32 bits before its shift; as a plain int, a top byte of 0x80 or
// more would shift into the sign bit.
std::uint32_t get_le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::string errno_text(int e) {
    return std::strerror(e);
}

void set_timeouts(int fd) {
    timeval tv{kTimeoutSecs, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// The socket may sit in a folder other users can write to: only a peer of
// this user is taken for Discord.
bool peer_is_this_user(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    // A peer whose identity cannot be read counts as a stranger.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::geteuid();
}

// The caller owns the returned descriptor; on each failure after its creation it is closed here.
base::Result<int> open_socket(const std::filesystem::path& path) {
    const std::string p = path.string();
    sockaddr_un addr{};
    // The `>=` keeps room for the terminating zero, which the copy below includes: with Linux's
    // 108-byte sun_path, 107 characters fit and 108 are refused.
    if (p.size() >= sizeof addr.sun_path) return base::fail("socket path too long");
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return base::fail(errno_text(errno));
    // Set before connecting, because on Linux the send time-out also limits a connect that has to
    // wait.
    set_timeouts(fd);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first, since close may overwrite errno.
        const int e = errno;
        ::close(fd);
        return base::fail(fmt::format("{}: {}", p, errno_text(e)));
    }
    if (!peer_is_this_user(fd)) {
        ::close(fd);
        return base::fail(fmt::format("{}: served by another user", p));
    }
    return fd;
}

}  // namespace

// Opcode 2 with "{}" gives ten bytes: 02 00 00 00, 02 00 00 00, then the two braces. The length
// counts the payload alone, without the header.
std::string encode_frame(std::uint32_t opcode, std::string_view payload) {
    std::string out;
    out.reserve(8 + payload.size());
    put_le32(out, opcode);
    put_le32(out, static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
    return out;
}

std::vector<std::filesystem::path> ipc_socket_candidates() {
    std::vector<std::filesystem::path> folders;
    // Only absolute paths are taken; an unset, empty or relative value is passed over.
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
        if (const char* v = std::getenv(var); v && *v == '/') folders.emplace_back(v);
    folders.emplace_back("/tmp");
    // One folder named twice would be waited on twice by a silent peer.
    for (auto& f : folders) f = f.lexically_normal();
    // The first of two equal folders stays, which keeps the order of preference. The inner loop
    // runs from the end, so an erase does not shift entries it has still to visit: with three
    // folders and i = 0, j is 2, then 1.
    for (std::size_t i = 0; i < folders.size(); ++i)
        for (std::size_t j = folders.size(); j-- > i + 1;)
            if (folders[j] == folders[i]) folders.erase(folders.begin() + std::ptrdiff_t(j));
    // Each folder gives 30 paths, ten for each of three places, so two folders give 60.
    std::vector<std::filesystem::path> out;
    for (const auto& folder : folders)
        for (const char* sub : {"", "app/com.discordapp.Discord", "snap.discord"})
            for (int i = 0; i < 10; ++i)
                out.push_back((*sub ? folder / sub : folder) / fmt::format("discord-ipc-{}", i));
    return out;
}

IpcClient::IpcClient(std::string application_id) : application_id_(std::move(application_id)) {}

// Closes the socket without a close frame; a caller that wants one sent calls close() first.
IpcClient::~IpcClient() {
    drop();
}

void IpcClient::drop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

base::Result<> IpcClient::connect() {
    drop();
    // Holds the latest failure while the search goes on, so the caller gets the reason of the last
    // socket that failed.
    std::string last = "no Discord socket found";
    for (const auto& path : ipc_socket_candidates()) {
        std::error_code ec;
        // symlink_status does not follow links, so a link to a socket is skipped. The error_code
        // form makes a missing path simply not a socket, without an exception.
        if (!std::filesystem::is_socket(std::filesystem::symlink_status(path, ec))) continue;
        auto fd = open_socket(path);
        if (!fd) {
            last = fd.error().message;
            continue;
        }
        // The member owns the descriptor from here on, so each failure below must drop it before
        // the next candidate replaces it.
        fd_ = *fd;
        const core::Json hello = {{"v", 1}, {"client_id", application_id_}};
        if (auto sent = send_frame(0, hello.dump()); !sent) {
            last = sent.error().message;
            drop();
            continue;
        }
        auto reply = read_frame();
        if (!reply) {
            last = reply.error().message;
            drop();
            continue;
        }
        core::Json parsed;
        try {
            parsed = core::Json::parse(reply->second);
        } catch (const std::exception& e) {
            last = fmt::format("unreadable handshake reply: {}", e.what());
            drop();
            continue;
        }
        // Opcode 2 is the close frame, the same one close() sends; as an answer to the handshake
        // it means a refusal.
        if (reply->first == 2) {
            last = fmt::format("Discord refused the handshake: {}", reply->second);
            drop();
            continue;
        }
        return {};
    }
    return base::fail(last);
}

base::Result<> IpcClient::send_frame(std::uint32_t opcode, const std::string& payload) {
    if (fd_ < 0) return base::fail("not connected");
    const std::string frame = encode_frame(opcode, payload);
    std::size_t off = 0;
    while (off < frame.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; a SIGPIPE would by default end
        // the process. The call may take only part of the frame: if 60 of 100 bytes go out, the
        // next round sends the other 40.
        const ssize_t n = ::send(fd_, frame.data() + off, frame.size() - off, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return base::fail(fmt::format("write failed: {}", errno_text(errno)));
        }
        off += static_cast<std::size_t>(n);
    }
    return {};
}

base::Result<std::pair<std::uint32_t, std::string>> IpcClient::read_frame() {
    auto read_exact = [this](unsigned char* dst, std::size_t n) -> base::Result<> {
        std::size_t got = 0;
        while (got < n) {
            const ssize_t r = ::recv(fd_, dst + got, n - got, 0);
            // On a stream socket, zero bytes means the peer has closed; without this return the
            // loop would spin forever.
            if (r == 0) return base::fail("Discord closed the connection");
            if (r < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return base::fail("no reply from Discord in time");
                return base::fail(fmt::format("read failed: {}", errno_text(errno)));
            }
            got += static_cast<std::size_t>(r);
        }
        return {};
    };
    unsigned char head[8];
    if (auto ok = read_exact(head, 8); !ok) return base::fail(ok.error());
    const std::uint32_t opcode = get_le32(head);
    const std::uint32_t length = get_le32(head + 4);
    // Checked before the payload is allocated, as the peer chooses the length: 65536 bytes pass,
    // 65537 do not.
    if (length > kMaxFrame) return base::fail(fmt::format("reply of {} bytes refused", length));
    std::string payload(length, '\0');
    if (auto ok = read_exact(reinterpret_cast<unsigned char*>(payload.data()), length); !ok)
        return base::fail(ok.error());
    return std::pair{opcode, std::move(payload)};
}

// Replies to activity commands are never read: whatever arrived is thrown
// away without waiting, so the socket's buffer cannot fill and stall Discord.
void IpcClient::drain() {
    if (fd_ < 0) return;
    char buf[4096];
    for (;;) {
        const ssize_t r = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
        if (r > 0) continue;
        if (r < 0 && errno == EINTR) continue;
        // Reached on an empty buffer, a closed peer or another error; a broken connection shows up
        // in the next send.
        return;
    }
}

base::Result<> IpcClient::send_command(core::Json activity) {
    drain();
    core::Json command = core::Json::object();
    command["cmd"] = "SET_ACTIVITY";
    command["args"] = {{"pid", static_cast<std::int64_t>(::getpid())},
                       {"activity", std::move(activity)}};
    // A fresh id for each command.
    command["nonce"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    auto sent = send_frame(1, command.dump());
    drain();
    return sent;
}

base::Result<> IpcClient::set_activity(const core::Json& activity) {
    return send_command(activity);
}

// A null activity in the same command takes the card down.
base::Result<> IpcClient::clear_activity() {
    return send_command(nullptr);
}

// The socket is closed even if the frame could not be sent, and the result tells only about the
// sending. Without a connection this succeeds and does nothing.
base::Result<> IpcClient::close() {
    if (fd_ < 0) return {};
    auto sent = send_frame(2, "{}");
    drop();
    return sent;
}

}  // namespace zyv::services::discord_presence
