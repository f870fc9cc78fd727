#pragma once
// The decoder's byte source over a plugin stream: reads 256 KiB chunks into a
// bounded window, seeks inside the window for free, and when the stream drops
// reopens it and resumes at the byte where it stopped. Runs on the decode
// thread; retry waits are cut short by the interrupt flag.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playback/decode/open_entry.h"

namespace zyv::playback {

struct ChunkReopen {
    std::string label;
    std::function<base::Result<PluginOpenAnswer>()> opener;
    EntryHooks hooks;
    std::shared_ptr<std::atomic<bool>> interrupt;
    /// Waits (tests pass one that does not sleep).
    std::function<void(std::chrono::milliseconds)> sleep;
};

class ChunkReader final : public ffmpeg::ByteSource {
public:
    static constexpr std::size_t kChunk = 262144;
    static constexpr std::size_t kWindowMax = 1048576;
    static constexpr std::size_t kWindowKeep = 524288;

    ChunkReader(std::unique_ptr<PluginStreamHandle> backend, std::optional<std::uint64_t> byte_len, bool seekable,
                std::optional<ChunkReopen> reopen);
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override;
    bool seekable() const override { return seekable_; }
    base::Result<std::uint64_t> seek(std::uint64_t pos) override;
    std::optional<std::uint64_t> size() const override { return byte_len_; }

    std::uint64_t window_start() const { return window_start_; }
    std::size_t window_size() const { return window_.size(); }

private:
    base::Result<std::vector<std::uint8_t>> recover(std::string error);

    std::optional<std::uint64_t> byte_len_;
    bool seekable_;
    std::unique_ptr<PluginStreamHandle> backend_;
    std::vector<std::uint8_t> window_;
    std::uint64_t window_start_ = 0;
    std::uint64_t position_ = 0;
    std::optional<ChunkReopen> reopen_;
};

}  // namespace zyv::playback
