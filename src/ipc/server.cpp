/*
 * Publishes a listening Unix socket under its final name, then serves it from detached threads.
 * ipc_bind yields the listener with a guard holding path and inode; ipc_spawn_server moves the
 * listener into the accept thread and gives the guard, the request receiver and the shared event
 * hub to the caller. A connection that passes the user check runs on its own thread with a copy of
 * the request sender. remove_socket_if_ours later reads the guard to decide whether the file may
 * go.
 */
#include "ipc/server.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "ipc/connection.h"
#include "ipc/socket_path.h"

namespace zyv::ipc {
namespace {

std::string os_error(std::string_view what, int err) {
    return fmt::format("{}: {} (os error {})", what, std::strerror(err), err);
}

// The size test leaves room for the closing NUL that the memset provides. A path with a NUL inside
// is refused because the kernel would not read it as the same path.
bool make_address(const std::filesystem::path& path, sockaddr_un& addr) {
    const std::string& text = path.native();
    if (text.size() >= sizeof(addr.sun_path) || text.find('\0') != std::string::npos) return false;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, text.data(), text.size());
    return true;
}

// True when a server answers at `path`.
bool someone_listens(const std::filesystem::path& path) {
    sockaddr_un addr{};
    if (!make_address(path, addr)) return false;
    UniqueFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!probe.valid()) return false;
    return ::connect(probe.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

std::optional<ino_t> inode_of(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_ino;
}

// Only this user's own programs may drive the player.
bool peer_is_this_user(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    // The kernel recorded these credentials when the peer connected, so nothing the client sends
    // enters the check.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
    return cred.uid == ::geteuid();
}

void accept_loop(UniqueFd listener, base::Sender<AppRequest> requests, std::shared_ptr<EventHub> hub,
                 ServerOptions options) {
    for (;;) {
        int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        UniqueFd conn(fd);
        if (!peer_is_this_user(conn.get())) continue;  // closed at once
        try {
            // Only the connection is moved; sender, hub and options are copied, as the loop needs
            // them for the next client.
            std::thread(serve_connection, std::move(conn), requests, hub, options).detach();
        } catch (const std::system_error&) {
            // failed to spawn thread: the connection is closed with it
        }
    }
}

}  // namespace

void Replier::send(IpcAnswer answer) { tx_.try_send(std::move(answer)); }

base::Result<BoundSocket> ipc_bind(const std::filesystem::path& path) {
    // A successful connect means a live server. A file left by a dead process refuses the
    // connection and is replaced by the rename below.
    if (someone_listens(path)) return base::fail("another instance already serves this socket");
    ensure_socket_folder(path);
    std::filesystem::path temp = path;
    // For zyv-ipc-ab.sock and process 4321 the temporary name is zyv-ipc-ab.4321.sock, so two
    // starting processes do not share one.
    temp.replace_extension(fmt::format("{}.sock", ::getpid()));
    ::unlink(temp.c_str());

    sockaddr_un addr{};
    if (!make_address(temp, addr)) return base::fail(os_error("bind " + temp.native(), ENAMETOOLONG));
    UniqueFd sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!sock.valid()) return base::fail(os_error("socket", errno));
    // The socket file must never be reachable by others, not even for a moment.
    mode_t old_mask = ::umask(0177);
    int rc = ::bind(sock.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // Kept now, before a later call can overwrite errno.
    int bind_err = errno;
    ::umask(old_mask);
    if (rc != 0) return base::fail(os_error("bind " + temp.native(), bind_err));
    if (::listen(sock.get(), SOMAXCONN) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return base::fail(os_error("listen", err));
    }
    ::chmod(temp.c_str(), 0600);
    // Listening starts before the rename, so a client that finds the final name can already
    // connect.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return base::fail(os_error("rename to " + path.native(), err));
    }
    BoundSocket bound;
    bound.listener = std::move(sock);
    // The inode is read after the rename, since the guard must describe the file at the final
    // path.
    bound.guard = {path, inode_of(path)};
    return bound;
}

base::Result<IpcServer> ipc_spawn_server(BoundSocket bound, ServerOptions options) {
    auto [tx, rx] = base::make_channel<AppRequest>();
    auto hub = std::make_shared<EventHub>();
    try {
        std::thread(accept_loop, std::move(bound.listener), std::move(tx), hub, options).detach();
    } catch (const std::system_error&) {
        return base::fail("failed to spawn thread");
    }
    IpcServer server;
    server.requests = std::move(rx);
    server.hub = std::move(hub);
    server.guard = std::move(bound.guard);
    return server;
}

// Another instance may have renamed its own socket over the path since; its inode then differs and
// the file stays. A guard without an inode also leaves the file alone.
void remove_socket_if_ours(const SocketGuard& guard) {
    if (!guard.inode) return;
    auto now = inode_of(guard.path);
    if (!now || *now != *guard.inode) return;
    ::unlink(guard.path.c_str());
}

}  // namespace zyv::ipc
