/*
 * Turns one signal of a pool into the plain values its form draws, and typed numbers into control
 * positions. signal_editor_view finds the signal by id and takes one of two paths: a total gets
 * its candidates, a note and a rate row, while another kind gets rows built by band_edge and
 * share_row. signal_typed_position must use the same scales as those rows, or a typed number would
 * put the control elsewhere than the strip shows it.
 */
#include "panel_api/signals/signal_editor_view.h"

#include <cmath>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "viz/signals/signal_labels.h"

namespace zyv::panel_api {

namespace {

using Kind = core::Source::Kind;

// ln(1000) as a float: the span of the logarithmic frequency control.
constexpr float kLogSpan = 6.9077554f;

std::string percent_of(float share) {
    return i18n::format_percent(std::round(double(share) * 100.0));
}

std::string whole_percent(float share) {
    return std::to_string(std::lround(double(share) * 100.0));
}

// The strip is logarithmic, 20 Hz at 0 and 20000 Hz at 1, so 200 Hz sits at a third. The entry
// text stays in hertz even where the shown text turns to kilohertz, because signal_typed_position
// reads hertz.
SignalValueView band_edge(SignalValueRow row, const char* title, float hz) {
    return {row,
            title,
            std::nullopt,
            std::log(hz / 20.0f) / kLogSpan,
            frequency_text(hz),
            i18n::decimal_text(hz, 0)};
}

// The strip keeps the exact share while both texts round it: 0.375 stands at 0.375 but reads 38,
// and typing that 38 back gives 0.38.
SignalValueView share_row(SignalValueRow row, const char* title, const char* description,
                          float share) {
    return {row, title, std::string(description), share, percent_of(share), whole_percent(share)};
}

}  // namespace

const std::vector<SignalKindOption>& signal_kind_options() {
    static const std::vector<SignalKindOption> options = {
        {"signal-kind-band", 0},    {"signal-kind-level", 1}, {"signal-kind-onset", 2},
        {"signal-kind-trigger", 3}, {"signal-kind-total", 4},
    };
    return options;
}

std::string frequency_text(float hz) {
    // Whole hertz have no separators to localise (999.6 Hz reads "1000 Hz").
    if (hz < 1000.0f) return i18n::decimal_text(hz, 0) + " Hz";
    return i18n::format_decimal_unit(1, "kHz", hz / 1000.0f);
}

// The result is not clamped: 120 in a percentage row gives 1.2. A bound must be above zero for its
// logarithm to be finite.
float signal_typed_position(SignalValueRow row, float typed) {
    switch (row) {
        case SignalValueRow::low:
        case SignalValueRow::high: return std::log(typed / 20.0f) / kLogSpan;
        case SignalValueRow::rate: return typed * 0.125f;
        case SignalValueRow::response:
        case SignalValueRow::threshold: break;
    }
    return typed / 100.0f;
}

std::uint64_t default_aggregate_source(const std::vector<core::Signal>& pool, std::uint64_t id) {
    for (const auto& s : pool)
        if (s.id != id && s.source.kind != Kind::aggregate) return s.id;
    return 0;
}

std::optional<SignalEditorView> signal_editor_view(const std::vector<core::Signal>& pool,
                                                   std::uint64_t id) {
    const core::Signal* signal = nullptr;
    for (const auto& s : pool)
        if (s.id == id) {
            signal = &s;
            break;
        }
    if (!signal) return std::nullopt;
    SignalEditorView v;
    v.id = id;
    v.kind = std::size_t(signal->source.kind);
    const Kind kind = signal->source.kind;

    if (kind == Kind::aggregate) {
        const auto settings = *viz::aggregate_settings(*signal);
        const AggregateCandidate* found = nullptr;
        // Other totals are listed here too, although default_aggregate_source passes over them.
        for (const auto& s : pool)
            if (s.id != id)
                v.candidates.push_back({s.id, viz::signal_label(s), s.id == settings.of});
        // The pointer goes into v.candidates, so it is taken only once the list is complete; a
        // later push_back could move the elements.
        for (const auto& c : v.candidates)
            if (c.checked) found = &c;
        v.adds_up_enabled = !v.candidates.empty();
        if (found)
            v.adds_up_label = found->label;
        else
            v.adds_up_label = i18n::tr(v.candidates.empty() ? "signal-aggregate-nothing"
                                                            : "signal-aggregate-pick");
        // A source id that matches no other signal counts as unpicked; with a match the note stays
        // empty.
        if (v.candidates.empty())
            v.note_id = "signal-aggregate-alone";
        else if (!found)
            v.note_id = "signal-aggregate-unpicked";
        // A rate of 2 stands at 0.25, where signal_typed_position also puts a typed 2.
        v.values.push_back({SignalValueRow::rate, "signal-rate", "signal-rate.description",
                            settings.rate / 8.0f, i18n::format_decimal(2, settings.rate) + "/s",
                            i18n::decimal_text(settings.rate, 2)});
        v.reset_on_track = signal->reset_on_track;
        return v;
    }

    if (kind != Kind::level) {
        v.values.push_back(band_edge(SignalValueRow::low, "signal-low-bound", signal->source.lo));
        v.values.push_back(band_edge(SignalValueRow::high, "signal-high-bound", signal->source.hi));
    }
    const bool pulse = kind == Kind::onset || kind == Kind::trigger;
    v.values.push_back(share_row(SignalValueRow::response, "signal-response",
                                 pulse ? "signal-response-pulse" : "signal-response-drift",
                                 viz::clamp_or_low(signal->smooth, 0.0f, 1.0f)));
    v.values.push_back(
        share_row(SignalValueRow::threshold, "signal-threshold",
                  kind == Kind::trigger ? "signal-threshold-trigger" : "signal-threshold-gate",
                  viz::signal_gate(*signal)));
    return v;
}

}  // namespace zyv::panel_api
