// Audio files of any content go through the demuxer, the decoders, our sample
// conversion, spans, seeking and the resampler without crashing.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/log.h"
#include "playback/decode/analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        zyv::base::set_log_level(zyv::base::LogLevel::Error);
        zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
        return true;
    }();
    (void)quiet;
    if (size < 2) return 0;
    // The first byte picks the hint and the output rate.
    static const char* hints[] = {"wav", "flac", "mp3", "ogg", "opus", "m4a", "", "aac"};
    static const std::uint32_t rates[] = {44100, 48000, 22050, 96000};
    const char* hint = hints[data[0] & 7];
    std::uint32_t rate = rates[(data[0] >> 3) & 3];
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(data + 1, data + size);
    auto track = zyv::playback::open_bytes(bytes, hint, rate);
    if (!track) return 0;
    std::vector<float> out;
    std::size_t pulls = 0;
    while (pulls++ < 2000 && out.size() < 4u << 20) {
        if (!zyv::playback::decode_more(track->decoder, rate, out)) break;
        if (pulls == 3) zyv::playback::seek_track(track->decoder, 0.5);
    }
    return 0;
}
