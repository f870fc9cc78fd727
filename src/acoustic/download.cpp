/*
 * Fetches a model's weights into a part file and renames it once size and digest match.
 * download_model prepares the folder, the request and the final move, receive runs the read loop,
 * and PartFile owns the descriptor and a small write buffer. Bytes go from the reader to the hash
 * and then to the part file, while ModelDownload carries progress out and cancellation in. The
 * order flush, sync, close, rename must hold, since each step covers only what the one before has
 * passed on.
 */
#include "acoustic/download.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <vector>

#include "base/atomic_file.h"
#include "base/hash.h"
#include "http/curl/reader.h"
#include "net/providers/web.h"

namespace zyv::acoustic {

namespace {

constexpr std::size_t kReadSize = 65536;
constexpr std::size_t kWriteBuffer = 8192;

// The download client: connect within 15 s, no 30 s without data, no limit
// on the whole transfer. One per process.
const http::curl::ClientConfig& download_client() {
    // Built on the first call, which the language makes safe between threads; the reference stays
    // valid for later calls.
    static const http::curl::ClientConfig config = http::curl::download_config();
    return config;
}

// The part file behind an 8 KiB buffer.
class PartFile {
public:
    explicit PartFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~PartFile() { close(); }

    base::Result<> open() {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) return base::fail(path_error(path_, errno));
        buffer_.reserve(kWriteBuffer);
        return {};
    }
    base::Result<> write(std::span<const std::uint8_t> bytes) {
        // Buffered bytes go out before a piece that doesn't fit beside them, which keeps the file
        // in order. With 5000 bytes held and 4000 arriving, 9000 exceeds 8192, so the 5000 are
        // written and the 4000 are then buffered.
        if (buffer_.size() + bytes.size() > kWriteBuffer) {
            if (auto ok = flush(); !ok) return base::fail(path_error(path_, errno_));
        }
        // A piece this large skips the buffer, which is empty by now, so the buffer never outgrows
        // its reserved capacity.
        if (bytes.size() >= kWriteBuffer) {
            if (!write_all(bytes)) return base::fail(path_error(path_, errno_));
            return {};
        }
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        return {};
    }
    /// Writes out what the buffer holds; the system's description on failure.
    base::Result<> flush() {
        if (buffer_.empty()) return {};
        const bool ok = write_all(buffer_);
        // Cleared even after a failure, so the flush inside close() doesn't write the same bytes
        // again.
        buffer_.clear();
        if (!ok) return base::fail(std::generic_category().message(errno_));
        return {};
    }
    /// The bytes reach the disk before the file may take the final name.
    base::Result<> sync() {
        // fsync knows nothing of bytes still in buffer_, so flush() must come first; receive does
        // that before it reports success.
        if (::fsync(fd_) != 0) return base::fail(path_error(path_, errno));
        return {};
    }
    void close() {
        // Makes a second call harmless: download_model closes explicitly and the destructor closes
        // again. The flush result is dropped here, so a caller who needs to know of a write error
        // has to flush beforehand.
        if (fd_ < 0) return;
        (void)flush();
        ::close(fd_);
        fd_ = -1;
    }

private:
    bool write_all(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            // write may take fewer bytes than offered or be interrupted by a signal. The loop
            // carries on with the rest in the first case and repeats the call in the second.
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                errno_ = errno;
                return false;
            }
            bytes = bytes.subspan(std::size_t(n));
        }
        return true;
    }

    std::filesystem::path path_;
    int fd_ = -1;
    int errno_ = 0;
    std::vector<std::uint8_t> buffer_;
};

// Reads and writes the body; the part file is in place and open.
base::Result<> receive(http::curl::Reader& reader, PartFile& part, const ModelWeights& weights,
                       ModelDownload& progress) {
    // Catches a cancel made while the connection was being opened, before waiting for any data.
    if (progress.is_cancelled()) return base::fail("cancelled");
    base::Sha256 hash;
    std::vector<std::uint8_t> piece(kReadSize);
    std::uint64_t received = 0;
    for (;;) {
        auto n = reader.read(piece.data(), piece.size());
        if (!n)
            return base::fail(n.error().detail.empty() ? net::net_error_text(n.error())
                                                       : n.error().detail);
        // A read of zero bytes is the end of the body. The size is tested before the digest, so a
        // body cut short is reported by its byte counts and not as a checksum mismatch.
        if (*n == 0) {
            if (auto ok = part.flush(); !ok) return ok;
            if (received != weights.size)
                return base::fail(
                    fmt::format("the download stopped at {} of {} bytes", received, weights.size));
            const std::string digest = base::to_hex(hash.finish());
            // Compared as text, so the catalogue's digest must use the same letter case as to_hex.
            if (digest != weights.sha256)
                return base::fail(
                    fmt::format("the download's checksum is {}, not the {} the catalog states",
                                digest, weights.sha256));
            return {};
        }
        received += *n;
        // Tested before the piece is hashed or written, so the part file never grows beyond the
        // expected size.
        if (received > weights.size)
            return base::fail("the download ran past the size the catalog states");
        const std::span<const std::uint8_t> bytes(piece.data(), *n);
        hash.update(bytes);
        if (auto ok = part.write(bytes); !ok) return ok;
        progress.set_downloaded(received);
        if (progress.is_cancelled()) return base::fail("cancelled");
    }
}

}  // namespace

std::optional<std::uint64_t> parse_content_length(std::string_view value) {
    // from_chars takes no leading plus, so one is removed here; "++5" still fails on the second.
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    if (value.empty()) return std::nullopt;
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole text must be digits: "12a" stops before the "a" and gives nothing, as does a
    // number too large for 64 bits.
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return n;
}

base::Result<> download_model(const CatalogModel& model, ModelDownload& progress) {
    if (!model.weights) return base::fail("this model has no weights");
    const ModelWeights& weights = *model.weights;
    const auto folder = models_dir();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return base::fail(path_error(folder, ec.value()));
    const auto final_path = folder / weights.file;
    const auto part_path = folder / (weights.file + ".part");

    http::curl::Request request;
    request.url = weights.url;
    request.own_length_check = true;
    auto reader = http::curl::open_reader(download_client(), request, nullptr,
                                          download_client().stall_timeout);
    if (!reader) return base::fail(net::net_error_text(reader.error()));
    const auto& response = (*reader)->response();
    // The status and length tests come before the part file is opened, so a refused answer doesn't
    // truncate one already there. A missing or unreadable Content-Length is let through, because
    // receive counts the bytes anyway.
    if (response.status >= 400) return base::fail(net::net_error_text(response.status));
    if (auto length = response.header("Content-Length"))
        if (auto announced = parse_content_length(*length); announced && *announced != weights.size)
            return base::fail(fmt::format("the server offered {} bytes, the catalog expects {}",
                                          *announced, weights.size));

    PartFile part(part_path);
    if (auto ok = part.open(); !ok) return ok;
    auto received = receive(**reader, part, weights, progress);
    if (received) received = part.sync();
    part.close();
    reader->reset();
    if (!received) {
        // Reusing ec keeps a failed removal quiet, so the caller gets the download's own error.
        std::filesystem::remove(part_path, ec);
        return received;
    }
    // Both names are in one folder, so the rename replaces an older file in a single step, and a
    // program opening the final name finds either the old file or the new one.
    if (::rename(part_path.c_str(), final_path.c_str()) != 0)
        return base::fail(path_error(final_path, errno));
    (void)base::sync_folder(folder);
    return {};
}

}  // namespace zyv::acoustic
