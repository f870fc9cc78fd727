/*
 * Holds at most one descriptor, with -1 meaning none; a move leaves -1 behind, so a single owner
 * closes it.
 */
#pragma once
// An owned file descriptor, closed when dropped.

#include <unistd.h>

#include <utility>

namespace zyv::ipc {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) noexcept : fd_(fd) {}
    UniqueFd(UniqueFd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    // The old descriptor ends up in the parameter and is closed when that is destroyed.
    UniqueFd& operator=(UniqueFd o) noexcept {
        std::swap(fd_, o.fd_);
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    int release() noexcept { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

}  // namespace zyv::ipc
