#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace zyv::base {

namespace {

Error os_error(std::string_view what, const std::filesystem::path& path, int err) {
    return Error(fmt::format("{} {}: {}", what, path.string(), std::strerror(err)));
}

}  // namespace

Result<> sync_folder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail(os_error("cannot open folder", folder, errno));
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    // Some file systems refuse fsync on folders; the rename itself is still done.
    if (rc != 0 && err != EINVAL && err != EROFS) return fail(os_error("cannot sync folder", folder, err));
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(os_error("cannot open", path, errno));
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return fail(os_error("cannot read", path, errno));
    return out.str();
}

}  // namespace zyv::base
