/*
 * Holds a descriptor, or -1 for none; a move leaves -1 in the source, so ownership passes to one
 * holder, which closes it on reset or destruction.
 */
#pragma once
// Owner of one file descriptor; closes it when it goes.

#include <unistd.h>

#include <utility>

namespace zyv::startup {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) noexcept : fd_(fd) {}
    UniqueFd(UniqueFd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept {
        if (this != &o) reset(std::exchange(o.fd_, -1));
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    explicit operator bool() const noexcept { return valid(); }
    // Gives the descriptor up without closing it; closing is now the caller's job.
    int release() noexcept { return std::exchange(fd_, -1); }
    // Pass a descriptor other than the one held, which is closed first.
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

}  // namespace zyv::startup
