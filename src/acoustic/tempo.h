#pragma once
// Tempo estimation: the beats per minute of a local file, or no answer when
// the windows it decodes do not agree. Per window, onset envelopes of the
// whole spectrum and of its lowest bins, their autocorrelations and a
// harmonic comb over fractional lags give one vote with a confidence; votes
// are folded into one octave and averaged when enough agree. A pure
// computation on the calling thread (seconds per file).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zyv::acoustic {

/// One window's opinion: bpm within 60..210, confidence within 0..1.
struct Vote {
    float bpm = 0;
    float confidence = 0;
    bool operator==(const Vote&) const = default;
};

struct WindowOutcome {
    enum class Kind : std::uint8_t { vote, no_vote, failed };
    Kind kind = Kind::failed;
    Vote vote;  // kind vote only
};

struct TempoOutcome {
    enum class Kind : std::uint8_t { measured, no_answer, nothing_decoded };
    Kind kind = Kind::nothing_decoded;
    float bpm = 0;  // measured only: within 40..300
};

/// The tempo of a file of `duration_ms`; decodes one to six 30 s windows.
TempoOutcome estimate_tempo(const std::filesystem::path& path, std::uint32_t duration_ms);
/// The window plan over windows from `window` (start in seconds); `path`
/// only names the file in the log.
TempoOutcome estimate_tempo_from(const std::filesystem::path& path, std::uint32_t duration_ms,
                                 const std::function<WindowOutcome(double start)>& window);

/// One window of at most 30 s from `start_seconds`.
WindowOutcome estimate_window_tempo(const std::filesystem::path& path, double start_seconds);
/// The vote of decoded mono samples at 44100 Hz.
WindowOutcome window_vote(std::span<const float> mono);

/// Spectral flux over all 1024 bins and over the lowest 16, one value per
/// 1024 samples (one fewer than there are 2048-sample frames).
std::pair<std::vector<float>, std::vector<float>> onset_envelopes(std::span<const float> mono);
/// Above a moving local mean (16 values each side), smoothed, zero-mean.
std::vector<float> condition_envelope(std::span<const float> envelope);
/// Lags 0..max_lag normalised by lag 0; none when lag 0 has no energy.
std::optional<std::vector<float>> envelope_autocorrelation(std::span<const float> envelope,
                                                           std::size_t max_lag);
/// The autocorrelation at `lag` plus its multiples, minus its half.
float comb_score(std::span<const float> autocorrelation, float lag);
/// The averaged tempo of the votes that agree with the best-supported one,
/// when more confident votes agree than disagree.
std::optional<float> tempo_consensus(std::span<const Vote> votes);
/// The vote the others support most; the earliest on a tie. Votes not empty.
Vote best_supported_vote(std::span<const Vote> votes);

}  // namespace zyv::acoustic
