#pragma once
// A stand-in for zyv's control socket: answers hello and ai.status, records
// every request, and can be told to answer a method with an error or to break
// the connection at a chosen point.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace zyv::mcp::testing {

using FakeJson = nlohmann::ordered_json;

struct Recorded {
    int connection;  // 1 for the first connection accepted
    FakeJson request;
};

class FakeZyv {
public:
    explicit FakeZyv(std::filesystem::path path) : path_(std::move(path)) {}
    ~FakeZyv() { stop(); }

    void start() {
        listen_fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path_.c_str(), sizeof(addr.sun_path) - 1);
        ::unlink(path_.c_str());
        if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_fd_, 8) != 0)
            std::abort();
        running_ = true;
        thread_ = std::thread([this] { run(); });
    }

    void stop() {
        if (!running_.exchange(false)) return;
        thread_.join();
        ::close(listen_fd_);
        ::unlink(path_.c_str());
    }

    // What ai.status answers.
    void set_status(FakeJson status) {
        std::lock_guard lock(mutex_);
        status_ = std::move(status);
    }
    // The whole answer object for a method, without jsonrpc and id (e.g.
    // {"result": ...} or {"error": ...}). Methods not set answer {"result":{"called": method}}.
    void set_answer(const std::string& method, FakeJson answer) {
        std::lock_guard lock(mutex_);
        answers_[method] = std::move(answer);
    }
    /// The next `times` requests of `method` are read and left unanswered, and
    /// the connection is closed.
    void drop_on(const std::string& method, int times = 1) {
        std::lock_guard lock(mutex_);
        drops_[method] += times;
    }
    /// After answering the next ai.status the connection is closed at once.
    void close_after_status() { close_after_status_ = true; }
    /// Closes the current connection, as a restarted zyv would have.
    void close_connection() { kick_ = true; }

    std::vector<Recorded> requests() {
        std::lock_guard lock(mutex_);
        return recorded_;
    }
    /// The methods received, hello and ai.status left out.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& r : requests()) {
            std::string m = r.request.value("method", "");
            if (m != "hello" && m != "ai.status") out.push_back(m);
        }
        return out;
    }
    int connections() const { return connections_; }
    void clear() {
        std::lock_guard lock(mutex_);
        recorded_.clear();
    }

private:
    void run() {
        while (running_) {
            pollfd p{listen_fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            serve(fd, ++connections_);
            ::close(fd);
        }
    }

    void serve(int fd, int connection) {
        std::string buffer;
        while (running_) {
            if (kick_.exchange(false)) return;
            auto nl = buffer.find('\n');
            if (nl == std::string::npos) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                char chunk[8192];
                ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) return;
                buffer.append(chunk, static_cast<std::size_t>(n));
                continue;
            }
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            FakeJson request = FakeJson::parse(line, nullptr, false);
            if (!answer(fd, connection, line, request)) return;
        }
    }

    // False when the connection is to be closed.
    bool answer(int fd, int connection, const std::string& line, const FakeJson& request) {
        std::unique_lock lock(mutex_);
        recorded_.push_back({connection, request});
        std::string method = request.is_object() ? request.value("method", "") : "";
        if (auto d = drops_.find(method); d != drops_.end() && d->second > 0) {
            --d->second;
            return false;
        }
        FakeJson reply = FakeJson::object();
        reply["jsonrpc"] = "2.0";
        reply["id"] = request.is_object() && request.contains("id") ? request["id"] : FakeJson(nullptr);
        if (request.is_discarded()) {
            reply["error"] = {{"code", -32700}, {"message", "parse error: " + line}};
        } else if (method == "hello") {
            reply["result"] = {{"name", "zyv"}, {"version", "1.32.0"}, {"protocol", 1}};
        } else if (method == "ai.status") {
            reply["result"] = status_;
        } else if (auto a = answers_.find(method); a != answers_.end()) {
            for (auto& [k, v] : a->second.items()) reply[k] = v;
        } else {
            reply["result"] = {{"called", method}};
        }
        lock.unlock();
        // Refuse further input before the answer leaves, so the client's next
        // write fails for certain.
        bool closing = method == "ai.status" && close_after_status_.exchange(false);
        if (closing) ::shutdown(fd, SHUT_RD);
        std::string out = reply.dump() + "\n";
        if (::send(fd, out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size())) return false;
        return !closing;
    }

    std::filesystem::path path_;
    int listen_fd_ = -1;
    std::atomic<bool> running_{false};
    std::atomic<bool> close_after_status_{false};
    std::atomic<bool> kick_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
    std::mutex mutex_;
    FakeJson status_ = {{"enabled", true}, {"mcp", true}, {"plugins", true}};
    std::map<std::string, FakeJson> answers_;
    std::map<std::string, int> drops_;
    std::vector<Recorded> recorded_;
};

}  // namespace zyv::mcp::testing
