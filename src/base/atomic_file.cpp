#include "base/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace zyv::base {

namespace {

Error os_error(std::string_view what, const std::filesystem::path& path, int err) {
    return Error(fmt::format("{} {}: {}", what, path.string(), std::strerror(err)));
}

}  // namespace

int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) noexcept {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) return errno;
    return 0;
}

Result<> sync_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail(os_error("cannot open folder", folder, errno));
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    // Some file systems refuse fsync on folders; the rename itself is still done.
    if (rc != 0 && err != EINVAL && err != EROFS)
        return fail(os_error("cannot sync folder", folder, err));
    return {};
}

Result<> write_file_atomic(const std::filesystem::path& target, const std::filesystem::path& temp,
                           std::string_view bytes, FileMode mode) {
    mode_t perms = mode == FileMode::Private ? 0600 : 0644;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, perms);
    if (fd < 0) return fail(os_error("cannot create", temp, errno));
    // An existing temporary file keeps its old mode through O_CREAT: set it.
    if (mode == FileMode::Private) ::fchmod(fd, 0600);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return fail(os_error("cannot write", temp, err));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(os_error("cannot sync", temp, err));
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail(os_error("cannot close", temp, err));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return fail(os_error("cannot replace", target, err));
    }
    return sync_folder(target.parent_path());
}

Result<std::string> read_file(const std::filesystem::path& path) {
    // Plain system calls: a stream's set-up costs more than reading a small
    // state file, and windows read six of them as they open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(os_error("cannot open", path, errno));
    std::string out;
    struct stat info {};
    // The size is a first guess only: a file may grow while it is read, and
    // some (those of /proc) say 0.
    const std::size_t guess =
        ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    out.resize(guess + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == out.size()) out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(os_error("cannot read", path, err));
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(filled);
    return out;
}

}  // namespace zyv::base
