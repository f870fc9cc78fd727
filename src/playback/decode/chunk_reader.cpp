#include "playback/decode/chunk_reader.h"

#include <cstring>
#include <thread>

#include "base/log.h"
#include "playback/engine_shared.h"

namespace zyv::playback {

namespace {
constexpr const char* kTarget = "zyv_playback::plugin";
}

ChunkReader::ChunkReader(std::unique_ptr<PluginStreamHandle> backend, std::optional<std::uint64_t> byte_len,
                         bool seekable, std::optional<ChunkReopen> reopen)
    : byte_len_(byte_len), seekable_(seekable), backend_(std::move(backend)), reopen_(std::move(reopen)) {
    if (reopen_ && !reopen_->sleep) reopen_->sleep = [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); };
}

base::Result<std::vector<std::uint8_t>> ChunkReader::recover(std::string error) {
    std::optional<ChunkReopen> r = std::move(reopen_);
    reopen_.reset();
    if (!r) return base::fail(error);
    auto give_up = [&](std::string message) -> base::Result<std::vector<std::uint8_t>> {
        base::log_warn(kTarget, "plugin stream gone: {}", message);
        if (r->hooks.on_state) r->hooks.on_state(kStateGone);
        if (r->hooks.on_notice) r->hooks.on_notice(message);
        return base::fail(message);
    };
    if (!byte_len_ || !seekable_)
        return give_up(fmt::format("{}: {}, and the stream can't resume where it stopped", r->label, error));
    const int waits[] = {0, 1, 2, 4};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        backend_.reset();
        if (r->hooks.on_state) r->hooks.on_state(kStateReconnecting);
        base::log_info(kTarget, "plugin stream dropped ({}), reopening in {}s (attempt {} of {})", error,
                       waits[attempt - 1], attempt, 4);
        for (int waited = 0; waited < waits[attempt - 1] * 1000; waited += 250) {
            if (r->interrupt && r->interrupt->load()) {
                base::log_info(kTarget, "plugin stream retry abandoned: a command is waiting");
                if (r->hooks.on_state) r->hooks.on_state(kStateGone);
                return base::fail(fmt::format("{}: {}", r->label, error));
            }
            r->sleep(std::chrono::milliseconds(std::min(250, waits[attempt - 1] * 1000 - waited)));
        }
        auto opened = r->opener();
        if (!opened) {
            error = opened.error().message;
            continue;
        }
        if (opened->length != byte_len_)
            return give_up(fmt::format(
                "{}: the stream came back as a different encode ({} bytes where it was {}), and two encodes don't "
                "splice",
                r->label, opened->length ? std::to_string(*opened->length) : std::string("unknown"), *byte_len_));
        auto chunk = opened->handle->read_at(position_, kChunk);
        if (!chunk) {
            error = chunk.error().message;
            continue;
        }
        base::log_info(kTarget, "plugin stream recovered at byte {} after {} attempt(s)", position_, attempt);
        backend_ = std::move(opened->handle);
        if (r->hooks.on_state) r->hooks.on_state(kStateRunning);
        reopen_ = std::move(r);
        return chunk;
    }
    return give_up(fmt::format("{}: {}", r->label, error));
}

base::Result<std::size_t> ChunkReader::read(std::uint8_t* dst, std::size_t n) {
    if (n == 0) return std::size_t(0);
    if (position_ == window_start_ + window_.size()) {
        base::Result<std::vector<std::uint8_t>> chunk = base::fail("the stream is closed");
        if (backend_) chunk = backend_->read_at(position_, kChunk);
        if (!chunk) chunk = recover(chunk.error().message);
        if (!chunk) return base::fail(chunk.error());
        if (chunk->empty()) return std::size_t(0);
        window_.insert(window_.end(), chunk->begin(), chunk->end());
        if (window_.size() > kWindowMax) {
            std::size_t drop = std::min<std::size_t>(std::size_t(position_ - window_start_), window_.size() - kWindowKeep);
            window_.erase(window_.begin(), window_.begin() + std::ptrdiff_t(drop));
            window_start_ += drop;
        }
    }
    std::size_t at = std::size_t(position_ - window_start_);
    std::size_t k = std::min(n, window_.size() - at);
    std::memcpy(dst, window_.data() + at, k);
    position_ += k;
    return k;
}

base::Result<std::uint64_t> ChunkReader::seek(std::uint64_t pos) {
    if (pos >= window_start_ && pos <= window_start_ + window_.size()) {
        position_ = pos;
        return pos;
    }
    if (!seekable_) return base::fail("stream is not seekable");
    window_.clear();
    window_start_ = position_ = pos;
    return pos;
}

}  // namespace zyv::playback
