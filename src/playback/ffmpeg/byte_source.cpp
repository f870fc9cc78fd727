/*
 * Supplies the bytes behind ByteSource in two ways: from an open file descriptor, or from a buffer
 * in memory that other holders may share. The two factory functions at the end pick the class, and
 * callers see just the base interface. Both sources keep a cursor, the kernel's file offset in one
 * and pos_ in the other, which read moves forward and seek sets, so one source serves one reader
 * at a time.
 */
#include "playback/ffmpeg/byte_source.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyv::playback::ffmpeg {

namespace {

class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd) : fd_(fd) {}
    ~FileSource() override { ::close(fd_); }
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        while (true) {
            ssize_t got = ::read(fd_, dst, n);
            if (got >= 0) return std::size_t(got);
            // A signal can interrupt the call before any byte arrives; that is no failure, so the
            // read starts again.
            if (errno == EINTR) continue;
            return base::fail(std::strerror(errno));
        }
    }
    bool seekable() const override { return true; }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override {
        off_t r = ::lseek(fd_, off_t(pos), SEEK_SET);
        if (r < 0) return base::fail(std::strerror(errno));
        return std::uint64_t(r);
    }
    std::optional<std::uint64_t> size() const override {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return std::nullopt;
        return std::uint64_t(st.st_size);
    }

private:
    int fd_;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::shared_ptr<const std::vector<std::uint8_t>> b) : bytes_(std::move(b)) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        // The inner min keeps the unsigned subtraction from wrapping; at the end left is 0 and the
        // read answers 0.
        std::size_t left = bytes_->size() - std::min(pos_, bytes_->size());
        n = std::min(n, left);
        std::memcpy(dst, bytes_->data() + pos_, n);
        pos_ += n;
        return n;
    }
    bool seekable() const override { return true; }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override {
        // A target past the end is clamped: in a 100-byte buffer, seek(150) answers 100 and the
        // next read gives 0.
        pos_ = std::size_t(std::min<std::uint64_t>(pos, bytes_->size()));
        return std::uint64_t(pos_);
    }
    std::optional<std::uint64_t> size() const override { return bytes_->size(); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

base::Result<std::unique_ptr<ByteSource>> open_file_source(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return base::fail(std::strerror(errno));
    struct stat st {};
    // Opening a directory read-only succeeds and only reading it fails, so it is refused here with
    // the text a read would give.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return base::fail(std::strerror(EISDIR));
    }
    return std::unique_ptr<ByteSource>(new FileSource(fd));
}

std::unique_ptr<ByteSource> memory_source(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    return std::make_unique<MemorySource>(std::move(bytes));
}

}  // namespace zyv::playback::ffmpeg
