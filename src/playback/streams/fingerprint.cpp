#include "playback/streams/fingerprint.h"

#include <chromaprint.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "base/base64.h"
#include "base/log.h"
#include "playback/decode/track_decoder.h"
#include "playback/streams/analysis_decode.h"
#include "playback/streams/fingerprint_samples.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::fingerprint";

std::optional<double> duration_of(const AnalysisTrack& t) {
    const auto& f = t.facts;
    if (f.tb_num > 0 && f.duration_ts && *f.duration_ts > 0)
        return double(*f.duration_ts) * double(f.tb_num) / double(f.tb_den);
    if (f.frame_count && *f.frame_count > 0 && f.sample_rate > 0) return double(*f.frame_count) / f.sample_rate;
    if (mp4_duration_probe()) return mp4_duration_probe()(t.path);
    return std::nullopt;
}

std::string url_safe(std::string b64) {
    for (char& c : b64) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    while (!b64.empty() && b64.back() == '=') b64.pop_back();
    return b64;
}

}  // namespace

base::Result<Fingerprint> fingerprint_file(const std::filesystem::path& path) {
    auto track = open_analysis_track(path);
    if (!track) return base::fail(track.error());
    Fingerprint out;
    if (auto d = duration_of(*track)) {
        const double rounded = std::round(*d);
        const double clamped = std::clamp(rounded, 0.0, 4294967295.0);
        if (clamped > 0) out.duration_secs = std::uint32_t(clamped);
    }
    const std::uint32_t rate = track->facts.sample_rate;
    const auto channels = std::uint32_t(track->facts.channels);
    std::unique_ptr<ChromaprintContext, decltype(&chromaprint_free)> ctx(
        chromaprint_new(CHROMAPRINT_ALGORITHM_DEFAULT), &chromaprint_free);
    if (!ctx || !chromaprint_start(ctx.get(), int(rate), int(channels)))
        return base::fail(fmt::format("fingerprinter for {} ch at {} Hz: {}", channels, rate, "could not start"));
    const std::uint64_t window = std::uint64_t(rate) * 120;
    const std::uint64_t minimum = std::uint64_t(rate) * 15;
    std::uint64_t consumed = 0;
    std::vector<std::int16_t> pcm;
    std::optional<std::string> failure;
    auto looped = decode_buffers(*track, "fingerprint", kTarget, [&](const std::vector<float>& s,
                                                                    const ffmpeg::DecodedFormat& f) {
        if (f.rate == rate && f.channels == channels) {
            const std::uint64_t take = std::min<std::uint64_t>(f.frames, window - consumed);
            pcm.clear();
            append_fingerprint_samples(pcm, std::span<const float>(s.data(), std::size_t(take * channels)));
            chromaprint_feed(ctx.get(), pcm.data(), int(pcm.size()));
            consumed += take;
            return consumed < window;
        }
        if (consumed < minimum) {
            failure = fmt::format("format changed to {} ch at {} Hz after {:.1f}s, too early to fingerprint",
                                  f.channels, f.rate, double(consumed) / rate);
            return false;
        }
        base::log_warn(kTarget, "{} changes to {} ch at {} Hz mid-file, ending the fingerprint window at the seam",
                       path.string(), f.channels, f.rate);
        return false;
    });
    if (!looped) return base::fail(looped.error());
    if (failure) return base::fail(*failure);
    if (consumed == 0) return base::fail("no decodable audio");
    const double secs = double(consumed) / rate;
    if (!chromaprint_finish(ctx.get())) return base::fail(fmt::format("{:.1f}s of audio is too short to fingerprint", secs));
    std::uint32_t* raw = nullptr;
    int raw_size = 0;
    if (!chromaprint_get_raw_fingerprint(ctx.get(), &raw, &raw_size) || raw_size <= 0) {
        if (raw) chromaprint_dealloc(raw);
        return base::fail(fmt::format("{:.1f}s of audio is too short to fingerprint", secs));
    }
    char* encoded = nullptr;
    int encoded_size = 0;
    const int ok = chromaprint_encode_fingerprint(raw, raw_size, CHROMAPRINT_ALGORITHM_DEFAULT, &encoded,
                                                  &encoded_size, 0);
    chromaprint_dealloc(raw);
    if (!ok || !encoded) return base::fail(fmt::format("{:.1f}s of audio is too short to fingerprint", secs));
    out.fingerprint = url_safe(base::base64_encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(encoded), std::size_t(encoded_size))));
    chromaprint_dealloc(encoded);
    return out;
}

}  // namespace zyv::playback::streams
