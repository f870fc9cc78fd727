#pragma once
// What the waveform strip draws from: nothing, a placeholder while peaks
// are on their way, finished peaks, peaks still growing (with the time each
// bucket first had data), a live stream's rolling trace, or a shape drawn
// by an expression. The shared parts are read-only once handed over, so a
// paint may hold them while the panel builds the next ones. UI thread.

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "library/peaks/peak_cache.h"
#include "panel_kit/expr/expr.h"

namespace zyv::panels::waveform {

/// min, max, rms, normalised to -1..1.
using PeakBucket = zyv::library::PeakPoint;
/// One series (the mix) for a mono source; mix, left and right otherwise.
using WavePeaks = zyv::library::PeakLanes;

/// Per bucket of a growing snapshot: the panel-clock time it first had
/// data, or none while it has none.
using ArrivalList = std::vector<std::optional<float>>;

namespace source {
struct Empty {};
struct Pending {
    bool freeze = false;
    float load_start = 0;  // panel clock, s
};
struct Peaks {
    std::shared_ptr<const WavePeaks> peaks;
    float played = 0;
    bool split = false;
};
struct Growing {
    bool freeze = false;
    float load_start = 0;
    std::shared_ptr<const WavePeaks> peaks;
    std::shared_ptr<const ArrivalList> arrivals;
    float played = 0;
    bool split = false;
};
struct LiveTrace {
    std::shared_ptr<const std::vector<PeakBucket>> ring;
};
struct LiveMotion {
    std::shared_ptr<const panel_kit::ExprProgram> expression;
    float clock = 0;  // s
};
}  // namespace source

using WaveSource = std::variant<source::Empty, source::Pending, source::Peaks, source::Growing,
                                source::LiveTrace, source::LiveMotion>;

/// Whether `next` only updates `current` in place (same kind; for peaks the
/// same shared peaks; for peaks and growing the same split flag), so no
/// cross-fade starts.
bool same_source(const WaveSource& current, const WaveSource& next);

/// Peaks or growing: the sources that carry a track's marks.
bool carries_marks(const WaveSource& s);
/// The played fraction of peaks or growing; 0 otherwise.
float played_of(const WaveSource& s);

}  // namespace zyv::panels::waveform
