#include "app/tags/rename/file_moves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/atomic_file.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/lyrics/lyrics_store.h"
#include "library/tag_writer/path_lock.h"
#include "library/tag_writer/write_tags_atomic.h"

namespace zyv::tags::rename {

namespace {

namespace fs = std::filesystem;

std::string system_words(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// What a failed no-replace rename says: a taken name in the window's words.
std::string rename_failure(int err) {
    if (err == EEXIST) return i18n::tr("tags-rename-blocked-occupied");
    return system_words(err);
}

// The path the tag writer locks for a file: the resolved one when it exists.
fs::path lock_key(const fs::path& p) {
    std::error_code ec;
    fs::path resolved = fs::canonical(p, ec);
    return ec ? p : resolved;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies `from` into `temp`, which must not exist yet (O_EXCL: a leftover or
// a writer's copy is never written over), with `from`'s permission bits,
// and flushes it. 0 or the errno; `created` says whether `temp` is ours.
int copy_flushed(const fs::path& from, const fs::path& temp, bool& created) {
    created = false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    struct stat info {};
    if (::fstat(in, &info) != 0) {
        const int err = errno;
        ::close(in);
        return err;
    }
    const int out =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return err;
    }
    created = true;
    int err = 0;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        if (n == 0) break;
        if (!write_all(out, buffer.data(), static_cast<std::size_t>(n))) {
            err = errno;
            break;
        }
    }
    // The umask may have cut the bits O_CREAT set.
    if (err == 0 && ::fchmod(out, info.st_mode & 07777) != 0) err = errno;
    if (err == 0 && ::fsync(out) != 0) err = errno;
    if (::close(out) != 0 && err == 0) err = errno;
    ::close(in);
    return err;
}

std::optional<std::string> move_across(const fs::path& from, const fs::path& to) {
    const fs::path temp = temp_sibling_path(to);
    bool created = false;
    int err = copy_flushed(from, temp, created);
    if (err == 0) err = base::rename_no_replace(temp, to);
    if (err != 0) {
        if (created) ::unlink(temp.c_str());
        return rename_failure(err);
    }
    // The copy's folder entry must be on the device before the source goes,
    // or a power loss could leave neither.
    if (auto synced = base::sync_folder(to.parent_path()); !synced) return synced.error().message;
    if (::unlink(from.c_str()) != 0) return system_words(errno);
    return std::nullopt;
}

std::optional<std::string> move_case_only(const fs::path& from, const fs::path& to) {
    const fs::path temp = temp_sibling_path(from);
    if (const int err = base::rename_no_replace(from, temp); err != 0) return system_words(err);
    const int err = base::rename_no_replace(temp, to);
    if (err == 0) return std::nullopt;
    std::string why = rename_failure(err);
    if (base::rename_no_replace(temp, from) == 0) return why;
    return i18n::tr("tags-rename-left-at",
                    {{"error", i18n::reason_text(why)}, {"path", temp.string()}});
}

}  // namespace

fs::path temp_sibling_path(const fs::path& path) {
    return library::temp_write_path(path);
}

std::optional<std::string> move_file(const fs::path& from, const fs::path& to, bool case_only) {
    if (const fs::path folder = to.parent_path(); !folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return folder.string() + ": " + ec.message();
    }
    // Both locks in one order, so two movers of crossing paths never wait on
    // each other.
    std::array<fs::path, 2> keys{lock_key(from), lock_key(to)};
    std::sort(keys.begin(), keys.end());
    const library::PathLock first(keys[0]);
    std::optional<library::PathLock> second;
    if (keys[1] != keys[0]) second.emplace(keys[1]);
    if (case_only) return move_case_only(from, to);
    const int err = base::rename_no_replace(from, to);
    if (err == 0) return std::nullopt;
    if (err == EXDEV) return move_across(from, to);
    return rename_failure(err);
}

MovedPairs move_lyrics_sidecars(const fs::path& from, const fs::path& to) {
    MovedPairs moved;
    const auto olds = library::lyrics_sidecar_paths(from);
    const auto news = library::lyrics_sidecar_paths(to);
    for (std::size_t i = 0; i < olds.size(); ++i) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(olds[i], ec))) continue;
        if (fs::exists(fs::symlink_status(news[i], ec))) continue;
        if (!move_file(olds[i], news[i], false)) moved.emplace_back(olds[i], news[i]);
    }
    return moved;
}

}  // namespace zyv::tags::rename
