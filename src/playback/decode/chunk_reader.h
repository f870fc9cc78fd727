#pragma once
// The decoder's byte source over a plugin stream or a download: reads 256 KiB
// chunks into a bounded window, seeks inside the window for free, and when a
// plugin stream drops reopens it and resumes at the byte where it stopped.
// Runs on the decode thread; retry waits are cut short by the interrupt flag.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playback/decode/open_entry.h"
#include "playback/engine/engine_clock.h"
#include "playback/streams/tape.h"

namespace zyv::playback {

/// What a reader needs to open its plugin stream again.
struct ChunkReopen {
    std::string label;
    std::function<base::Result<PluginOpenAnswer>()> opener;
    EntryHooks hooks;
    std::shared_ptr<std::atomic<bool>> interrupt;
    /// Waits between attempts, and the clock of a download started anew; the
    /// system clock when null.
    std::shared_ptr<EngineClock> clock;
};

class ChunkReader final : public ffmpeg::ByteSource {
public:
    static constexpr std::size_t kChunk = 262144;
    static constexpr std::size_t kWindowMax = 1048576;
    static constexpr std::size_t kWindowKeep = 524288;
    static constexpr int kAttempts = 4;

    /// `keep_alive` is held as long as the backend it belongs to (the
    /// progress view of a download, which the entry sees only weakly).
    ChunkReader(std::unique_ptr<PluginStreamHandle> backend, std::optional<std::uint64_t> byte_len,
                bool seekable, std::optional<ChunkReopen> reopen,
                std::shared_ptr<void> keep_alive = nullptr);
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override;
    bool seekable() const override { return seekable_; }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override;
    base::Result<std::uint64_t> seek_from(streams::SeekOrigin origin, std::int64_t offset);
    std::optional<std::uint64_t> size() const override { return byte_len_; }

    std::uint64_t window_start() const { return window_start_; }
    std::size_t window_size() const { return window_.size(); }
    std::uint64_t position() const { return position_; }

private:
    base::Result<std::vector<std::uint8_t>> recover(std::string error);
    base::Result<std::uint64_t> seek_to(std::uint64_t target);

    std::optional<std::uint64_t> byte_len_;
    bool seekable_;
    std::unique_ptr<PluginStreamHandle> backend_;
    std::shared_ptr<void> keep_alive_;
    std::vector<std::uint8_t> window_;
    std::uint64_t window_start_ = 0;
    std::uint64_t position_ = 0;
    std::optional<ChunkReopen> reopen_;
};

}  // namespace zyv::playback
