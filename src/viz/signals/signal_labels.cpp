/*
 * Derives display text and range-limited numbers from a signal without changing it. A name the
 * user gave wins in the label; otherwise the text is built from the source's kind and its
 * settings.
 */
#include "viz/signals/signal_labels.h"

#include <fmt/format.h>

#include "i18n/text_util.h"

namespace zyv::viz {

namespace {

std::string edge_text(float hz) {
    // 440 Hz reads "440" and 1500 Hz reads "1.5k".
    if (hz < 1000.0f) return fmt::format("{:.0f}", hz);
    return fmt::format("{:.1f}k", hz / 1000.0f);
}

}  // namespace

std::string signal_label(const core::Signal& signal) {
    const std::string_view name = i18n::text::trim(signal.name);
    // A name of white space alone counts as none and falls back to the built text.
    if (!name.empty()) return std::string(name);
    using Kind = core::Source::Kind;
    const auto& s = signal.source;
    switch (s.kind) {
        case Kind::level: return "Level";
        case Kind::aggregate: return fmt::format("Aggregate {:.2f}/s", s.rate);
        case Kind::band:
        case Kind::onset:
        case Kind::trigger: break;
    }
    const char* word = s.kind == Kind::band ? "Band" : s.kind == Kind::onset ? "Onset" : "Trigger";
    return fmt::format("{} {} - {} Hz", word, edge_text(s.lo), edge_text(s.hi));
}

std::optional<AggregateSettings> aggregate_settings(const core::Signal& signal) {
    if (signal.source.kind != core::Source::Kind::aggregate) return std::nullopt;
    // The rate is limited again on reading, so a stored value outside 0 to 8 doesn't reach the
    // caller.
    return AggregateSettings{signal.source.of, clamp_or_low(signal.source.rate, 0.0f, 8.0f)};
}

float signal_gate(const core::Signal& signal) {
    return clamp_or_low(signal.threshold, 0.0f, 1.0f);
}

}  // namespace zyv::viz
