/*
 * Decodes the beginning of an audio file, feeds it to Chromaprint as 16-bit samples and returns
 * the encoded fingerprint with the duration. The library is opened at run time and called through
 * a table of function pointers that lasts for the rest of the program. One context goes through
 * start, feed, finish and raw fingerprint in that order; the raw values are then compressed and
 * turned into text.
 */
#include "playback/streams/fingerprint.h"

#include <chromaprint.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/base64.h"
#include "base/log.h"
#include "base/shared_library.h"
#include "playback/decode/track_decoder.h"
#include "playback/streams/analysis_decode.h"
#include "playback/streams/fingerprint_samples.h"

namespace zyv::playback::streams {
namespace {

constexpr std::string_view kTarget = "zyv_playback::fingerprint";

// Chromaprint is opened on the first fingerprint: it links FFmpeg, which the
// program opens only to decode (ffmpeg/ffmpeg_library.h).
struct Chromaprint {
    // Each decltype takes the exact signature from the Chromaprint header without evaluating the
    // function's address, so the table itself needs no linking against the library.
    decltype(&::chromaprint_new) chromaprint_new = nullptr;
    decltype(&::chromaprint_free) chromaprint_free = nullptr;
    decltype(&::chromaprint_start) chromaprint_start = nullptr;
    decltype(&::chromaprint_feed) chromaprint_feed = nullptr;
    decltype(&::chromaprint_finish) chromaprint_finish = nullptr;
    decltype(&::chromaprint_get_raw_fingerprint) chromaprint_get_raw_fingerprint = nullptr;
    decltype(&::chromaprint_encode_fingerprint) chromaprint_encode_fingerprint = nullptr;
    decltype(&::chromaprint_dealloc) chromaprint_dealloc = nullptr;
};

base::Result<Chromaprint> open_chromaprint() {
    // The major version comes from the header this was compiled with, so the library opened has
    // the interface the pointer types describe.
    auto so =
        base::SharedLibrary::open("libchromaprint.so." + std::to_string(CHROMAPRINT_VERSION_MAJOR));
    if (!so) return base::fail(so.error());
    Chromaprint t;
    // All the binds run while the list is built, before the loop looks at the first result. The
    // table is returned only if every symbol was found.
    for (auto r : {so->bind("chromaprint_new", t.chromaprint_new),
                   so->bind("chromaprint_free", t.chromaprint_free),
                   so->bind("chromaprint_start", t.chromaprint_start),
                   so->bind("chromaprint_feed", t.chromaprint_feed),
                   so->bind("chromaprint_finish", t.chromaprint_finish),
                   so->bind("chromaprint_get_raw_fingerprint", t.chromaprint_get_raw_fingerprint),
                   so->bind("chromaprint_encode_fingerprint", t.chromaprint_encode_fingerprint),
                   so->bind("chromaprint_dealloc", t.chromaprint_dealloc)})
        if (!r) return base::fail(r.error());
    return t;
}

// Opened once; every later call answers the same table or the same error.
base::Result<const Chromaprint*> chromaprint() {
    static const base::Result<Chromaprint> opened = open_chromaprint();
    if (!opened) return base::fail("Chromaprint cannot be loaded: " + opened.error().message);
    return &*opened;
}

// Tries the stream's duration in time base units first, then the frame count, then the MP4 probe
// if there is one. For example, 441000 ticks of 1/44100 give 10 seconds, and 960000 frames at
// 48000 Hz give 20.
std::optional<double> duration_of(const AnalysisTrack& t) {
    const auto& f = t.facts;
    if (f.tb_num > 0 && f.duration_ts && *f.duration_ts > 0)
        return double(*f.duration_ts) * double(f.tb_num) / double(f.tb_den);
    if (f.frame_count && *f.frame_count > 0 && f.sample_rate > 0) return double(*f.frame_count) / f.sample_rate;
    if (mp4_duration_probe()) return mp4_duration_probe()(t.path);
    return std::nullopt;
}

// For example, "ab+/cQ==" becomes "ab-_cQ".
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
        // Clamped before the cast, since converting an out-of-range double to an integer is
        // undefined. A length that rounds to 0, such as 0.4 s, leaves the duration unset, so a
        // stored duration is at least 1.
        const double clamped = std::clamp(rounded, 0.0, 4294967295.0);
        if (clamped > 0) out.duration_secs = std::uint32_t(clamped);
    }
    const std::uint32_t rate = track->facts.sample_rate;
    const auto channels = std::uint32_t(track->facts.channels);
    // A fingerprinter that cannot be loaded is one that cannot start.
    const auto cp = chromaprint();
    if (!cp)
        return base::fail(fmt::format("fingerprinter for {} ch at {} Hz: {}", channels, rate,
                                      cp.error().message));
    const Chromaprint& c = **cp;
    // The library's own free function is the deleter, so every return below releases the context.
    std::unique_ptr<ChromaprintContext, decltype(c.chromaprint_free)> ctx(
        c.chromaprint_new(CHROMAPRINT_ALGORITHM_DEFAULT), c.chromaprint_free);
    if (!ctx || !c.chromaprint_start(ctx.get(), int(rate), int(channels)))
        return base::fail(fmt::format("fingerprinter for {} ch at {} Hz: {}", channels, rate, "could not start"));
    // Both limits are in frames: at 44100 Hz the window is 5292000 and the minimum 661500. The
    // minimum matters only when the format changes midway; a shorter file is still tried.
    const std::uint64_t window = std::uint64_t(rate) * 120;
    const std::uint64_t minimum = std::uint64_t(rate) * 15;
    std::uint64_t consumed = 0;
    std::vector<std::int16_t> pcm;
    std::optional<std::string> failure;
    auto looped = decode_buffers(*track, "fingerprint", kTarget, [&](const std::vector<float>& s,
                                                                    const ffmpeg::DecodedFormat& f) {
        if (f.rate == rate && f.channels == channels) {
            // The last buffer is cut to fit: with 5290000 of 5292000 frames consumed, a buffer of
            // 4096 gives only 2000. The sample count is frames times channels, as the samples are
            // interleaved.
            const std::uint64_t take = std::min<std::uint64_t>(f.frames, window - consumed);
            pcm.clear();
            append_fingerprint_samples(pcm, std::span<const float>(s.data(), std::size_t(take * channels)));
            c.chromaprint_feed(ctx.get(), pcm.data(), int(pcm.size()));
            consumed += take;
            return consumed < window;
        }
        // The context was started for one rate and channel count, so samples in another format
        // cannot be fed to it. After 15 seconds the audio so far is kept; before that the call
        // fails.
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
    // The callback can only answer whether to go on, so its own error travels out through
    // `failure`.
    if (failure) return base::fail(*failure);
    if (consumed == 0) return base::fail("no decodable audio");
    const double secs = double(consumed) / rate;
    // Must follow the last feed and precede reading the fingerprint, because it processes the
    // audio the library still holds back.
    if (!c.chromaprint_finish(ctx.get()))
        return base::fail(fmt::format("{:.1f}s of audio is too short to fingerprint", secs));
    // The library allocates both `raw` and `encoded`, so they have to go back through its own
    // dealloc.
    std::uint32_t* raw = nullptr;
    int raw_size = 0;
    if (!c.chromaprint_get_raw_fingerprint(ctx.get(), &raw, &raw_size) || raw_size <= 0) {
        if (raw) c.chromaprint_dealloc(raw);
        return base::fail(fmt::format("{:.1f}s of audio is too short to fingerprint", secs));
    }
    char* encoded = nullptr;
    int encoded_size = 0;
    // The final 0 asks for compressed binary instead of text. It may contain zero bytes, so its
    // length comes from `encoded_size`, not from a terminator.
    const int ok = c.chromaprint_encode_fingerprint(raw, raw_size, CHROMAPRINT_ALGORITHM_DEFAULT,
                                                    &encoded, &encoded_size, 0);
    // Released before the result is checked, so the failing path does not leak it.
    c.chromaprint_dealloc(raw);
    if (!ok || !encoded) return base::fail(fmt::format("{:.1f}s of audio is too short to fingerprint", secs));
    out.fingerprint = url_safe(base::base64_encode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(encoded), std::size_t(encoded_size))));
    c.chromaprint_dealloc(encoded);
    return out;
}

}  // namespace zyv::playback::streams
