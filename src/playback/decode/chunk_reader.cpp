/*
 * Presents a plugin's chunked stream as an ordinary byte reader. Reads are served from a window of
 * recent bytes, and a new chunk is fetched only when the position reaches the window's end; seeks
 * merely move the position. When a fetch fails, `recover` reopens the stream and returns the chunk
 * the read was waiting for, so the caller sees just a delay. The position always stays between the
 * window's start and its end, and the arithmetic in `read` relies on that.
 */
#include "playback/decode/chunk_reader.h"

#include <cstring>
#include <thread>

#include "base/log.h"
#include "playback/engine_shared.h"
#include "playback/plugin/plugin_stream.h"

namespace zyv::playback {

namespace {
constexpr std::string_view kTarget = "zyv_playback::plugin";
// Retry waits are slept in pieces of this length, so a waiting command is noticed between them.
constexpr auto kSlice = std::chrono::milliseconds(250);
}  // namespace

ChunkReader::ChunkReader(std::unique_ptr<PluginStreamHandle> backend,
                         std::optional<std::uint64_t> byte_len, bool seekable,
                         std::optional<ChunkReopen> reopen, std::shared_ptr<void> keep_alive)
    : byte_len_(byte_len),
      seekable_(seekable),
      backend_(std::move(backend)),
      keep_alive_(std::move(keep_alive)),
      reopen_(std::move(reopen)) {
    if (reopen_ && !reopen_->clock) reopen_->clock = system_clock();
}

base::Result<std::vector<std::uint8_t>> ChunkReader::recover(std::string error) {
    // Taken out for the whole recovery, and for good after a give-up.
    std::optional<ChunkReopen> r = std::move(reopen_);
    // A moved-from optional still counts as holding a value; without the reset, later failures
    // would start a recovery with emptied hooks.
    reopen_.reset();
    if (!r) return base::fail(error);
    auto state = [&](std::uint8_t s) {
        if (r->hooks.on_state) r->hooks.on_state(s);
    };
    auto give_up = [&](std::string message) -> base::Result<std::vector<std::uint8_t>> {
        base::log_warn(kTarget, "plugin stream gone: {}", message);
        state(kStateGone);
        if (r->hooks.on_notice) r->hooks.on_notice(message);
        return base::fail(message);
    };
    // Resuming needs a seekable stream to continue at the position and a known length to compare
    // the reopened one with.
    if (!byte_len_ || !seekable_)
        return give_up(
            fmt::format("{}: {}, and the stream can't resume where it stopped", r->label, error));
    // The first attempt is immediate; the waits add up to 7 seconds at most.
    static constexpr int kWaitSecs[kAttempts] = {0, 1, 2, 4};
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // The backend goes before the object kept alive for it, and both before the opener runs.
        // If recovery fails, later reads find no backend and report the stream closed.
        backend_.reset();
        keep_alive_.reset();
        state(kStateReconnecting);
        const int wait = kWaitSecs[attempt - 1];
        base::log_info(kTarget, "plugin stream dropped ({}), reopening in {}s (attempt {} of {})",
                       error, wait, attempt, kAttempts);
        std::chrono::nanoseconds left = std::chrono::seconds(wait);
        while (left.count() > 0) {
            const auto slice = std::min<std::chrono::nanoseconds>(left, kSlice);
            std::this_thread::sleep_for(r->clock->real_wait(slice));
            left -= slice;
            // Leaves with `reopen_` still empty, so no later read tries again; unlike `give_up`,
            // it raises no notice.
            if (r->interrupt && r->interrupt->load()) {
                base::log_info(kTarget, "plugin stream retry abandoned: a command is waiting");
                state(kStateGone);
                return base::fail(fmt::format("{}: {}", r->label, error));
            }
        }
        auto opened = r->opener ? r->opener()
                                : base::Result<PluginOpenAnswer>(base::fail("no plugin opener"));
        if (!opened) {
            error = opened.error().message;
            continue;
        }
        // A length now missing counts as different too. This ends the recovery at once instead of
        // using up the remaining attempts.
        if (opened->length != byte_len_)
            return give_up(fmt::format(
                "{}: the stream came back as a different encode ({} bytes where it was {}), and "
                "two encodes don't "
                "splice",
                r->label, opened->length ? std::to_string(*opened->length) : std::string("unknown"),
                *byte_len_));
        PluginBackend chosen =
            plugin_stream_backend(plugin_stream_of(std::move(*opened), r->label), r->clock);
        if (!chosen.backend) {
            error = "the stream is closed";
            continue;
        }
        // The new backend must deliver the bytes at the current position before it is adopted;
        // otherwise it is dropped and the next attempt starts over.
        auto chunk = chosen.backend->read_at(position_, kChunk);
        if (!chunk) {
            error = chunk.error().message;
            continue;
        }
        base::log_info(kTarget, "plugin stream recovered at byte {} after {} attempt(s)", position_,
                       attempt);
        backend_ = std::move(chosen.backend);
        if (chosen.view) {
            keep_alive_ = chosen.view;
            if (r->hooks.on_stream) r->hooks.on_stream(chosen.view);
        }
        state(kStateRunning);
        // Handing the reopen data back gives a later drop a full set of attempts.
        reopen_ = std::move(r);
        return chunk;
    }
    return give_up(fmt::format("{}: {}", r->label, error));
}

base::Result<std::size_t> ChunkReader::read(std::uint8_t* dst, std::size_t n) {
    if (n == 0) return std::size_t(0);
    if (position_ == window_start_ + window_.size()) {
        base::Result<std::vector<std::uint8_t>> chunk =
            backend_ ? backend_->read_at(position_, kChunk)
                     : base::Result<std::vector<std::uint8_t>>(base::fail("the stream is closed"));
        if (!chunk) chunk = recover(chunk.error().message);
        if (!chunk) return base::fail(chunk.error());
        // An empty chunk is the end of the stream, reported as 0 bytes rather than an error.
        if (chunk->empty()) return std::size_t(0);
        window_.insert(window_.end(), chunk->begin(), chunk->end());
        if (window_.size() > kWindowMax) {
            // Keep the last 512 KiB for short seeks back, never unread bytes.
            const std::size_t drop = std::min<std::size_t>(std::size_t(position_ - window_start_),
                                                           window_.size() - kWindowKeep);
            window_.erase(window_.begin(), window_.begin() + std::ptrdiff_t(drop));
            window_start_ += drop;
        }
    }
    const std::size_t at = std::size_t(position_ - window_start_);
    // Stops at the window's end, so a read may return fewer than n bytes without the stream being
    // over.
    const std::size_t k = std::min(n, window_.size() - at);
    std::memcpy(dst, window_.data() + at, k);
    position_ += k;
    return k;
}

base::Result<std::uint64_t> ChunkReader::seek(std::uint64_t pos) {
    return seek_to(pos);
}

base::Result<std::uint64_t> ChunkReader::seek_from(streams::SeekOrigin origin,
                                                   std::int64_t offset) {
    std::uint64_t from = 0;
    if (origin == streams::SeekOrigin::End) {
        if (!byte_len_) return base::fail("no length to seek from the end of");
        from = *byte_len_;
    } else if (origin == streams::SeekOrigin::Current) {
        from = position_;
    }
    std::uint64_t target;
    if (offset >= 0) {
        if (from > UINT64_MAX - std::uint64_t(offset)) return base::fail("seek out of range");
        target = from + std::uint64_t(offset);
    } else {
        // Adding 1 before negating keeps the smallest int64 from overflowing: -5 becomes 4 + 1 =
        // 5.
        const std::uint64_t back = std::uint64_t(-(offset + 1)) + 1;
        if (back > from) return base::fail("seek out of range");
        target = from - back;
    }
    return seek_to(target);
}

base::Result<std::uint64_t> ChunkReader::seek_to(std::uint64_t target) {
    // Tested before `seekable_`, so even a stream that can't seek may move within the held bytes.
    // The window's end is included: the next read simply fetches onward from there.
    if (target >= window_start_ && target <= window_start_ + window_.size()) {
        position_ = target;
        return target;
    }
    if (!seekable_) return base::fail("stream is not seekable");
    // Nothing is fetched here; an unreachable target shows up at the next read.
    window_.clear();
    window_start_ = position_ = target;
    return target;
}

}  // namespace zyv::playback
