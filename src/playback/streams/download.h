#pragma once
// A remote file of known size fetched in the background into one buffer of
// its full size while the decoder reads it at random. A read of a missing
// part steers the download there and waits for it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/result.h"
#include "playback/engine/engine_clock.h"
#include "playback/ffmpeg/byte_source.h"
#include "playback/streams/http.h"

namespace zyv::playback::streams {

/// Where the download's bytes come from.
class RangeSource {
public:
    virtual ~RangeSource() = default;
    /// At most `n` bytes from `offset` (fewer at the end of the body).
    virtual base::Result<std::vector<std::uint8_t>> fetch(std::uint64_t offset, std::size_t n) = 0;
};

/// Ranges of an HTTP file, keeping the connection open between adjacent chunks.
class RangeFetcher final : public RangeSource {
public:
    RangeFetcher(std::string url, RequestHeaders headers) : url_(std::move(url)), headers_(std::move(headers)) {}
    base::Result<std::vector<std::uint8_t>> fetch(std::uint64_t offset, std::size_t n) override;

private:
    std::string url_;
    RequestHeaders headers_;
    std::mutex mutex_;
    std::unique_ptr<ffmpeg::ByteSource> body_;
    std::uint64_t body_offset_ = 0;
};

using ByteRange = std::pair<std::uint64_t, std::uint64_t>;  // [start, end)

struct DownloadShared {
    std::string url;
    std::uint64_t total = 0;
    std::shared_ptr<EngineClock> clock;
    std::mutex mutex;
    std::condition_variable cv;
    std::optional<std::uint64_t> wanted;
    std::optional<ByteRange> in_flight;
    std::vector<std::uint8_t> buffer;
    std::vector<ByteRange> ranges;
    std::optional<std::string> error;
    std::shared_ptr<const std::vector<std::uint8_t>> finished;
    bool reader_gone = false;
};

/// The reader's side; dropping it ends the download after the chunk in flight.
class DownloadHandle {
public:
    explicit DownloadHandle(std::shared_ptr<DownloadShared> shared) : shared_(std::move(shared)) {}
    DownloadHandle(const DownloadHandle&) = delete;
    DownloadHandle& operator=(const DownloadHandle&) = delete;
    ~DownloadHandle();
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset, std::size_t n);
    std::uint64_t total() const { return shared_->total; }

private:
    std::shared_ptr<DownloadShared> shared_;
};

/// Progress, and reads that only follow the download.
class DownloadView {
public:
    explicit DownloadView(std::shared_ptr<DownloadShared> shared) : shared_(std::move(shared)) {}
    std::uint64_t total_len() const { return shared_->total; }
    std::vector<ByteRange> downloaded_ranges() const;
    std::shared_ptr<const std::vector<std::uint8_t>> completed_bytes() const;
    const std::string& url() const { return shared_->url; }
    std::optional<std::vector<std::uint8_t>> read_when_ready(std::uint64_t offset, std::size_t n,
                                                             const std::atomic<bool>& cancel) const;
    std::optional<std::string> error() const;
    /// Wakes every reader waiting in `read_when_ready`, so one whose cancel
    /// flag was just raised gives up now rather than at its next look.
    void wake_readers() const;

private:
    std::shared_ptr<DownloadShared> shared_;
};

/// A byte reader over a view that never steers the download.
class DownloadViewReader final : public ffmpeg::ByteSource {
public:
    DownloadViewReader(std::shared_ptr<DownloadView> view, std::shared_ptr<std::atomic<bool>> cancel)
        : view_(std::move(view)), cancel_(std::move(cancel)) {}
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override;
    bool seekable() const override { return true; }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override;
    base::Result<std::uint64_t> seek_relative(int whence, std::int64_t offset);
    std::optional<std::uint64_t> size() const override { return view_->total_len(); }

private:
    std::shared_ptr<DownloadView> view_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::uint64_t position_ = 0;
};

struct StartedDownload {
    std::unique_ptr<DownloadHandle> handle;
    std::shared_ptr<DownloadView> view;
};

/// Starts the "download" thread for `total` bytes.
base::Result<StartedDownload> start_download(std::shared_ptr<RangeSource> fetcher, std::uint64_t total,
                                             std::string url, std::shared_ptr<EngineClock> clock = system_clock());

}  // namespace zyv::playback::streams
