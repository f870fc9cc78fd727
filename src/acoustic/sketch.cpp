/*
 * Reduces a track to 64 floats by averaging the sketches of up to three excerpts. A window source
 * delivers stereo samples, which are mixed to mono, cut into overlapping frames and measured; each
 * measure forms a series over time that is summed up as mean and deviation or as a rate. The flux
 * tracker keeps the previous spectrum, so frames have to be pushed in time order. Positions in the
 * vector are fixed: 0-27 band means, 28-55 band deviations, 56-61 centroid, roll-off and flux
 * pairs, 62 onset rate, 63 loudness deviation.
 */
#include "acoustic/sketch.h"

#include <algorithm>
#include <cmath>

#include "playback/decode/analysis.h"
#include "playback/dsp/spectrum.h"

namespace zyv::acoustic {

namespace {

constexpr std::uint32_t kRate = 44100;
constexpr std::size_t kFrame = 2048;
constexpr std::size_t kHop = 1024;
constexpr std::size_t kBands = 28;
constexpr float kBinHz = 21.533203f;  // 44100 / 2048
constexpr std::size_t kWindowFrames = 441000;
// Enough for (5120 - 2048) / 1024 + 1 = 4 frames and so 3 flux values, above the two that
// sketch_excerpt needs.
constexpr std::size_t kMinValues = 10240;  // 5120 stereo frames
constexpr const char* kTooShort = "window too short to analyze";

struct Moments {
    float mean = 0, deviation = 0;
};

// Population mean and standard deviation; 0 and 0 for an empty series.
Moments moments(const std::vector<float>& series) {
    if (series.empty()) return {};
    float sum = 0;
    for (float v : series) sum += v;
    const float count = static_cast<float>(series.size());
    const float mean = sum / count;
    float squares = 0;
    for (float v : series) squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / count)};
}

// Onsets: the flux rising well above its own moving envelope, re-armed only
// once it has fallen back near it.
std::size_t count_onsets(const std::vector<float>& flux) {
    if (flux.empty()) return 0;
    // Starting at the first value means that value can never count as an onset itself.
    float envelope = flux.front();
    bool armed = true;
    std::size_t count = 0;
    for (float v : flux) {
        // The fixed floor keeps ripples in near silence from counting. With the envelope at 0.010
        // a value must exceed 0.016 to count, and a disarmed counter re-arms below 0.0115.
        if (armed && v > 1e-5f && v > 1.6f * envelope) {
            ++count;
            armed = false;
        } else if (!armed && 1.15f * envelope > v) {
            armed = true;
        }
        // Moved only after the test, so a peak is measured against the level before it. It follows
        // rises faster than falls: from 0.010 a value of 0.030 lifts it to 0.018.
        envelope += (v - envelope) * (v > envelope ? 0.4f : 0.1f);
    }
    return count;
}

}  // namespace

void SpectralFlux::push(std::span<const float> spectrum) {
    // The first spectrum has nothing to be compared with, so n pushes give n - 1 values.
    if (has_previous_) {
        const std::size_t n = std::min(previous_.size(), spectrum.size());
        float rise = 0;
        for (std::size_t k = 0; k < n; ++k) rise += std::max(0.0f, spectrum[k] - previous_[k]);
        values_.push_back(rise / static_cast<float>(spectrum.size()));
    }
    previous_.assign(spectrum.begin(), spectrum.end());
    has_previous_ = true;
}

std::array<double, 3> excerpt_starts(std::uint32_t duration_ms) {
    // A 250 s track has a span of 240 s and starts at 60, 120 and 180 s, which leaves room for a
    // full 10 s window after each.
    const double span = std::max(0.0, double(duration_ms) / 1000.0 - 10.0);
    return {0.25 * span, 0.5 * span, 0.75 * span};
}

std::optional<SketchVector> sketch_excerpt(std::span<const float> x) {
    auto analyzer = playback::spectrum_analyzer_new(kFrame);
    const auto bands = playback::spectrum_bands(kBands, kRate, kFrame / 2, 40.0f, 16000.0f);
    SpectralFlux flux;
    std::array<std::vector<float>, kBands> band_series;
    std::vector<float> centroid, rolloff, rms;
    // A tail shorter than a frame is dropped; a full 10 s excerpt gives 429 frames.
    for (std::size_t s = 0; s + kFrame <= x.size(); s += kHop) {
        const auto frame = x.subspan(s, kFrame);
        float squares = 0;
        for (float v : frame) squares += v * v;
        rms.push_back(std::sqrt(squares * (1.0f / float(kFrame))));

        const auto& m = playback::spectrum_analyzer_run(analyzer, frame);
        for (std::size_t b = 0; b < kBands; ++b) {
            float sum = 0;
            for (std::size_t k = bands[b].start; k < bands[b].end; ++k) sum += m[k];
            // The small addend keeps the logarithm finite for a silent band.
            band_series[b].push_back(std::log(sum / float(bands[b].end - bands[b].start) + 1e-9f));
        }
        float total = 0, weighted = 0;
        for (std::size_t k = 0; k < m.size(); ++k) {
            total += m[k];
            weighted += float(k) * kBinHz * m[k];
        }
        // Silent frames have no centroid or roll-off, so these two series can be shorter than the
        // others; if they stay empty, moments yields zeros.
        if (total > 1e-9f) {
            centroid.push_back(std::log(weighted / total + 1.0f));
            const float threshold = 0.85f * total;
            float running = 0;
            float value = std::log(22029.467f);  // bin 1023, when rounding never reaches it
            for (std::size_t k = 0; k < m.size(); ++k) {
                running += m[k];
                if (running >= threshold) {
                    value = std::log(float(k) * kBinHz + 1.0f);
                    break;
                }
            }
            rolloff.push_back(value);
        }
        flux.push(m);
    }
    // Two flux values take three frames, that is 4096 samples.
    if (flux.values().size() < 2) return std::nullopt;

    SketchVector v{};
    for (std::size_t b = 0; b < kBands; ++b) {
        const auto mb = moments(band_series[b]);
        v[b] = mb.mean;
        v[kBands + b] = mb.deviation;
    }
    const Moments parts[] = {moments(centroid), moments(rolloff), moments(flux.values())};
    for (std::size_t i = 0; i < 3; ++i) {
        v[56 + 2 * i] = parts[i].mean;
        v[57 + 2 * i] = parts[i].deviation;
    }
    const float seconds = static_cast<float>(x.size()) / float(kRate);
    // Divided by the excerpt's real length, so shorter windows stay comparable. The check above
    // rules out a length of zero.
    v[62] = static_cast<float>(count_onsets(flux.values())) / seconds;
    v[63] = moments(rms).deviation;
    return v;
}

base::Result<SketchVector> timbre_sketch_from(std::uint32_t duration_ms,
                                              const StereoWindowSource& source) {
    const bool short_track = double(duration_ms) / 1000.0 <= 10.0;
    std::array<double, kSketchDim> sums{};
    std::size_t counted = 0;
    std::optional<std::string> last_error;
    for (double start : excerpt_starts(duration_ms)) {
        auto window = source(start);
        if (!window) {
            last_error = window.error().message;
            continue;
        }
        const std::vector<float>& stereo = *window;
        if (stereo.size() < kMinValues) {
            last_error = kTooShort;
        } else {
            std::vector<float> mono(stereo.size() / 2);
            for (std::size_t i = 0; i < mono.size(); ++i)
                mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) * 0.5f;
            if (auto v = sketch_excerpt(mono)) {
                for (std::size_t k = 0; k < kSketchDim; ++k) sums[k] += double((*v)[k]);
                ++counted;
            } else {
                last_error = kTooShort;
            }
        }
        // All three starts are 0 for such a track, so further rounds would only decode the same
        // window again, even after an error.
        if (short_track) break;
    }
    // Failed excerpts are tolerated as long as one counted, and the mean divides by those that
    // did: with two good ones, by 2.
    if (counted == 0) return base::fail(last_error.value_or("nothing decodable"));
    SketchVector out{};
    for (std::size_t k = 0; k < kSketchDim; ++k)
        out[k] = static_cast<float>(sums[k] / double(counted));
    return out;
}

base::Result<SketchVector> timbre_sketch(const std::filesystem::path& path,
                                         std::uint32_t duration_ms) {
    const playback::QueueEntry entry = playback::LocalEntry{path};
    return timbre_sketch_from(duration_ms, [&](double start) {
        return playback::decode_window(entry, kRate, kWindowFrames, start);
    });
}

}  // namespace zyv::acoustic
