#include "acoustic/resample.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace zyv::acoustic {

namespace {

constexpr double kPi = std::numbers::pi;

// The tap weight (sinc times window) of input j at position t.
double tap_weight(double d, double cutoff, double half) {
    const double x = cutoff * d;
    const double w = std::fabs(x) < 1e-12 ? cutoff : cutoff * std::sin(kPi * x) / (kPi * x);
    const double theta = (d / half + 1.0) * kPi;
    return (0.42 - 0.5 * std::cos(theta) + 0.08 * std::cos(2.0 * theta)) * w;
}

// The taps of one output position: the first input index and the weights of
// ceil(t - half) .. floor(t + half).
struct Taps {
    std::int64_t first = 0;
    std::vector<double> weights;
};

Taps taps_at(double t, double cutoff, double half) {
    Taps taps;
    taps.first = static_cast<std::int64_t>(std::ceil(t - half));
    const auto last = static_cast<std::int64_t>(std::floor(t + half));
    for (std::int64_t j = taps.first; j <= last; ++j)
        taps.weights.push_back(tap_weight(double(j) - t, cutoff, half));
    return taps;
}

float apply(std::span<const float> in, const Taps& taps, std::int64_t shift) {
    const auto n = static_cast<std::int64_t>(in.size());
    double sum = 0, weight = 0;
    for (std::size_t k = 0; k < taps.weights.size(); ++k) {
        const std::int64_t j = taps.first + shift + std::int64_t(k);
        if (j < 0 || j >= n) continue;
        sum += double(in[std::size_t(j)]) * taps.weights[k];
        weight += taps.weights[k];
    }
    return std::fabs(weight) > 1e-12 ? static_cast<float>(sum / weight) : 0.0f;
}

// Output phases repeat every to / gcd outputs; past this many the weights
// are computed per output instead of kept.
constexpr std::uint64_t kMaxPhases = 4096;

}  // namespace

std::vector<float> resample_mono(std::span<const float> in, std::uint32_t from_rate,
                                 std::uint32_t to_rate) {
    if (from_rate == to_rate) return {in.begin(), in.end()};
    if (from_rate == 0 || to_rate == 0 || in.empty()) return {};
    const double ratio = double(to_rate) / double(from_rate);
    const double cutoff = std::min(ratio, 1.0);
    const double half = std::ceil(16.0 / cutoff);
    const auto count = static_cast<std::size_t>(std::floor(double(in.size()) * ratio));
    std::vector<float> out(count);

    // Output i = q * phases + r sits at q * step + r / ratio, so its taps are
    // those of output r moved by q * step inputs.
    const std::uint64_t g = std::gcd(from_rate, to_rate);
    const std::uint64_t phases = to_rate / g, step = from_rate / g;
    if (phases <= kMaxPhases) {
        std::vector<Taps> table;
        table.reserve(phases);
        for (std::uint64_t r = 0; r < phases && r < count; ++r)
            table.push_back(taps_at(double(r) / ratio, cutoff, half));
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t q = i / phases, r = i % phases;
            out[i] = apply(in, table[r], std::int64_t(q * step));
        }
        return out;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = apply(in, taps_at(double(i) / ratio, cutoff, half), 0);
    return out;
}

}  // namespace zyv::acoustic
