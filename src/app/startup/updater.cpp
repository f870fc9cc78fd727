/*
 * Replaces the program's file with a newer release. install_update runs as one blocking chain: it
 * picks the assets, takes the digest from the checksum list, downloads into the staging folder
 * while hashing, then prepares a ".new" file beside the target and renames it into place.
 * begin_download marks the shared status as Downloading and stage_update ends it as Ready or
 * Failed, so they are called in that order. One mutex guards the status, the test override and the
 * cached writability answer. restart_into_update leaves a shell waiting for this process to end,
 * which then runs the replaced file.
 */
#include "app/startup/updater.h"

#include <QCoreApplication>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "app/startup/packaging.h"
#include "app/startup/quiet_spawn.h"
#include "base/ascii.h"
#include "base/hash.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "http/curl/client.h"
#include "http/curl/reader.h"
#include "i18n/messages.h"
#include "net/providers/web.h"

extern char** environ;

namespace zyv::startup::updater {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTarget = "zyv::startup::updater";
constexpr std::string_view kSums = "SHA256SUMS.txt";
constexpr std::size_t kSumsCap = 1u << 20;
constexpr std::size_t kChunk = 64 * 1024;
// kill -0 sends no signal and just tests that the process exists. $1 is the process id and $2 the
// program, quoted so that a path with spaces stays one word; exec then puts the program in the
// shell's place.
constexpr char kRelaunch[] = "while kill -0 \"$1\" 2>/dev/null; do sleep 0.1; done; exec \"$2\"";

// The test override. It counts while executable is set; appimage means nothing without it.
struct Seam {
    std::optional<fs::path> executable;
    bool appimage = false;
};

// Guards the three statics below. It isn't recursive, so don't hold it while calling
// running_executable or running_as_appimage, which take it themselves.
std::mutex& state_lock() {
    static std::mutex m;
    return m;
}
UpdateStatus& status() {
    static UpdateStatus s;
    return s;
}
Seam& seam() {
    static Seam s;
    return s;
}
// Empty until can_self_update has worked out its answer.
std::optional<bool>& writable_cache() {
    static std::optional<bool> v;
    return v;
}

bool running_as_appimage() {
    {
        std::lock_guard lock(state_lock());
        if (seam().executable) return seam().appimage;
    }
    return appimage_path().has_value();
}

// The text is translated before args is moved into the error, which keeps the id and arguments
// beside the text.
base::Error message(const char* id, std::vector<base::MessageArg> args = {}) {
    std::string text = i18n::tr(id, args);
    return base::Error(std::move(text), id, std::move(args));
}

base::Error file_error(const fs::path& path, int err) {
    return base::Error(fmt::format("{}: {}", path.string(), std::strerror(err)));
}
base::Error file_error(const fs::path& path, const std::error_code& ec) {
    return base::Error(fmt::format("{}: {}", path.string(), ec.message()));
}

// Appends to the whole file name instead of replacing its extension: "zyv.AppImage" with "new"
// gives "zyv.AppImage.new". Staying in the same folder lets the later rename replace the target in
// one step.
fs::path sibling_with_suffix(const fs::path& path, std::string_view suffix) {
    return path.parent_path() / (path.filename().string() + "." + std::string(suffix));
}

// Looks at the path itself, never through a link: a folder goes with its
// contents, anything else is unlinked; every error is ignored.
void remove_quietly(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

const http::curl::ClientConfig& updater_client() {
    static const http::curl::ClientConfig config = http::curl::download_config();
    return config;
}

// An optional '+', then digits only.
std::optional<std::uint64_t> content_length(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : text) {
        // Past this check v is at most 1844674407370955160, so v * 10 + 9 still fits in 64 bits.
        // The bound is slightly strict: 18446744073709551610 and above are refused although they
        // would fit.
        if (v > (UINT64_MAX - 9) / 10) return std::nullopt;
        v = v * 10 + std::uint64_t(c - '0');
    }
    return v;
}

using base::lower_ascii;

base::Result<> write_all(std::FILE* f, const std::uint8_t* data, std::size_t n,
                         const fs::path& path) {
    if (std::fwrite(data, 1, n, f) != n) return base::fail(file_error(path, errno));
    return {};
}

// Steps of the download into the staging folder: the partial file, verified,
// renamed to the asset's name.
base::Result<fs::path> download_asset(const ReleaseAsset& asset, const std::string& expected,
                                      const fs::path& dir, DownloadProgress& progress) {
    progress.total = asset.size;
    http::curl::Request request;
    request.url = asset.url;
    request.own_length_check = true;
    auto reader =
        http::curl::open_reader(updater_client(), request, nullptr, updater_client().stall_timeout);
    if (!reader) return base::fail(net::net_error_text(reader.error()));
    const auto& head = (*reader)->response();
    if (head.status >= 400) return base::fail(net::net_error_text(head.status));
    // A missing or unreadable length is no error here, since the byte count below must still come
    // out at asset.size. A readable one that differs ends the download before a file is created.
    if (auto claimed = head.header("Content-Length"))
        if (auto n = content_length(*claimed); n && *n != asset.size)
            return base::fail(
                message("updater-size-mismatch",
                        {{"claimed", *claimed}, {"bytes", std::int64_t(asset.size)}}));

    const fs::path target = dir / asset.name;
    // Swaps the last extension alone, so a name ending in ".tar.gz" becomes ".tar.part".
    const fs::path part = fs::path(target).replace_extension("part");
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return base::fail(file_error(part, errno));
    // The stream writes through this buffer until fclose, so the buffer has to outlive it.
    std::vector<char> buffer(8 * 1024);
    std::setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    base::Sha256 digest;
    std::vector<std::uint8_t> chunk(kChunk);
    std::uint64_t count = 0;
    // A lambda, so that whichever way the transfer ends, control reaches the fclose and the unlink
    // below.
    auto result = [&]() -> base::Result<> {
        for (;;) {
            auto n = (*reader)->read(chunk.data(), chunk.size());
            if (!n) return base::fail(net::net_error_text(n.error()));
            if (*n == 0) break;
            count += *n;
            // Checked before the write, so bytes beyond the stated size never reach the file. With
            // a size of 100000, a count of 65536 passes and one of 131072 fails.
            if (count > asset.size) return base::fail(message("updater-overran"));
            digest.update(std::span<const std::uint8_t>(chunk.data(), *n));
            if (auto ok = write_all(f, chunk.data(), *n, part); !ok) return ok;
            progress.done = count;
        }
        // Buffered bytes may not have been written yet; flushing here brings out a full disk
        // before the file is accepted.
        if (std::fflush(f) != 0) return base::fail(file_error(part, errno));
        // The loop has already refused a larger count, so past this test the size is exact.
        if (count < asset.size)
            return base::fail(message("updater-short", {{"done", std::int64_t(count)},
                                                        {"bytes", std::int64_t(asset.size)}}));
        const auto d = digest.finish();
        const std::string got = base::to_hex(d);
        // expected_digest returns lower case and the comparison is exact, so to_hex has to give
        // lower case as well.
        if (got != expected)
            return base::fail(
                message("updater-checksum-mismatch", {{"digest", got}, {"expected", expected}}));
        return {};
    }();
    // The stream is closed after a failure too, but a close error is reported only if nothing
    // failed earlier.
    const bool closed = std::fclose(f) == 0;
    if (result && !closed) result = base::fail(file_error(part, errno));
    if (!result) {
        ::unlink(part.c_str());
        return base::fail(result.error());
    }
    std::error_code ec;
    // The asset's own name appears only once size and digest have matched.
    fs::rename(part, target, ec);
    if (ec) return base::fail(file_error(target, ec));
    return target;
}

base::Result<> flush_file(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return base::fail(file_error(path, errno));
    const int rc = ::fsync(fd);
    // Saved at once because close may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (rc != 0) return base::fail(file_error(path, err));
    return {};
}

base::Result<> install_appimage(const fs::path& download, const fs::path& appimage) {
    const fs::path fresh = sibling_with_suffix(appimage, "new");
    remove_quietly(fresh);
    std::error_code ec;
    // Copied, not renamed, because the staging folder may be on another file system, where a
    // rename fails. The slow part thus happens under the ".new" name while the installed file
    // stays whole.
    fs::copy_file(download, fresh, fs::copy_options::overwrite_existing, ec);
    if (ec) return base::fail(file_error(fresh, ec));
    auto fail_clean = [&](base::Error e) -> base::Result<> {
        remove_quietly(fresh);
        return base::fail(std::move(e));
    };
    if (::chmod(fresh.c_str(), 0755) != 0) return fail_clean(file_error(fresh, errno));
    // Mode and contents are settled before the rename; otherwise a crash just after it could leave
    // the program's name on a file whose data never reached the disk.
    if (auto ok = flush_file(fresh); !ok) return fail_clean(ok.error());
    fs::rename(fresh, appimage, ec);
    if (ec) return fail_clean(file_error(appimage, ec));
    return {};
}

base::Result<> install_archive(const fs::path& download, const fs::path& exe) {
    const fs::path fresh = sibling_with_suffix(exe, "new");
    const fs::path mcp = exe.parent_path() / "zyv-mcp";
    const fs::path mcp_fresh = sibling_with_suffix(mcp, "new");
    remove_quietly(fresh);
    remove_quietly(mcp_fresh);
    // A failure leaves no half-made replacement behind.
    auto fail_clean = [&](base::Error e) -> base::Result<> {
        remove_quietly(fresh);
        remove_quietly(mcp_fresh);
        return base::fail(std::move(e));
    };
    // Both programs are extracted before either is renamed, so a damaged archive leaves the
    // installed pair untouched.
    auto found = extract_archive_entry(download, "zyv", fresh);
    if (!found) return fail_clean(found.error());
    if (!*found) return fail_clean(base::Error(fmt::format("the archive holds no {}", "zyv")));
    auto mcp_found = extract_archive_entry(download, "zyv-mcp", mcp_fresh);
    if (!mcp_found) return fail_clean(mcp_found.error());
    std::error_code ec;
    // An archive without zyv-mcp still installs, and a zyv-mcp already in the folder stays as it
    // is.
    if (*mcp_found) {
        fs::rename(mcp_fresh, mcp, ec);
        if (ec) return fail_clean(file_error(mcp, ec));
    }
    fs::rename(fresh, exe, ec);
    if (ec) return fail_clean(file_error(exe, ec));
    return {};
}

}  // namespace

fs::path staging_dir() {
    // An empty TMPDIR counts as unset.
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp && *tmp ? tmp : "/tmp") / "zyv-update";
}

base::Result<> claim_staging_dir(const fs::path& dir) {
    std::error_code ec;
    // The error isn't read: if the parents couldn't be made, mkdir fails next and reports it.
    if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return base::fail(file_error(dir, errno));
    struct stat st {};
    // lstat describes the entry itself, where stat would follow a link and the link test could
    // never hold. The checks also run on a folder mkdir has just made.
    if (::lstat(dir.c_str(), &st) != 0) return base::fail(file_error(dir, errno));
    auto refuse = [&](const char* why) {
        return base::fail(fmt::format("{}: refusing a staging folder that {}", dir.string(), why));
    };
    if (S_ISLNK(st.st_mode)) return refuse("is a link");
    if (!S_ISDIR(st.st_mode)) return refuse("is not a folder");
    if (st.st_uid != ::geteuid()) return refuse("belongs to another user");
    // Mode 0755 passes because neither write bit is set; 0775 is refused for its group write bit.
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return refuse("others may write to");
    return {};
}

base::Result<fs::path> running_executable() {
    {
        std::lock_guard lock(state_lock());
        if (seam().executable) return *seam().executable;
    }
    // An AppImage runs from a mounted image, so the file to replace is the AppImage, not the
    // executable inside it.
    if (auto appimage = appimage_path()) return *appimage;
    auto exe = launched_executable();
    if (!exe)
        return base::fail(
            fmt::format("can't locate the running executable: {}", exe.error().message));
    return *exe;
}

bool can_self_update() {
    {
        std::lock_guard lock(state_lock());
        if (writable_cache()) return *writable_cache();
    }
    // The lock is released here because running_executable takes it too. Two threads may both do
    // this work, but the first to store its answer decides for both. An executable that can't be
    // located counts as not writable.
    auto exe = running_executable();
    const bool writable = exe && core::dir_is_writable(exe->parent_path());
    std::lock_guard lock(state_lock());
    if (!writable_cache()) writable_cache() = writable;
    return *writable_cache();
}

void set_running_executable_for_test(std::optional<fs::path> path, bool appimage) {
    std::lock_guard lock(state_lock());
    seam() = Seam{std::move(path), appimage};
    writable_cache().reset();
    status() = UpdateStatus{};
}

void updater_startup_pass() {
    // Only a folder of ours: one another user made is left alone.
    const fs::path dir = staging_dir();
    struct stat st {};
    // A link by this name isn't a folder to lstat, so it is left alone as well.
    if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
        remove_quietly(dir);
    auto exe = running_executable();
    if (!exe) return;
    const fs::path mcp = exe->parent_path() / "zyv-mcp";
    for (const auto& base : {*exe, mcp})
        for (const char* suffix : {"new", "old"}) remove_quietly(sibling_with_suffix(base, suffix));
}

std::optional<std::pair<LatestRelease, std::shared_ptr<DownloadProgress>>> begin_download(
    const LatestRelease& release) {
    // The test and the change to Downloading share one lock, so of two simultaneous callers just
    // one gets a download. After Failed a new attempt is allowed.
    std::lock_guard lock(state_lock());
    auto& s = status();
    if (s.state == UpdateStatus::State::Downloading || s.state == UpdateStatus::State::Ready)
        return std::nullopt;
    auto progress = std::make_shared<DownloadProgress>();
    // The status and the caller share one progress object, so whoever reads the status sees the
    // worker's counts.
    s = UpdateStatus{UpdateStatus::State::Downloading, progress, {}};
    return std::pair{release, progress};
}

UpdateStatus update_status() {
    std::lock_guard lock(state_lock());
    return status();
}

std::string asset_name(const std::string& version, bool appimage) {
    // install_update compares this for equality with the release's asset names, so any change here
    // must match how releases are named.
    return "zyv-v" + version + "-" + (appimage ? "linux-x86_64.AppImage" : "linux-x86_64.tar.gz");
}

std::optional<std::string> expected_digest(std::string_view sums, std::string_view name) {
    std::size_t start = 0;
    // After a final newline start equals sums.size(); substr accepts that and yields an empty
    // line, which ends the loop.
    while (start <= sums.size()) {
        auto end = sums.find('\n', start);
        std::string_view line = sums.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> fields;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            const std::size_t from = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            if (i > from) fields.push_back(line.substr(from, i - from));
        }
        if (!fields.empty()) {
            // The first field is the digest and the last the file name, where checksum tools may
            // put a "*" for binary mode: "<digest> *zyv.tar.gz" is matched as "zyv.tar.gz".
            std::string_view file = fields.back();
            while (!file.empty() && file.front() == '*') file.remove_prefix(1);
            // A SHA-256 digest is 32 bytes, hence 64 hex digits. The characters aren't checked,
            // but a digest with others in it could never equal the computed one.
            if (file == name && fields.front().size() == 64)
                return lower_ascii(std::string(fields.front()));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

base::Result<bool> extract_archive_entry(const fs::path& archive_path, std::string_view name,
                                         const fs::path& dest) {
    struct archive* a = archive_read_new();
    archive_read_support_filter_gzip(a);
    archive_read_support_format_tar(a);
    // Frees the reader on each return below, including the early errors.
    struct Closer {
        struct archive* a;
        ~Closer() { archive_read_free(a); }
    } closer{a};
    if (archive_read_open_filename(a, archive_path.c_str(), 32 * 1024) != ARCHIVE_OK) {
        const int err = archive_errno(a);
        // A positive value is a system errno; otherwise libarchive's own message tells more.
        if (err > 0) return base::fail(file_error(archive_path, err));
        return base::fail(fmt::format("{}: {}", archive_path.string(), archive_error_string(a)));
    }
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int rc = archive_read_next_header(a, &entry);
        if (rc == ARCHIVE_EOF) return false;
        // After a warning the entry is still usable, so it isn't treated as a failure.
        if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN)
            return base::fail(std::string(archive_error_string(a)));
        // Skips folders and links, which could bear the wanted name without holding the program's
        // bytes.
        if (archive_entry_filetype(entry) != AE_IFREG) continue;
        const char* path = archive_entry_pathname(entry);
        // Compares the last path component, so "some-folder/zyv" matches "zyv" while "zyv-mcp"
        // doesn't. The entry's path never decides where data is written; that is always dest. The
        // first match ends the search.
        if (!path || fs::path(path).filename() != name) continue;
        const int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return base::fail(file_error(dest, errno));
        struct Fd {
            int fd;
            ~Fd() { ::close(fd); }
        } guard{fd};
        std::vector<char> buf(32 * 1024);
        for (;;) {
            const la_ssize_t n = archive_read_data(a, buf.data(), buf.size());
            if (n < 0) return base::fail(std::string(archive_error_string(a)));
            if (n == 0) break;
            std::size_t off = 0;
            // write may take fewer bytes than asked, so off advances by what was taken and the
            // rest is offered again.
            while (off < static_cast<std::size_t>(n)) {
                const ssize_t w = ::write(fd, buf.data() + off, static_cast<std::size_t>(n) - off);
                if (w < 0) {
                    if (errno == EINTR) continue;
                    return base::fail(file_error(dest, errno));
                }
                off += static_cast<std::size_t>(w);
            }
        }
        if (::fsync(fd) != 0) return base::fail(file_error(dest, errno));
        // The mode given to open is reduced by the umask; fchmod sets 0755 exactly.
        if (::fchmod(fd, 0755) != 0) return base::fail(file_error(dest, errno));
        return true;
    }
}

base::Result<std::string> install_update(std::optional<LatestRelease> given,
                                         DownloadProgress& progress) {
    if (!given) {
        auto fetched = updates::fetch_latest_release();
        if (!fetched) return base::fail(fetched.error());
        given = std::move(*fetched);
    }
    const LatestRelease& release = *given;
    // Also applies to a release the caller passed in, so an equal or older one is never installed.
    if (!updates::newer_than_running(release)) return base::fail(message("updater-already-latest"));
    // Read once, so the asset chosen and the install method used below agree.
    const bool appimage = running_as_appimage();
    const std::string name = asset_name(release.version, appimage);
    const ReleaseAsset* asset = nullptr;
    const ReleaseAsset* sums = nullptr;
    for (const auto& a : release.assets) {
        if (!asset && a.name == name) asset = &a;
        if (!sums && a.name == kSums) sums = &a;
    }
    if (!asset) return base::fail(message("updater-no-asset", {{"name", name}}));
    if (!sums) return base::fail(message("updater-no-checksums", {{"sums", std::string(kSums)}}));

    http::curl::Request request;
    request.url = sums->url;
    auto list = http::curl::fetch(updater_client(), request, kSumsCap);
    if (!list) return base::fail(net::net_error_text(list.error()));
    if (list->response.status >= 400) return base::fail(net::net_error_text(list->response.status));
    // A list cut off at the cap might lack the wanted line, so it is refused rather than searched.
    if (list->over_limit)
        return base::fail(fmt::format("{} exceeds the {} byte cap", kSums, kSumsCap));
    const auto expected = expected_digest(list->body, name);
    if (!expected)
        return base::fail(message("updater-checksum-missing-entry",
                                  {{"sums", std::string(kSums)}, {"name", name}}));

    const fs::path dir = staging_dir();
    // Must succeed before the download: the verified file is read again from this folder during
    // the install.
    if (auto ok = claim_staging_dir(dir); !ok) return base::fail(ok.error());
    auto download = download_asset(*asset, *expected, dir, progress);
    if (!download) return base::fail(download.error());

    auto installed = [&]() -> base::Result<> {
        auto exe = running_executable();
        if (!exe) return base::fail(exe.error());
        return appimage ? install_appimage(*download, *exe) : install_archive(*download, *exe);
    }();
    // The download goes whether or not the install succeeded, so a retry fetches it again.
    remove_quietly(*download);
    if (!installed) return base::fail(installed.error());
    return release.version;
}

void stage_update(LatestRelease release, std::shared_ptr<DownloadProgress> progress) {
    // Stands in for the counters when the caller passes none.
    DownloadProgress spare;
    auto outcome = install_update(std::move(release), progress ? *progress : spare);
    // Taken only after the blocking work, so update_status can answer during the download.
    std::lock_guard lock(state_lock());
    if (outcome) {
        // Replacing the whole status also drops its hold on the progress object.
        status() = UpdateStatus{UpdateStatus::State::Ready, nullptr, *outcome};
        base::log_info(kTarget, "update: {} applied, a restart runs it", *outcome);
    } else {
        status() = UpdateStatus{UpdateStatus::State::Failed, nullptr, outcome.error().message};
        base::log_warn(kTarget, "update: {}", outcome.error().message);
    }
}

base::Result<pid_t> spawn_relauncher(pid_t pid, const fs::path& program) {
    // The "sh" after the script fills $0, which makes the process id $1 and the program $2.
    return spawn_quiet({"/bin/sh", "-c", kRelaunch, "sh", std::to_string(pid), program.string()});
}

void restart_into_update() {
    // Qt has no restart of its own, and starting the program while this one
    // runs would only hand off to it: both kinds of install wait for this
    // process to end, then start the replaced file.
    auto program = running_executable();
    if (!program) {
        base::log_error(kTarget, "update: can't spawn the relauncher: {}", program.error().message);
        return;
    }
    // Quitting comes only after the shell has started; if it can't be started, the program keeps
    // running.
    if (auto child = spawn_relauncher(::getpid(), *program); !child) {
        base::log_error(kTarget, "update: can't spawn the relauncher: {}", child.error().message);
        return;
    }
    QCoreApplication::quit();
}

}  // namespace zyv::startup::updater
