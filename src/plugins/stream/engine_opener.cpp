/*
 * Answers the engine's open request by finding the plugin's host, opening a PluginStream on it and
 * copying the stream's properties into the answer. The stream itself moves into a StreamHandle,
 * through which the engine then reads; destroying that handle destroys the stream, which tells a
 * live plugin to close it.
 */
#include "plugins/stream/engine_opener.h"

#include <limits>

#include "plugins/stream/plugin_stream.h"

namespace zyv::plugins {

namespace {

class StreamHandle final : public playback::PluginStreamHandle {
public:
    explicit StreamHandle(std::unique_ptr<PluginStream> stream) : stream_(std::move(stream)) {}
    // May return fewer bytes than asked, since a read stops at a chunk's edge; the caller
    // continues from the new offset.
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset, std::size_t length) override {
        return stream_read(*stream_, offset, length);
    }

private:
    std::unique_ptr<PluginStream> stream_;
};

}  // namespace

base::Result<playback::PluginOpenAnswer> HostStreamOpener::stream_open(const std::string& plugin_id,
                                                                       const std::string& item_id,
                                                                       std::uint8_t) {
    // Calling an empty std::function would throw, so a missing lookup is treated like an unknown
    // plugin.
    auto host = lookup_ ? lookup_(plugin_id) : nullptr;
    if (!host) return base::fail("no plugin host");
    auto stream = plugins::stream_open(host, item_id, kPlayerReadAhead, kPlayerRequestSize);
    if (!stream) return base::fail(stream.error());
    playback::PluginOpenAnswer answer;
    if (!(*stream)->hint.empty()) answer.hint = (*stream)->hint;
    answer.length = (*stream)->length;
    answer.seekable = (*stream)->seekable;
    answer.live = (*stream)->live;
    // A plugin that does not ask to be read only ahead lets the whole stream be fetched.
    answer.downloadable = (*stream)->whole;
    // A duration above 4294967295 ms, about 49.7 days, is left out; the cast would wrap 4294967296
    // to 0.
    if (auto d = (*stream)->duration; d && *d <= std::numeric_limits<std::uint32_t>::max())
        answer.duration_ms = std::uint32_t(*d);
    // Must come after the fields are copied, as the move empties stream.
    answer.handle = std::make_unique<StreamHandle>(std::move(*stream));
    return answer;
}

}  // namespace zyv::plugins
