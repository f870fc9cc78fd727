#pragma once
// The kernel's inotify facility behind one owning handle, plus the eventfd the
// watcher's worker is woken with.

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.h"

namespace zyv::library::inotify {

/// An owned file descriptor, closed on destruction.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(o.release()) {}
    Fd& operator=(Fd&& o) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();
    int get() const { return fd_; }
    int release();

private:
    int fd_ = -1;
};

/// A non-blocking inotify instance.
base::Result<Fd> open_instance();

/// A non-blocking eventfd used only to wake a poll.
base::Result<Fd> open_wake();

/// Adds or refreshes the watch of one folder; a symbolic link is followed
/// only with `follow_link`.
/// The watch descriptor, or the system's error text; `no_space` is set when
/// the kernel's watch limit was the reason.
struct AddResult {
    int wd = -1;
    std::string error;
    bool no_space = false;
};
AddResult add_folder_watch(const Fd& instance, const std::filesystem::path& folder, bool follow_link);

void remove_watch(const Fd& instance, int wd);

/// Wakes whoever polls `wake`; drain() resets it.
void signal(const Fd& wake);
void drain(const Fd& wake);

}  // namespace zyv::library::inotify
