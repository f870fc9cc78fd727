#pragma once
// A plain Unix-socket client and a private temporary folder for the server tests.

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

namespace zyv::ipc::testing {

/// mkdtemp folder (mode 0700), removed with everything in it.
class TempFolder : public zyv::test::ScratchFolder {
public:
    TempFolder() : ScratchFolder("zyv-ipc-test-") {}
};

inline unsigned file_mode(const std::filesystem::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

/// A blocking client whose reads give up after a deadline.
class TestClient {
public:
    explicit TestClient(const std::filesystem::path& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~TestClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    TestClient(const TestClient&) = delete;

    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    /// The next line without its line feed; nullopt at end of stream or deadline.
    std::optional<std::string> read_line(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            if (!fill(deadline)) return std::nullopt;
        }
    }

    /// True when the server closed the stream (reading sees its end) in time.
    bool sees_end(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + wait;
        while (fill(deadline)) buffer_.clear();
        return ended_;
    }

    /// Sends one line and reads one line.
    std::optional<std::string> call(const std::string& line) {
        if (!send(line + "\n")) return std::nullopt;
        return read_line();
    }

    /// hello with protocol 1, answered.
    bool handshake() {
        auto reply = call(R"({"id":0,"method":"hello","params":{"protocol":1}})");
        return reply && reply->find("\"result\"") != std::string::npos;
    }

private:
    bool fill(std::chrono::steady_clock::time_point deadline) {
        if (fd_ < 0 || ended_) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buf[65536];
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) {
            ended_ = true;
            return false;
        }
        buffer_.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    int fd_ = -1;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace zyv::ipc::testing
