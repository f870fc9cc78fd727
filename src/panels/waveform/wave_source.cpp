/*
 * Compares and reads waveform sources by the alternative the variant holds, so callers need not
 * visit it themselves.
 */
#include "panels/waveform/wave_source.h"

namespace zyv::panels::waveform {

bool same_source(const WaveSource& current, const WaveSource& next) {
    if (current.index() != next.index()) return false;
    if (const auto* a = std::get_if<source::Peaks>(&current)) {
        const auto& b = std::get<source::Peaks>(next);
        // Compares the pointers, not the buckets: equal peaks loaded twice count as different
        // sources, while a moved played fraction does not.
        return a->peaks == b.peaks && a->split == b.split;
    }
    if (const auto* a = std::get_if<source::Growing>(&current))
        return a->split == std::get<source::Growing>(next).split;
    // The other kinds carry nothing that makes them a new source.
    return true;
}

bool carries_marks(const WaveSource& s) {
    return std::holds_alternative<source::Peaks>(s) || std::holds_alternative<source::Growing>(s);
}

float played_of(const WaveSource& s) {
    if (const auto* p = std::get_if<source::Peaks>(&s)) return p->played;
    if (const auto* g = std::get_if<source::Growing>(&s)) return g->played;
    return 0;
}

}  // namespace zyv::panels::waveform
