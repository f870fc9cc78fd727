/*
 * Installs a dictionary in stages: download to a partial file, check it, unpack into a staging
 * folder, look for the marker files, then rename the result into place. Each stage runs only if
 * the one before succeeded, and the installed folder is not touched until the last.
 * `install_dictionary` drives the sequence and removes the temporary files whatever the outcome.
 * Both the download and the unpacking write through `BufferedFile`, whose `close` must be called
 * for the last bytes to reach the file.
 */
#include "romanize/dictionary/install.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/hash.h"
#include "http/curl/client.h"
#include "romanize/archive/zip_reader.h"
#include "romanize/reader.h"

namespace zyv::romanize {
namespace {

namespace fs = std::filesystem;

// Also the size of the read buffer in `unpack`, so a full read goes straight to the file without a
// second copy.
constexpr std::size_t kWriteBuffer = 8192;

std::error_code last_error() {
    // Call this directly after the failing system call, since a later call may change errno.
    return std::error_code(errno, std::generic_category());
}

// A file written through an 8 KiB buffer, created with mode 0666 less the umask.
class BufferedFile {
public:
    // Closes the descriptor but does not flush: bytes still in the buffer are dropped. That suits
    // the error paths; a complete file needs `close()`.
    ~BufferedFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::error_code create(const fs::path& path) {
        // Truncation clears what an earlier run may have left under the same name. Call once per
        // object, because a descriptor already held would be overwritten.
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        return fd_ < 0 ? last_error() : std::error_code();
    }
    std::error_code write(std::span<const std::uint8_t> bytes) {
        // Flushing first keeps the bytes in order. With 8,000 bytes held and 500 arriving, the sum
        // 8,500 exceeds 8,192, so the 8,000 are written out and the 500 are then buffered.
        if (used_ + bytes.size() > buffer_.size()) {
            if (auto ec = flush()) return ec;
        }
        // The buffer is empty at this point: any held byte plus a piece this large would have
        // passed the limit above. Writing directly therefore cannot overtake older bytes.
        if (bytes.size() >= buffer_.size()) return write_all(bytes);
        std::copy(bytes.begin(), bytes.end(), buffer_.begin() + used_);
        used_ += bytes.size();
        return {};
    }
    std::error_code flush() {
        const std::size_t n = used_;
        // Reset before writing, so after a failed write the held bytes are given up and not
        // written again by a later flush.
        used_ = 0;
        return write_all(std::span(buffer_.data(), n));
    }
    std::error_code close() {
        // If the flush fails, the descriptor stays in `fd_` and the destructor closes it.
        if (auto ec = flush()) return ec;
        const int fd = fd_;
        // Cleared before the system call so the destructor does not close the same number again;
        // by then it could belong to a file another thread has opened.
        fd_ = -1;
        return ::close(fd) != 0 ? last_error() : std::error_code();
    }

private:
    std::error_code write_all(std::span<const std::uint8_t> bytes) {
        // One call may take only part of the bytes, so the loop goes on with the rest. A call
        // interrupted by a signal before writing anything is repeated.
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return last_error();
            }
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return {};
    }
    int fd_ = -1;
    std::array<std::uint8_t, kWriteBuffer> buffer_{};
    std::size_t used_ = 0;
};

// An unsigned decimal with an optional leading '+'; none otherwise.
std::optional<std::uint64_t> parse_length(std::string_view text) {
    // `from_chars` does not accept a plus sign itself. "+123" gives 123, while "12a", "-5" and a
    // number beyond 64 bits give none.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The stored name as a relative path with "." and ".." resolved; none when it
// is absolute, holds a NUL or climbs above its start.
std::optional<fs::path> enclosed_path(std::string_view name) {
    if (name.find('\0') != std::string_view::npos || name.starts_with('/')) return std::nullopt;
    std::vector<std::string_view> parts;
    // Splits at both slash kinds, so a backslash cannot hide a ".." inside a part.
    // "ipadic/x/../dict.trie" becomes "ipadic/dict.trie"; "a/../../b" gives none, because the
    // second ".." finds no part left to remove. `pos` ends one past the size, which stops the loop
    // after the last part.
    for (std::size_t pos = 0; pos <= name.size();) {
        const std::size_t slash = std::min(name.find_first_of("/\\", pos), name.size());
        const std::string_view part = name.substr(pos, slash - pos);
        pos = slash + 1;
        // Skips doubled and trailing slashes, so the result no longer shows whether the name ended
        // in one.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    fs::path out;
    for (const auto part : parts) out /= fs::path(std::string(part));
    return out;
}

bool starts_with_path(const fs::path& path, const fs::path& prefix) {
    // Compares whole path components, not characters: "ipadic2/x" does not lie under "ipadic",
    // though the text begins the same.
    auto p = path.begin();
    for (auto q = prefix.begin(); q != prefix.end(); ++q, ++p) {
        if (p == path.end() || *p != *q) return false;
    }
    return true;
}

// A plain GET through the download client: the head once, with the final
// answer's "Content-Length" if it sent one, then the body piece by piece. A
// 4xx or 5xx status fails with "the server returned {status}", a transport
// failure with the client's own text, a handler's error as it is.
base::Result<> get(const std::string& url,
                   const std::function<base::Result<>(const std::optional<std::string>&)>& on_head,
                   const std::function<base::Result<>(std::span<const std::uint8_t>)>& on_data) {
    http::curl::Request request;
    request.url = url;
    // `download` below counts the bytes itself and compares them with the catalogue's size.
    request.own_length_check = true;
    std::optional<base::Error> handler_error;
    auto got = http::curl::perform(
        http::curl::download_config(), request,
        [&](const http::curl::Response& head) -> base::Result<> {
            if (head.status >= 400)
                return base::fail(fmt::format("the server returned {}", head.status));
            auto r = on_head(head.header("Content-Length"));
            // Kept here so the handler's error can be returned as it was, apart from failures of
            // the transfer itself.
            if (!r) handler_error = r.error();
            return r;
        },
        [&](std::span<const std::uint8_t> piece) -> base::Result<> {
            auto r = on_data(piece);
            if (!r) handler_error = r.error();
            return r;
        });
    // A handler's own error is what stopped the transfer.
    if (handler_error) return base::fail(*handler_error);
    if (!got) return base::fail(got.error().detail);
    return {};
}

base::Result<> download(const DictionaryEntry& entry, DictionaryDownload& record,
                        const fs::path& part) {
    // Declared here because both handlers use it: the first creates the file, the second fills it.
    // Leaving on an error closes it through the destructor.
    BufferedFile file;
    base::Sha256 digest;
    std::uint64_t count = 0;
    auto on_response = [&](const std::optional<std::string>& length) -> base::Result<> {
        if (length) {
            const auto offered = parse_length(*length);
            // A missing or unreadable length is let through; the byte count below still catches a
            // wrong size. A readable one that differs fails before the partial file is created or
            // any body is taken.
            if (offered && *offered != entry.size)
                return base::fail(fmt::format("the server offered {} bytes, the catalog expects {}",
                                              *offered, entry.size));
        }
        if (auto ec = file.create(part)) return base::fail(path_error(part, ec));
        if (record.is_cancelled()) return base::fail("cancelled");
        return {};
    };
    auto on_data = [&](std::span<const std::uint8_t> piece) -> base::Result<> {
        count += piece.size();
        // Checked before the write, so the piece that crosses the limit is not stored and the
        // partial file cannot grow beyond the stated size.
        if (count > entry.size)
            return base::fail("the download ran past the size the catalog states");
        digest.update(piece);
        if (auto ec = file.write(piece)) return base::fail(path_error(part, ec));
        record.set_received(count);
        // The cancel flag is read only when the head or a piece arrives, so a cancel during a
        // stall takes effect with the next piece or when the transfer ends by itself.
        if (record.is_cancelled()) return base::fail("cancelled");
        return {};
    };
    if (auto got = get(entry.url, on_response, on_data); !got) return got;
    // Writes out the buffered tail; `unpack` later opens the file by its path and needs all of it.
    if (auto ec = file.close()) return base::fail(ec.message());
    if (count != entry.size)
        return base::fail(fmt::format("the download stopped at {} of {} bytes", count, entry.size));
    // The digest was built from the pieces as they arrived, so the file is not read again. The
    // comparison is on text, letter case included.
    const std::string hex = base::to_hex(digest.finish());
    if (hex != entry.sha256)
        return base::fail(fmt::format(
            "the download's checksum is {}, not the {} the catalog states", hex, entry.sha256));
    return {};
}

base::Result<> unpack(const DictionaryEntry& entry, const fs::path& archive_file,
                      const fs::path& staging) {
    // Extracts entry by entry and stops at the first problem. Entries already written stay in the
    // staging folder, which the caller removes.
    auto reader = archive::ZipReader::open(archive_file);
    if (!reader) return base::fail(reader.error());
    const fs::path folder(entry.folder);
    std::vector<std::uint8_t> buffer(kWriteBuffer);
    for (;;) {
        auto next = reader->next();
        if (!next) return base::fail(next.error());
        if (!next->has_value()) return {};
        const archive::ZipEntry& item = **next;
        if (item.encrypted) return base::fail(fmt::format("{} holds an encrypted entry", entry.id));
        const auto enclosed = enclosed_path(item.name);
        if (!enclosed) return base::fail(fmt::format("{} holds an unsafe path", entry.id));
        // Each entry must lie under the dictionary's folder, since only that folder is moved into
        // place afterwards.
        if (!starts_with_path(*enclosed, folder))
            return base::fail(fmt::format("{} holds {}, which is outside {}", entry.id,
                                          enclosed->string(), entry.folder));
        const fs::path target = staging / *enclosed;
        std::error_code ec;
        // The stored name is tested because the cleaned path has lost its trailing slash. Such an
        // entry is a folder and has no content to copy.
        if (item.name.ends_with('/') || item.name.ends_with('\\')) {
            fs::create_directories(target, ec);
            if (ec) return base::fail(path_error(target, ec));
            continue;
        }
        // An archive may list a file without listing its folders first, so the parents are created
        // here.
        fs::create_directories(target.parent_path(), ec);
        if (ec) return base::fail(path_error(target.parent_path(), ec));
        BufferedFile out;
        if (auto e = out.create(target)) return base::fail(path_error(target, e));
        for (;;) {
            auto n = reader->read(buffer);
            if (!n) return base::fail(n.error());
            // Zero marks the end of this entry; an empty file ends here on the first read and is
            // still created.
            if (*n == 0) break;
            if (auto e = out.write(std::span(buffer.data(), *n)))
                return base::fail(path_error(target, e));
        }
        // Closing explicitly writes the buffered tail and reports a write error that the
        // destructor would swallow.
        if (auto e = out.close()) return base::fail(path_error(target, e));
    }
}

bool markers_present(const fs::path& dir) {
    // Takes the folder itself, unlike `dictionary_installed`, so it can look into the staging area
    // before the swap.
    std::error_code ec;
    return fs::is_regular_file(dir / "metadata.json", ec) &&
           fs::is_regular_file(dir / "dict.trie", ec);
}

// Puts the unpacked folder in place of the installed one. The old folder is
// moved aside first, so a failed move leaves it where it was.
base::Result<> swap_in(const fs::path& fresh, const fs::path& installed) {
    fs::path old = installed;
    // Appends to the name without a separator: "models/ipadic" gives "models/ipadic.old", a
    // neighbour in the same parent folder.
    old += ".old";
    std::error_code ec;
    // A leftover from an interrupted swap has to go first, because a folder cannot be renamed onto
    // one that is not empty.
    fs::remove_all(old, ec);
    // Looks at the path itself without following a link, so a link whose target is gone also
    // counts as present and is moved aside.
    const bool had_old = fs::exists(fs::symlink_status(installed, ec));
    if (had_old) {
        fs::rename(installed, old, ec);
        if (ec) return base::fail(path_error(installed, ec));
    }
    fs::create_directories(installed.parent_path(), ec);
    fs::rename(fresh, installed, ec);
    if (ec) {
        // The text is built before the old folder is moved back, since that rename overwrites
        // `ec`.
        const auto error = path_error(installed, ec);
        if (had_old) fs::rename(old, installed, ec);
        return base::fail(error);
    }
    // The new folder is already in place, so a failure to delete the old one does not fail the
    // install; the next swap tries again.
    if (had_old) fs::remove_all(old, ec);
    return {};
}

}  // namespace

base::Result<> install_dictionary(const DictionaryEntry& entry, DictionaryDownload& record,
                                  const fs::path& models) {
    std::error_code ec;
    fs::create_directories(models, ec);
    if (ec) return base::fail(path_error(models, ec));
    if (entry.url.empty())
        return base::fail(fmt::format("no download address is set for {}", entry.id));

    const fs::path installed = dictionary_dir(entry, models);
    // The temporary names depend only on the entry and lie beside the installed folder. A later
    // run therefore finds and replaces leftovers, and the final move is a rename within the models
    // folder's tree.
    fs::path part = installed;
    part += ".zip.part";
    fs::path staging = installed;
    staging += ".staging";

    base::Result<> outcome = download(entry, record, part);
    if (outcome) {
        // Files left by an interrupted run would otherwise mix with the new ones and could satisfy
        // the marker check.
        fs::remove_all(staging, ec);
        outcome = unpack(entry, part, staging);
    }
    // The archive carries its own top folder, so the files land in "models/ipadic.staging/ipadic".
    const fs::path fresh = staging / fs::path(entry.folder);
    if (outcome && !markers_present(fresh))
        outcome = base::fail(fmt::format("{} lacks metadata.json or dict.trie", entry.id));
    if (outcome) outcome = swap_in(fresh, installed);

    // Runs after success and failure alike. Errors are ignored, so cleaning up cannot change the
    // outcome.
    fs::remove(part, ec);
    fs::remove_all(staging, ec);
    // Readers loaded before keep their tokenizer; new ones see the new files.
    if (outcome) unload_dictionary();
    return outcome;
}

}  // namespace zyv::romanize
