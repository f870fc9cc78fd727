/*
 * Downloads a file on a background thread in chunks while other threads read from whatever has
 * arrived. The thread picks the next gap, fetches it without the lock, copies it into the buffer,
 * records the range and notifies the condition variable that readers wait on. DownloadHandle
 * steers the thread through `wanted`; DownloadView only waits. The changing fields of
 * DownloadShared are guarded by its mutex, while `url`, `total` and `clock` are set before the
 * thread starts and then only read.
 */
#include "playback/streams/download.h"

#include <algorithm>
#include <cstring>

#include "base/log.h"
#include "base/thread.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::download";
// The thread looks at `wanted` and `reader_gone` only between chunks, so this size bounds how much
// is fetched before a jump or a stop takes effect.
constexpr std::uint64_t kChunk = 262144;

// Keeps the list sorted and disjoint, which next_gap relies on.
void merge_range(std::vector<ByteRange>& ranges, ByteRange added) {
    ranges.push_back(added);
    std::sort(ranges.begin(), ranges.end());
    std::vector<ByteRange> merged;
    for (const auto& r : ranges) {
        // Ranges that merely touch are joined too: {0,10} and {10,20} become {0,20}. The max
        // matters when one range lies inside another: {0,30} with {5,10} must stay {0,30}.
        if (!merged.empty() && r.first <= merged.back().second) merged.back().second = std::max(merged.back().second, r.second);
        else merged.push_back(r);
    }
    ranges.swap(merged);
}

// The pointer leads into `ranges`, so it is good only while the lock is held and the list
// unchanged.
const ByteRange* range_holding(const std::vector<ByteRange>& ranges, std::uint64_t offset) {
    for (const auto& r : ranges)
        if (r.first <= offset && offset < r.second) return &r;
    return nullptr;
}

// The caller holds the mutex and has checked that one downloaded range covers [offset, end). After
// completion `buffer` has been moved away, so the bytes must come from `finished`.
std::vector<std::uint8_t> copy_out(const DownloadShared& s, std::uint64_t offset, std::uint64_t end) {
    const std::uint8_t* base = s.finished ? s.finished->data() : s.buffer.data();
    return std::vector<std::uint8_t>(base + offset, base + end);
}

// The next missing stretch at or after `cursor`, wrapping to the first gap.
std::optional<ByteRange> next_gap(const std::vector<ByteRange>& ranges, std::uint64_t cursor, std::uint64_t total) {
    for (int pass = 0; pass < 2; ++pass) {
        std::uint64_t c = pass == 0 ? cursor : 0;
        // One forward sweep is enough because the list is sorted. With {0,10} and {20,40} of 40
        // bytes and the cursor at 25, the first pass moves c to 40 and finds nothing; the second
        // starts at 0, moves to 10 and returns {10,20}.
        for (const auto& r : ranges)
            if (r.first <= c && c < r.second) c = r.second;
        if (c < total) {
            std::uint64_t end = total;
            for (const auto& r : ranges)
                if (r.first > c) {
                    end = r.first;
                    break;
                }
            return ByteRange{c, end};
        }
    }
    return std::nullopt;
}

// Its own shared pointers keep the state and the source alive after the handle is gone. It ends
// when the reader has gone, nothing is missing, a fetch fails or the source runs dry early.
void run_download(std::shared_ptr<DownloadShared> s, std::shared_ptr<RangeSource> fetcher) {
    const auto began = s->clock->now();
    std::uint64_t cursor = 0;
    for (;;) {
        std::uint64_t n = 0;
        {
            std::lock_guard lock(s->mutex);
            if (s->reader_gone) return;
            // Taking the request also clears it, so it steers once; later chunks carry on from
            // there.
            if (s->wanted) cursor = *std::exchange(s->wanted, std::nullopt);
            auto gap = next_gap(s->ranges, cursor, s->total);
            if (!gap) {
                // The move and the choice in copy_out happen under the same lock, so no reader
                // sees the bytes in neither place. A total of 0 has no gap and gets here on the
                // first round.
                s->finished = std::make_shared<const std::vector<std::uint8_t>>(std::move(s->buffer));
                s->buffer = {};
                s->cv.notify_all();
                base::log_info(kTarget, "download: {} bytes in {:.2f} s", s->total,
                               std::chrono::duration<double>(s->clock->now() - began).count());
                return;
            }
            cursor = gap->first;
            n = std::min(gap->second - gap->first, kChunk);
            // Tells read_at that these bytes are already coming, so it need not ask for them.
            s->in_flight = ByteRange{cursor, cursor + n};
        }
        auto got = fetcher->fetch(cursor, std::size_t(n));
        std::lock_guard lock(s->mutex);
        s->in_flight.reset();
        if (!got) {
            s->error = got.error().message;
            s->cv.notify_all();
            return;
        }
        // An empty answer inside a gap makes no progress; without this exit the same chunk would
        // be requested forever.
        if (got->empty()) {
            s->error = fmt::format("the stream ended at byte {}, short of {}", cursor, s->total);
            s->cv.notify_all();
            return;
        }
        // The source may deliver less than asked, and the rest stays a gap for the next round. The
        // bound also keeps an oversized answer from writing past the chunk.
        const std::uint64_t m = std::min<std::uint64_t>(n, got->size());
        std::memcpy(s->buffer.data() + cursor, got->data(), std::size_t(m));
        merge_range(s->ranges, {cursor, cursor + m});
        s->cv.notify_all();
        cursor += m;
    }
}

}  // namespace

base::Result<std::vector<std::uint8_t>> RangeFetcher::fetch(std::uint64_t offset, std::size_t n) {
    // Held for the whole fetch, because `body_` and `body_offset_` must change together.
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> buffer(n);
    bool failed_once = false;
    for (;;) {
        // After a full fetch of 262144 bytes at 0, `body_offset_` is 262144, so a fetch there
        // reads on from the open connection. Any other offset needs a new request.
        if (!body_ || body_offset_ != offset) {
            body_.reset();
            auto r = stream_get(url_, headers_, offset);
            if (!r) return base::fail(r.error());
            if (r->status >= 300) return base::fail(fmt::format("server returned {}", r->status));
            // A plain 200 sends the file from its first byte, which would be stored at the wrong
            // offset. At offset 0 both answers start with the same byte.
            if (offset != 0 && r->status != 206)
                return base::fail(fmt::format("server ignored the range request at byte {}", offset));
            body_ = std::move(r->body);
            body_offset_ = offset;
        }
        std::size_t filled = 0;
        std::optional<std::string> error;
        while (filled < n) {
            auto got = body_->read(buffer.data() + filled, n - filled);
            if (!got) {
                error = got.error().message;
                break;
            }
            if (*got == 0) break;
            filled += *got;
            body_offset_ += *got;
        }
        if (error) {
            // With nothing read yet, a dropped connection is reopened once per call at the same
            // offset. If some bytes did arrive they are returned, and the closed body makes the
            // next call reopen behind them.
            if (filled == 0 && !failed_once) {
                failed_once = true;
                base::log_debug(kTarget, "file download: connection dropped ({}), reopening", *error);
                body_.reset();
                continue;
            }
            if (filled == 0) {
                body_.reset();
                return base::fail(*error);
            }
            body_.reset();
        }
        buffer.resize(filled);
        return buffer;
    }
}

DownloadHandle::~DownloadHandle() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->reader_gone = true;
    }
    shared_->cv.notify_all();
}

// Returns at most the rest of the range holding `offset`, so the result can be shorter than `n`;
// it is empty for `n` of 0 or an offset at or past the end.
base::Result<std::vector<std::uint8_t>> DownloadHandle::read_at(std::uint64_t offset, std::size_t n) {
    DownloadShared& s = *shared_;
    if (n == 0 || offset >= s.total) return std::vector<std::uint8_t>{};
    const auto deadline = s.clock->now() + std::chrono::seconds(10);
    std::unique_lock lock(s.mutex);
    for (;;) {
        // Looked at before the error, so bytes that arrived stay readable after the download has
        // failed.
        if (const ByteRange* r = range_holding(s.ranges, offset))
            return copy_out(s, offset, std::min<std::uint64_t>(offset + n, r->second));
        if (s.error) return base::fail(*s.error);
        // Set again on each round, since the thread clears the request when it takes it and
        // another reader may have replaced it.
        if (!(s.in_flight && s.in_flight->first <= offset && offset < s.in_flight->second)) s.wanted = offset;
        const auto now = s.clock->now();
        if (now >= deadline) return base::fail(fmt::format("no bytes at {} within {}s", offset, 10));
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now);
        s.cv.wait_for(lock, s.clock->real_wait(std::min<std::chrono::nanoseconds>(left, std::chrono::milliseconds(100))));
    }
}

std::vector<ByteRange> DownloadView::downloaded_ranges() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->ranges;
}

// Null until the last gap is filled. The caller shares ownership, so the bytes can outlive the
// view.
std::shared_ptr<const std::vector<std::uint8_t>> DownloadView::completed_bytes() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->finished;
}

std::optional<std::string> DownloadView::error() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->error;
}

void DownloadView::wake_readers() const {
    // Under the lock, so a reader between its cancel check and its wait
    // cannot miss the wake.
    std::lock_guard lock(shared_->mutex);
    shared_->cv.notify_all();
}

// Has no deadline and leaves `wanted` alone. It gives nullopt only when the bytes are missing and
// the download failed, the handle is gone or `cancel` is set.
std::optional<std::vector<std::uint8_t>> DownloadView::read_when_ready(std::uint64_t offset, std::size_t n,
                                                                       const std::atomic<bool>& cancel) const {
    DownloadShared& s = *shared_;
    if (n == 0 || offset >= s.total) return std::vector<std::uint8_t>{};
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (const ByteRange* r = range_holding(s.ranges, offset))
            return copy_out(s, offset, std::min<std::uint64_t>(offset + n, r->second));
        if (s.error || s.reader_gone || cancel.load()) return std::nullopt;
        s.cv.wait_for(lock, s.clock->real_wait(std::chrono::milliseconds(200)));
    }
}

base::Result<std::size_t> DownloadViewReader::read(std::uint8_t* dst, std::size_t n) {
    auto got = view_->read_when_ready(position_, n, *cancel_);
    if (!got) return base::fail("the download went away");
    std::memcpy(dst, got->data(), got->size());
    position_ += got->size();
    return got->size();
}

base::Result<std::uint64_t> DownloadViewReader::seek(std::uint64_t pos) {
    // A position past the end is accepted here; the next read there yields 0 bytes.
    position_ = pos;
    return pos;
}

base::Result<std::uint64_t> DownloadViewReader::seek_relative(int whence, std::int64_t offset) {
    const std::int64_t base = whence == SEEK_SET ? 0
                              : whence == SEEK_END ? std::int64_t(view_->total_len())
                                                   : std::int64_t(position_);
    // Both tests come before the sum is used: from position 100, an offset of -150 would give -50
    // and is refused, and the second test avoids signed overflow.
    if ((offset < 0 && base + offset < 0) || (offset > 0 && base > INT64_MAX - offset))
        return base::fail("a seek before the start");
    position_ = std::uint64_t(base + offset);
    return position_;
}

base::Result<StartedDownload> start_download(std::shared_ptr<RangeSource> fetcher, std::uint64_t total,
                                             std::string url, std::shared_ptr<EngineClock> clock) {
    auto shared = std::make_shared<DownloadShared>();
    shared->url = std::move(url);
    shared->total = total;
    shared->clock = clock ? std::move(clock) : system_clock();
    // Full size from the start, so each chunk can be copied straight to its own file offset
    // without the buffer ever growing.
    shared->buffer.assign(std::size_t(total), 0);
    try {
        std::thread t([shared, fetcher] {
            base::set_current_thread_name("download");
            run_download(shared, fetcher);
        });
        t.detach();
    } catch (const std::system_error& e) {
        return base::fail(fmt::format("could not start the download: {}", e.what()));
    }
    return StartedDownload{std::make_unique<DownloadHandle>(shared), std::make_shared<DownloadView>(shared)};
}

}  // namespace zyv::playback::streams
