#pragma once
// A plugin track's audio, read by byte offset through "source.read" with a
// small chunk cache and read-ahead. Reads of one stream are served one at a
// time; each wait is bounded by the host's read time-out.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "plugins/host/host_types.h"
#include "plugins/host/transport.h"
#include "plugins/wire/stream_records.h"

namespace zyv::plugins {

inline constexpr std::uint32_t kMaxRequestSize = 524288;

class PluginStream {
public:
    ~PluginStream();  // sends "source.close" unless the process has ended
    PluginStream(const PluginStream&) = delete;
    PluginStream& operator=(const PluginStream&) = delete;

    std::optional<std::uint64_t> length;
    std::optional<std::uint64_t> duration;  // ms; none when unknown or 0
    std::string stream_id;
    std::string hint;
    std::vector<Chapter> chapters;
    bool seekable = false;
    bool live = false;
    bool whole = true;

private:
    friend base::Result<std::unique_ptr<PluginStream>> stream_open(const std::shared_ptr<PluginHost>&,
                                                                   const std::string&, std::size_t, std::uint32_t);
    friend base::Result<std::vector<std::uint8_t>> stream_read(PluginStream&, std::uint64_t, std::size_t);
    friend bool stream_process_alive(const PluginStream&);
    PluginStream() = default;

    struct Chunk {
        std::uint64_t offset;
        std::vector<std::uint8_t> bytes;
        std::uint64_t end() const { return offset + bytes.size(); }
    };
    struct PendingRead {
        PendingCall call;
        std::uint64_t offset;
        std::uint64_t asked;
    };
    base::Result<PendingRead> request_stream_chunk(std::uint64_t offset);

    std::shared_ptr<PluginHost> host_;
    std::shared_ptr<PluginProcess> process_;
    std::size_t read_ahead_ = 1;
    std::uint32_t request_size_ = 262144;

    std::mutex mutex_;
    bool end_seen_ = false;
    std::uint64_t end_offset_ = 0;
    std::deque<Chunk> cache_;
    std::deque<PendingRead> pending_;
};

/// Opens the track `key` on the plugin (starting it when needed). The
/// request size is clamped to 1..524288 bytes.
base::Result<std::unique_ptr<PluginStream>> stream_open(const std::shared_ptr<PluginHost>& host, const std::string& key,
                                                        std::size_t read_ahead, std::uint32_t request_size);
/// At most `max` bytes from `offset`, never past one chunk; empty at the end.
base::Result<std::vector<std::uint8_t>> stream_read(PluginStream& stream, std::uint64_t offset, std::size_t max);
bool stream_process_alive(const PluginStream& stream);

}  // namespace zyv::plugins
