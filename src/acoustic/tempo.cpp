/*
 * Estimates a track's tempo by letting windows of up to 30 s vote. For each window the samples
 * become two onset envelopes, one over all bins and one over the lowest 16; both are conditioned
 * and autocorrelated, a comb score finds the beat lag, and the lag is turned into a tempo with a
 * confidence. Longer tracks are sampled in rounds of two windows, ending once the votes agree or
 * too few are confident. Lags are counted in envelope steps of 1024 samples until the final
 * conversion to beats per minute.
 */
#include "acoustic/tempo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "acoustic/sketch.h"
#include "base/log.h"
#include "playback/decode/analysis.h"
#include "playback/dsp/spectrum.h"

namespace zyv::acoustic {

namespace {

constexpr std::string_view kTarget = "zyv_acoustic::tempo";
constexpr std::uint32_t kRate = 44100;
constexpr std::size_t kWindowFrames = 1323000;  // 30 s
constexpr std::size_t kFrame = 2048;
constexpr std::size_t kHop = 1024;
constexpr std::size_t kLowBins = 16;
// About 8 s of envelope at 1024 / 44100 s per step.
constexpr std::size_t kMinEnvelope = 344;
constexpr std::size_t kReach = 16;
// Just over three times the longest grid lag (43.06), so comb_score can read the third multiple
// across the whole grid.
constexpr std::size_t kMaxLag = 131;
constexpr std::size_t kGrid = 1831;
// The grid runs from this lag, 400 BPM, in 1830 steps of 0.02 to 43.06, about 60 BPM.
constexpr float kFirstLag = 6.4599609375f;
constexpr float kLagStep = 0.02f;
// 60 * 44100 / 1024: divided by a lag in envelope steps it gives beats per minute, and the other
// way round.
constexpr float kBpmConstant = 2583.984375f;
constexpr float kConfident = 0.25f;

// A list read at a fractional position: none at t <= 0 or past its end.
std::optional<float> lerp(std::span<const float> v, float t) {
    // The negated comparison turns NaN away too, before it could be converted to an index.
    if (!(t > 0.0f)) return std::nullopt;
    const auto i = static_cast<std::size_t>(std::floor(t));
    if (i + 1 >= v.size()) return std::nullopt;
    const float frac = t - static_cast<float>(i);
    return frac * v[i + 1] + (1.0f - frac) * v[i];
}

float lerp_or_zero(std::span<const float> v, float t) {
    return lerp(v, t).value_or(0.0f);
}

// The vertex of the parabola through y[k-1], y[k], y[k+1], as an offset from k.
float parabolic_offset(std::span<const float> y, std::size_t k) {
    const float d = y[k - 1] - 2.0f * y[k] + y[k + 1];
    // Three points on a line have no vertex, and dividing by their curvature would blow up.
    // Otherwise 1, 3, 2 gives -0.5 / -3, about 0.17 towards the larger neighbour.
    if (std::fabs(d) < 1.1920929e-7f) return 0.0f;
    return std::clamp((y[k - 1] - y[k + 1]) * 0.5f / d, -0.5f, 0.5f);
}

bool positive_finite(float v) {
    return std::isfinite(v) && v > 0.0f;
}

// x moved by whole octaves towards r.
float fold_octave(float x, float r) {
    if (x <= 0.0f || r <= 0.0f) return x;
    // For x = 75 and r = 148 the logarithm is 0.98, so x moves up one octave to 150.
    const float k = std::round(std::log2(r / x));
    return x * std::exp2(k);
}

float support_of(std::span<const Vote> votes, const Vote& v) {
    float support = 0.0f;
    for (const Vote& u : votes)
        if (std::fabs(fold_octave(u.bpm, v.bpm) - v.bpm) <= 0.04f * v.bpm) support += u.confidence;
    return support;
}

std::size_t confident_votes(std::span<const Vote> votes) {
    return std::size_t(std::count_if(votes.begin(), votes.end(),
                                     [](const Vote& v) { return v.confidence >= kConfident; }));
}

// Shortest form with a fraction always shown, as the votes are logged.
std::string float_text(float v) {
    std::string s = fmt::format("{}", v);
    // The n covers nan and inf, which take no fraction; 120 becomes 120.0.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

std::string votes_text(std::span<const Vote> votes) {
    std::string out = "[";
    for (std::size_t i = 0; i < votes.size(); ++i) {
        if (i) out += ", ";
        out += "Vote { bpm: " + float_text(votes[i].bpm) +
               ", confidence: " + float_text(votes[i].confidence) + " }";
    }
    return out + "]";
}

}  // namespace

std::pair<std::vector<float>, std::vector<float>> onset_envelopes(std::span<const float> mono) {
    auto analyzer = playback::spectrum_analyzer_new(kFrame);
    SpectralFlux full, low;
    for (std::size_t s = 0; s + kFrame <= mono.size(); s += kHop) {
        const auto& m = playback::spectrum_analyzer_run(analyzer, mono.subspan(s, kFrame));
        // Each tracker keeps its own previous spectrum, and both are pushed once per frame, so the
        // two series have equal length and the same time index.
        full.push(m);
        low.push(std::span<const float>(m).first(kLowBins));
    }
    return {full.values(), low.values()};
}

std::vector<float> condition_envelope(std::span<const float> env) {
    const std::size_t n = env.size();
    // Running sums give the mean of up to 33 neighbours by one subtraction, however wide the
    // reach. Near the ends the mean covers just the values that exist, at least one.
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + double(env[i]);
    std::vector<float> above(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t lo = i >= kReach ? i - kReach : 0, hi = std::min(n, i + kReach + 1);
        const double local = (prefix[hi] - prefix[lo]) / double(hi - lo);
        // Only what rises above its surroundings is kept, so slow changes in level do not pass for
        // beats.
        above[i] = static_cast<float>(std::max(double(env[i]) - local, 0.0));
    }
    // A triangle of weights adding up to 1, which lets onsets a step off the beat still overlap in
    // the autocorrelation.
    constexpr float w[5] = {0.11111111f, 0.22222222f, 0.33333334f, 0.22222222f, 0.11111111f};
    std::vector<float> out(n);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float s = 0.0f;
        for (int d = -2; d <= 2; ++d) {
            const auto j = std::int64_t(i) + d;
            if (j >= 0 && j < std::int64_t(n)) s += w[d + 2] * above[std::size_t(j)];
        }
        out[i] = s;
        sum += s;
    }
    const double mean = n ? sum / double(n) : 0.0;
    // A constant left in the envelope would correlate with itself at every lag and hide the peaks.
    for (float& v : out) v = static_cast<float>(double(v) - mean);
    return out;
}

std::optional<std::vector<float>> envelope_autocorrelation(std::span<const float> x,
                                                           std::size_t max_lag) {
    const std::size_t n = x.size();
    if (n == 0) return std::nullopt;
    // Relies on the check above, since n - 1 would wrap for an empty input.
    max_lag = std::min(max_lag, n - 1);
    std::vector<float> r(max_lag + 1);
    for (std::size_t k = 0; k <= max_lag; ++k) {
        double sum = 0;
        for (std::size_t j = 0; j + k < n; ++j) sum += double(x[j]) * double(x[j + k]);
        // Divided by the number of products at this lag, so long lags are not marked down for
        // having fewer.
        r[k] = static_cast<float>(sum / double(n - k));
    }
    // The value at lag 0 is the mean square. A flat envelope makes it 0, which could not serve as
    // the divisor below.
    if (!positive_finite(r[0])) return std::nullopt;
    const float r0 = r[0];
    for (float& v : r) v /= r0;
    return r;
}

float comb_score(std::span<const float> a, float t) {
    if (t <= 0.0f) return 0.0f;
    const auto base = lerp(a, t);
    if (!base) return 0.0f;
    float s = *base;
    // A lag without correlation of its own is not rescued by its multiples.
    if (s <= 0.0f) return s;
    // A true beat lag repeats at two and three times its length. Multiples past the end add
    // nothing; three correlations of 1 add up to 1.75.
    if (auto twice = lerp(a, 2.0f * t)) s += 0.5f * *twice;
    if (auto thrice = lerp(a, 3.0f * t)) s += 0.25f * *thrice;
    if (t / 2.0f > 0.0f)
        if (auto half = lerp(a, t / 2.0f)) s -= 0.4f * std::max(*half, 0.0f);
    return s;
}

// The list must not be empty. On equal support the earlier vote stays.
Vote best_supported_vote(std::span<const Vote> votes) {
    Vote best = votes.front();
    float best_support = support_of(votes, best);
    for (std::size_t i = 1; i < votes.size(); ++i) {
        const float s = support_of(votes, votes[i]);
        if (s > best_support) {
            best = votes[i];
            best_support = s;
        }
    }
    return best;
}

std::optional<float> tempo_consensus(std::span<const Vote> votes) {
    if (votes.empty()) return std::nullopt;
    const float b = best_supported_vote(votes).bpm;
    float weighted = 0.0f, weights = 0.0f;
    std::size_t agree = 0, disagree = 0;
    for (const Vote& v : votes) {
        // Votes of 120 (confidence 0.5), 61 (0.3) and 90 (0.3) pick b = 120; 61 folds to 122 and
        // agrees, 90 does not. The mean is (60 + 36.6) / 0.8 = 120.75, with two confident votes
        // against one.
        const float folded = b <= 0.0f ? v.bpm : fold_octave(v.bpm, b);
        if (std::fabs(folded - b) <= 0.04f * b) {
            weighted += folded * v.confidence;
            weights += v.confidence;
            if (v.confidence >= kConfident) ++agree;
        } else if (v.confidence >= kConfident) {
            ++disagree;
        }
    }
    const float tempo = weights > 0.0f ? weighted / weights : b;
    // A tie is not enough, so at least one confident vote has to agree; weak votes shift the mean
    // but do not count here.
    if (agree > disagree && tempo >= 40.0f && tempo <= 300.0f) return tempo;
    return std::nullopt;
}

WindowOutcome window_vote(std::span<const float> mono) {
    const WindowOutcome none{WindowOutcome::Kind::no_vote, {}};
    auto [full, low] = onset_envelopes(mono);
    // Also keeps the size - 1 below from wrapping.
    if (full.size() < kMinEnvelope) return none;
    const auto full_c = condition_envelope(full), low_c = condition_envelope(low);
    const auto a_opt = envelope_autocorrelation(full_c, std::min(full_c.size() - 1, kMaxLag));
    if (!a_opt) return none;
    const std::vector<float>& a = *a_opt;
    // Stays empty when the low bins show no variation; reads from it then give zero or none, and
    // the full envelope decides alone.
    std::vector<float> b;
    if (!low_c.empty())
        if (auto low_ac = envelope_autocorrelation(low_c, std::min(low_c.size() - 1, kMaxLag)))
            b = std::move(*low_ac);

    std::vector<float> comb(kGrid);
    for (std::size_t i = 0; i < kGrid; ++i)
        comb[i] = comb_score(a, static_cast<float>(i) * kLagStep + kFirstLag);
    const std::size_t g = std::size_t(std::max_element(comb.begin(), comb.end()) - comb.begin());
    if (!positive_finite(comb[g])) return none;
    // The parabola needs a neighbour on both sides, so a peak at the edge of the grid is taken as
    // it is.
    const float offset = g > 0 && g + 1 < kGrid ? parabolic_offset(comb, g) : 0.0f;
    float lag = (static_cast<float>(g) + offset) * kLagStep + kFirstLag;

    // A faster sub-multiple that the envelopes still support.
    const float a1 = lerp_or_zero(a, lag), a2 = lerp_or_zero(b, lag);
    // Tried from the shortest lag up, and the first that holds wins. Either envelope may vouch for
    // it with 40% of its own value at the original lag. Lags above 400 BPM are skipped.
    for (const float t : {lag / 5.0f, 0.25f * lag, lag / 3.0f, 0.5f * lag}) {
        if (t < kFirstLag) continue;
        const auto at = lerp(a, t);
        const auto bt = lerp(b, t);
        if ((a1 > 0.0f && at && *at > 0.0f && *at >= 0.4f * a1) ||
            (a2 > 0.0f && bt && *bt > 0.0f && *bt >= 0.4f * a2)) {
            lag = t;
            break;
        }
    }

    // Refined on the longest multiple of the lag the autocorrelation holds.
    const std::size_t len1 = a.size();
    if (len1 >= 4 && lag >= 2.0f) {
        // An error in the peak's position is divided by m. With 132 values and a lag of 20, m is 6
        // and the search covers 112 to 128; a peak at 121 refines the lag to about 20.17.
        const auto m = static_cast<std::int64_t>(std::floor(float(len1 - 2) / lag));
        if (m >= 2) {
            const auto half = static_cast<std::int64_t>(lag * 0.4f);
            const auto centre = static_cast<std::int64_t>(lag * static_cast<float>(m));
            const std::int64_t lo = std::max<std::int64_t>(centre - half, 1);
            // The bounds leave a neighbour on each side of k for the parabola.
            const std::int64_t hi = std::min<std::int64_t>(std::int64_t(len1) - 2, centre + half);
            if (lo <= hi) {
                std::size_t k = std::size_t(lo);
                for (auto j = lo; j <= hi; ++j)
                    if (a[std::size_t(j)] > a[k]) k = std::size_t(j);
                lag = (static_cast<float>(k) + parabolic_offset(a, k)) / static_cast<float>(m);
            }
        }
    }

    // The octave closest to a tempo of 120, slower octaves weighed down.
    std::optional<std::pair<float, float>> best;  // (bpm, score)
    // Tries the lag and its next three doublings. A lag of 10 gives 258 BPM, which is passed over,
    // then 129 and 64.6, which compete, and 32, which ends the loop.
    for (int i = 0; i < 4; ++i) {
        const float candidate = std::exp2(static_cast<float>(i)) * lag;
        const float bpm = kBpmConstant / candidate;
        if (bpm < 60.0f) break;
        const float c1 = lerp_or_zero(a, candidate), c2 = lerp_or_zero(b, candidate);
        if (bpm > 210.0f) continue;
        // The stronger envelope counts, but a negative correlation in the low bins pulls it down.
        const float strength = std::max(c1, c2) + std::min(c2, 0.0f);
        // The undoubled lag may stay with a score of 0, so a lag already in range still yields a
        // vote.
        if (i > 0 && strength <= 0.0f) continue;
        // A bell curve over octaves: 120 BPM keeps its full score, 60 BPM about 0.54 of it.
        const float q = std::log2(bpm / 120.0f) / 0.9f;
        const float score = std::max(strength, 0.0f) * std::pow(0.65f, static_cast<float>(i)) *
                            std::exp(-0.5f * q * q);
        if (!best || score > best->second) best = {bpm, score};
    }
    if (!best) return none;

    // A copy, because nth_element reorders its input and comb[g] is still needed.
    std::vector<float> sorted = comb;
    std::nth_element(sorted.begin(), sorted.begin() + kGrid / 2, sorted.end());
    const float median = sorted[kGrid / 2];
    // How far the peak stands out from the typical score, relative to the 1.75 of a perfect comb:
    // a peak of 1.2 over a median of 0.15 gives 0.6.
    const float confidence = std::min(1.0f, std::max(0.0f, (comb[g] - median) / 1.75f));
    return {WindowOutcome::Kind::vote, {best->first, confidence}};
}

WindowOutcome estimate_window_tempo(const std::filesystem::path& path, double start_seconds) {
    const playback::QueueEntry entry = playback::LocalEntry{path};
    auto stereo = playback::decode_window(entry, kRate, kWindowFrames, start_seconds);
    if (!stereo) {
        base::log_debug(kTarget, "tempo: {}: {}", path.string(), stereo.error().message);
        // Kept apart from no_vote, so the caller can tell an undecodable track from one without a
        // clear beat.
        return {WindowOutcome::Kind::failed, {}};
    }
    std::vector<float> mono(stereo->size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = ((*stereo)[2 * i] + (*stereo)[2 * i + 1]) * 0.5f;
    return window_vote(mono);
}

TempoOutcome estimate_tempo_from(const std::filesystem::path& path, std::uint32_t duration_ms,
                                 const std::function<WindowOutcome(double start)>& window) {
    const double dur = double(duration_ms) / 1000.0;
    // The range of starts that leave a full window. A 210 s track has 180 s, so the rounds start
    // at 60 and 120, then 30 and 150, then 45 and 135.
    const double span = std::max(dur - 30.0, 0.0);
    std::vector<Vote> votes;
    votes.reserve(6);
    bool decoded = false;
    auto take = [&](double start) {
        const WindowOutcome w = window(start);
        if (w.kind == WindowOutcome::Kind::failed) return;
        decoded = true;
        if (w.kind == WindowOutcome::Kind::vote) votes.push_back(w.vote);
    };
    auto settled = [&]() -> std::optional<TempoOutcome> {
        if (auto tempo = tempo_consensus(votes))
            return TempoOutcome{TempoOutcome::Kind::measured, *tempo};
        return std::nullopt;
    };
    auto give_up = [&](bool log) {
        if (log)
            base::log_debug(kTarget, "tempo: {}: windows disagree, {}", path.string(),
                            votes_text(votes));
        return TempoOutcome{
            decoded ? TempoOutcome::Kind::no_answer : TempoOutcome::Kind::nothing_decoded, 0};
    };

    // Too short for separate windows. With a single vote, consensus comes down to that vote being
    // confident and in range.
    if (dur <= 35.0) {
        take(0.0);
        if (auto r = settled()) return *r;
        return give_up(false);
    }
    take(span * (1.0 / 3.0));
    take(span * (2.0 / 3.0));
    if (auto r = settled()) return *r;
    // With fewer than two confident votes there is no real disagreement to settle, so no further
    // windows are decoded.
    if (confident_votes(votes) < 2) return give_up(false);
    take(span * (1.0 / 6.0));
    take(span * (5.0 / 6.0));
    // Votes pile up across rounds, so this weighs up to four of them, and the last round up to
    // six.
    if (auto r = settled()) return *r;
    if (confident_votes(votes) < 2) return give_up(true);
    take(span * 0.25);
    take(span * 0.75);
    if (auto r = settled()) return *r;
    return give_up(true);
}

TempoOutcome estimate_tempo(const std::filesystem::path& path, std::uint32_t duration_ms) {
    return estimate_tempo_from(path, duration_ms,
                               [&](double start) { return estimate_window_tempo(path, start); });
}

}  // namespace zyv::acoustic
