/*
 * Moves stereo float frames from the output ring to the device's sample type and channel count.
 * Each call settles a pending flush first, then works out how many frames may play, copies them to
 * the tap unscaled, converts them with the volume applied and pads the rest with silence. The ring
 * is advanced only after the conversion, because peek hands out pointers into its storage.
 */
#include "playback/output/render.h"

#include <algorithm>
#include <cmath>

#include "playback/output/audio_output.h"

namespace zyv::playback {

std::int32_t to_s32(float x) {
    // Scaled in double because a float cannot hold 2147483647 exactly; 1.0 scales to 2147483648,
    // one past the range, and is clamped. NaN is caught first, since it fails both range
    // comparisons and casting it would be undefined.
    double v = double(x) * 2147483648.0;
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return std::int32_t(v);
}
std::int16_t to_s16(float x) {
    float v = x * 32768.0f;
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -32768.0f, 32767.0f);
    return std::int16_t(v);
}
// Flipping the top bit shifts the range so that silence sits mid-scale: -32768 becomes 0, 0
// becomes 32768 and 32767 becomes 65535.
std::uint16_t to_u16(float x) { return std::uint16_t(std::uint16_t(to_s16(x)) ^ 0x8000u); }

namespace {
template <class S>
S convert(float x) {
    if constexpr (std::is_same_v<S, float>) return x;
    else if constexpr (std::is_same_v<S, std::int32_t>) return to_s32(x);
    else if constexpr (std::is_same_v<S, std::int16_t>) return to_s16(x);
    else return to_u16(x);
}
template <class S>
constexpr S silence() {
    if constexpr (std::is_same_v<S, std::uint16_t>) return 0x8000;
    else return S(0);
}
}  // namespace

template <class Sample>
void render_output(Sample* buffer, std::size_t n, std::size_t channels, EngineShared& shared, RingConsumer& ring,
                   RingProducer& tap) {
    const Sample quiet = silence<Sample>();
    std::uint64_t req = shared.flush_request.load();
    if (req != shared.flush_ack.load()) {
        // Cleared before the acknowledgement, so whoever sees flush_ack match knows the samples
        // readable at this point have been dropped.
        ring.clear();
        shared.flush_ack.store(req);
        std::fill(buffer, buffer + n, quiet);
        return;
    }
    if (channels == 0) {
        std::fill(buffer, buffer + n, quiet);
        return;
    }
    std::size_t frames = n / channels;
    std::uint64_t budget = shared.preview_frames.load();
    std::size_t wanted;
    // A preview allowance goes before the playing flag, so it sounds while paused and also caps
    // the buffer: with 100 frames left and room for 480, 100 play and the rest is silent.
    if (budget > 0) wanted = std::size_t(std::min<std::uint64_t>(budget, frames));
    else if (shared.playing.load()) wanted = frames;
    else {
        std::fill(buffer, buffer + n, quiet);
        return;
    }
    const float *a, *b;
    std::size_t na, nb;
    ring.peek(a, na, b, nb);
    std::size_t k = std::min(wanted, (na + nb) / 2);
    // Tap before volume, only what fits.
    std::size_t tap_frames = std::min(k, tap.free() / 2);
    std::size_t tap_samples = tap_frames * 2;
    std::size_t first = std::min(tap_samples, na);
    tap.push(a, first);
    if (tap_samples > first) tap.push(b, tap_samples - first);
    // What follows in the tap does not join on to what is there.
    if (tap_frames < k) shared.tap_gap.store(tap.written(), std::memory_order_release);

    const float vol = shared.volume.load();
    const bool unity = vol == 1.0f;
    auto at = [&](std::size_t i) { return i < na ? a[i] : b[i - na]; };
    Sample* out = buffer;
    for (std::size_t f = 0; f < k; ++f) {
        float l = at(2 * f), r = at(2 * f + 1);
        if (!unity) {
            l *= vol;
            r *= vol;
        }
        if (channels == 1) {
            *out++ = convert<Sample>((l + r) * 0.5f);
        } else {
            *out++ = convert<Sample>(l);
            *out++ = convert<Sample>(r);
            for (std::size_t c = 2; c < channels; ++c) *out++ = quiet;
        }
    }
    ring.advance(2 * k);
    std::fill(out, buffer + n, quiet);
    if (k > 0) shared.frames_played.fetch_add(k);
    if (budget > 0) shared.preview_frames.store(k > budget ? 0 : budget - k);
}

template void render_output<float>(float*, std::size_t, std::size_t, EngineShared&, RingConsumer&, RingProducer&);
template void render_output<std::int32_t>(std::int32_t*, std::size_t, std::size_t, EngineShared&, RingConsumer&,
                                          RingProducer&);
template void render_output<std::int16_t>(std::int16_t*, std::size_t, std::size_t, EngineShared&, RingConsumer&,
                                          RingProducer&);
template void render_output<std::uint16_t>(std::uint16_t*, std::size_t, std::size_t, EngineShared&, RingConsumer&,
                                           RingProducer&);

// Two samples per frame whatever the device's channel count: 48000 Hz gives 24000 frames in 48000
// samples, and the tap's 16384 samples hold 8192 frames.
OutputRings make_output_rings(std::uint32_t rate) {
    std::size_t frames = std::size_t(double(rate) * 0.5);
    auto [p, c] = make_sample_ring(frames * 2);
    auto [tp, tc] = make_sample_ring(16384);
    return OutputRings{std::move(p), std::move(c), std::move(tp), std::move(tc), frames};
}

}  // namespace zyv::playback
