/*
 * Serves canned replies on a loopback port from a single background thread. The constructor binds
 * and starts the thread, run accepts one connection at a time, and serve records the request head
 * and then sends the reply. The test thread and the server thread share the reply, the request
 * list and the release flag under one mutex. The reply is copied once the head is in, so set_reply
 * has to come before the request it is meant for.
 */
#include "http_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace zyv::romanize::testing {
namespace {

bool send_all(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        // A client that hangs up early, as a cancelled download may, gives an error here instead
        // of a SIGPIPE that would end the test process. send may also take only part of the data,
        // hence the loop.
        const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        n -= static_cast<std::size_t>(sent);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

HttpServer::HttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname reads it back below.
    addr.sin_port = 0;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener_, 8) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, so the thread sees a listening socket and a throw above leaves no thread
    // running.
    thread_ = std::thread([this] { run(); });
}

HttpServer::~HttpServer() {
    // The flag comes first, then the wake-up for a reply on hold. The listener is closed only
    // after the join, because run polls it until then.
    stop_ = true;
    release();
    thread_.join();
    ::close(listener_);
}

void HttpServer::set_reply(Reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
    // An earlier release does not carry over to the new reply.
    released_ = false;
}

void HttpServer::release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    released_cv_.notify_all();
}

std::string HttpServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> HttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::run() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms timeout is what lets an idle loop notice stop_.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

void HttpServer::serve(int fd) {
    std::string head;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        if (std::chrono::steady_clock::now() > deadline) return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[2048];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        head.append(buf, static_cast<std::size_t>(n));
    }
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
        // Copied under the lock and sent without it, so a slow client does not block requests() or
        // release().
        reply = reply_;
    }
    std::string out =
        fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n", reply.status, reason(reply.status));
    if (reply.content_length) out += fmt::format("Content-Length: {}\r\n", *reply.content_length);
    out += "\r\n";
    if (!send_all(fd, out.data(), out.size())) return;
    std::size_t first = reply.body.size();
    // A hold beyond the body's end has no effect. With a body of 300000 and a hold of 200000, the
    // last 100000 bytes wait.
    if (reply.hold_after) first = std::min(first, *reply.hold_after);
    if (!send_all(fd, reply.body.data(), first)) return;
    if (first < reply.body.size()) {
        std::unique_lock lock(mutex_);
        // After ten seconds without a release the rest is sent anyway.
        released_cv_.wait_for(lock, std::chrono::seconds(10), [&] { return released_; });
        lock.unlock();
        send_all(fd, reply.body.data() + first, reply.body.size() - first);
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace zyv::romanize::testing
