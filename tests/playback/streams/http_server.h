#pragma once
// A small HTTP server on 127.0.0.1 for stream tests: one thread per
// connection, the handler writes whatever bytes it likes and may stall or
// drop the connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zyv::playback::testing {

struct HttpRequest {
    std::string method, path;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::vector<std::string> header_order;       // names as sent, in order
    std::optional<std::uint64_t> range_start;
};

class HttpConn {
public:
    HttpConn(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
    bool write(std::string_view bytes) {
        while (!bytes.empty()) {
            if (stopping_) return false;
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(std::size_t(n));
        }
        return true;
    }
    bool stopping() const { return stopping_; }
    int fd() const { return fd_; }

private:
    int fd_;
    const std::atomic<bool>& stopping_;
};

class HttpServer {
public:
    using Handler = std::function<void(const HttpRequest&, HttpConn&)>;
    explicit HttpServer(Handler handler) : handler_(std::move(handler)) {
        listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { accept_loop(); });
    }
    ~HttpServer() {
        stopping_ = true;
        ::shutdown(listen_fd_, SHUT_RDWR);
        ::close(listen_fd_);
        acceptor_.join();
        {
            std::lock_guard lock(mutex_);
            for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
        }
        for (auto& t : workers_) t.join();  // no more are added once the acceptor ended
    }
    std::uint16_t port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_.load(); }
    std::vector<HttpRequest> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void accept_loop() {
        while (!stopping_) {
            int fd = ::accept(listen_fd_, nullptr, nullptr);
            if (fd < 0) return;
            std::lock_guard lock(mutex_);
            open_fds_.push_back(fd);
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }
    void serve(int fd) {
        std::string head;
        char c;
        while (head.find("\r\n\r\n") == std::string::npos) {
            if (::recv(fd, &c, 1, 0) != 1) {
                ::close(fd);
                return;
            }
            head.push_back(c);
        }
        HttpRequest req;
        std::size_t line_end = head.find("\r\n");
        std::string first = head.substr(0, line_end);
        std::size_t sp = first.find(' ');
        req.method = first.substr(0, sp);
        req.path = first.substr(sp + 1, first.find(' ', sp + 1) - sp - 1);
        std::size_t pos = line_end + 2;
        while (pos < head.size()) {
            std::size_t e = head.find("\r\n", pos);
            std::string line = head.substr(pos, e - pos);
            pos = e + 2;
            std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            req.header_order.push_back(name);
            for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            req.headers[name] = value;
        }
        if (auto r = req.headers.find("range"); r != req.headers.end() && r->second.starts_with("bytes="))
            req.range_start = std::stoull(r->second.substr(6));
        ++requests_;
        {
            std::lock_guard lock(mutex_);
            seen_.push_back(req);
        }
        HttpConn conn(fd, stopping_);
        handler_(req, conn);
        ::shutdown(fd, SHUT_RDWR);
        std::lock_guard lock(mutex_);
        std::erase(open_fds_, fd);
        ::close(fd);
    }

    Handler handler_;
    int listen_fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<int> open_fds_;
    std::vector<HttpRequest> seen_;
};

}  // namespace zyv::playback::testing
