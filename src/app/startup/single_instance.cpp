/*
 * Holds both ends of the instance socket. hand_off tries to reach a listener and send it the
 * launch; its default result, BecomeInstance, covers a failed connection or write, after which
 * become_instance can bind a socket for this process. The inode kept there lets
 * remove_socket_if_ours tell that socket file from a later one at the same path.
 */
#include "app/startup/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/startup/socket_path.h"
#include "base/log.h"
#include "base/utf8.h"
#include "ipc/socket_path.h"

namespace zyv::startup {

namespace {

bool make_address(const std::filesystem::path& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // One byte must stay for the terminating null left by the memset: with Linux's 108-byte
    // sun_path, 107 bytes is the longest path accepted.
    if (path.native().size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.native().size());
    return true;
}

UniqueFd connect_to(const std::filesystem::path& path) {
    sockaddr_un addr;
    if (!make_address(path, addr)) return {};
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return {};
    if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return {};
    return fd;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a peer that hung up into an error return instead of SIGPIPE. A short
        // send continues with the remaining bytes.
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::filesystem::path canonical_or_same(const std::filesystem::path& p) {
    std::error_code ec;
    auto c = std::filesystem::canonical(p, ec);
    return ec ? p : c;
}

}  // namespace

HandOffResult hand_off(const std::filesystem::path& socket_path, const Launch& launch) {
    UniqueFd fd = connect_to(socket_path);
    if (!fd) return {};

    Launch absolute{launch.enqueue, {}};
    absolute.files.reserve(launch.files.size());
    for (const auto& f : launch.files) {
        // Resolved on this side because the receiver may have a different working directory, where
        // a relative name would mean another file.
        absolute.files.push_back(canonical_or_same(f));
        if (!base::utf8::is_valid(absolute.files.back().native()))
            return {HandOffOutcome::Unencodable, absolute.files.back()};
    }
    auto message = encode_launch(absolute);
    if (!message) return {};  // unreachable after the check above; stay an instance
    if (!write_all(fd.get(), *message)) return {};
    return {HandOffOutcome::HandedOff, {}};
}

ListenerState become_instance(const std::filesystem::path& socket_path) {
    ipc::ensure_socket_folder(socket_path);
    auto temp = temporary_socket_path(socket_path, ::getpid());
    ::unlink(temp.c_str());

    sockaddr_un addr;
    if (!make_address(temp, addr)) return {};
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return {};
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return {};
    if (::listen(fd.get(), SOMAXCONN) != 0) {
        ::unlink(temp.c_str());
        return {};
    }
    ::chmod(temp.c_str(), 0600);
    // Renaming only after listen means a client that connects through socket_path finds a socket
    // already taking connections. The rename changes the file's name, not the bound socket.
    if (::rename(temp.c_str(), socket_path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return {};
    }
    ListenerState state;
    state.socket = std::move(fd);
    struct stat st;
    // If stat fails, the listener still runs but no inode is kept, so remove_socket_if_ours will
    // leave the file in place.
    if (::stat(socket_path.c_str(), &st) == 0) state.inode = st.st_ino;
    return state;
}

void remove_socket_if_ours(const std::filesystem::path& socket_path, std::optional<ino_t> inode) {
    if (!inode) return;
    struct stat st;
    if (::stat(socket_path.c_str(), &st) != 0 || st.st_ino != *inode) return;
    ::unlink(socket_path.c_str());
}

}  // namespace zyv::startup
