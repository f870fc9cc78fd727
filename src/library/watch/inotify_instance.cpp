/*
 * Wraps the system calls for an inotify instance and for an eventfd used as a wake signal, with an
 * owner type that closes its descriptor. The openers report failure as a result, while signal()
 * and drain() ignore theirs.
 */
#include "library/watch/inotify_instance.h"

#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zyv::library::inotify {

Fd& Fd::operator=(Fd&& o) noexcept {
    // Without this check a self-move would close the descriptor it is meant to keep.
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.release();
    }
    return *this;
}

Fd::~Fd() {
    if (fd_ >= 0) ::close(fd_);
}

int Fd::release() { return std::exchange(fd_, -1); }

base::Result<Fd> open_instance() {
    // IN_NONBLOCK lets a reader empty the queue and then get EAGAIN instead of hanging.
    int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return base::fail(std::string("inotify: ") + std::strerror(errno));
    return Fd(fd);
}

base::Result<Fd> open_wake() {
    int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0) return base::fail(std::string("eventfd: ") + std::strerror(errno));
    return Fd(fd);
}

AddResult add_folder_watch(const Fd& instance, const std::filesystem::path& folder, bool follow_link) {
    constexpr std::uint32_t mask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                   IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;
    AddResult result;
    result.wd = ::inotify_add_watch(instance.get(), folder.c_str(), follow_link ? mask : mask | IN_DONT_FOLLOW);
    if (result.wd < 0) {
        // ENOSPC here means the kernel's watch limit is used up, which a caller can then tell from
        // a bad folder.
        result.no_space = errno == ENOSPC;
        result.error = std::strerror(errno);
    }
    return result;
}

void remove_watch(const Fd& instance, int wd) { ::inotify_rm_watch(instance.get(), wd); }

void signal(const Fd& wake) {
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wake.get(), &one, sizeof one);
}

void drain(const Fd& wake) {
    // Reading resets the counter to 0, so several signals before one drain count as a single wake;
    // with none pending the non-blocking read returns at once.
    std::uint64_t value = 0;
    [[maybe_unused]] auto n = ::read(wake.get(), &value, sizeof value);
}

}  // namespace zyv::library::inotify
