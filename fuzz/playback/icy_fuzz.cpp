// Station bodies of any content go through the in-band title reader and the
// title parser without crashing; the reader never returns more than it was
// asked for nor bytes from both sides of a metadata block.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "base/log.h"
#include "playback/streams/icy.h"

namespace {

struct Bytes final : zyv::playback::ffmpeg::ByteSource {
    const std::uint8_t* data;
    std::size_t size, pos = 0, step;
    Bytes(const std::uint8_t* d, std::size_t n, std::size_t s) : data(d), size(n), step(s) {}
    zyv::base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        // Short reads, as a network delivers them.
        std::size_t take = std::min({n, size - pos, step});
        std::memcpy(dst, data + pos, take);
        pos += take;
        return take;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        zyv::base::set_log_level(zyv::base::LogLevel::Error);
        zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
        zyv::playback::streams::set_capture_hook(
            std::make_shared<const std::function<void(zyv::playback::streams::CaptureEvent)>>(
                [](zyv::playback::streams::CaptureEvent) {}));
        zyv::playback::streams::set_capture_streams_enabled(true);
        return true;
    }();
    (void)quiet;
    if (size < 3) return 0;
    (void)zyv::playback::streams::parse_stream_title({data + 3, size - 3});
    const std::uint64_t metaint = 1 + std::uint64_t(data[0]) * 4;
    const std::size_t step = 1 + data[1];
    const std::size_t ask = 1 + data[2] * 3;
    std::size_t titles = 0;
    zyv::playback::streams::IcyReader reader(
        std::make_unique<Bytes>(data + 3, size - 3, step), metaint,
        std::function<void(std::pair<std::string, std::string>)>(
            [&](std::pair<std::string, std::string>) { ++titles; }));
    std::vector<std::uint8_t> buf(ask);
    for (int i = 0; i < 100000; ++i) {
        auto n = reader.read(buf.data(), buf.size());
        if (!n || *n == 0) break;
        if (*n > buf.size() || *n > metaint) std::abort();
    }
    return 0;
}
