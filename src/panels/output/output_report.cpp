/*
 * Builds the report in one pass from the status, the notice and the configuration. Without a
 * status, a notice makes it an error and no notice leaves the tone neutral; with one, the notice
 * is not used and the tone, headline, reasons and badge come from the status.
 */
#include "panels/output/output_report.h"

#include "i18n/format.h"
#include "i18n/messages.h"

namespace zyv::panels::output {

OutputReport output_report(const std::optional<services::OutputStatus>& status,
                           const std::optional<std::string>& notice, const OutputConfig& config) {
    OutputReport r;
    if (!status) {
        if (notice) {
            r.headline = i18n::tr("output-no-output");
            r.reasons = {*notice, i18n::tr("output-pick-another-device")};
            r.tone = Tone::error;
        } else {
            r.headline = i18n::tr("output-nothing-playing");
            r.reasons = {i18n::tr("output-start-track-hint")};
        }
        r.badge = r.headline;
        return r;
    }
    const auto& s = *status;
    // The order sets the priority: a fallback outranks a rate mismatch. A 44100 source on a 48000
    // output is a warning, but an error if there is also a fallback reason. config.source_rate
    // does not influence the tone.
    if (s.fallback_reason)
        r.tone = Tone::error;
    else if (s.source_rate && *s.source_rate != s.rate)
        r.tone = Tone::warning;
    else
        r.tone = Tone::ok;
    const std::string mode = i18n::tr(s.exclusive ? "output-mode-exclusive" : "output-mode-shared");
    i18n::MessageArgs args{{"mode", mode},
                           {"rate", std::int64_t(s.rate)},
                           {"channels", std::int64_t(s.channels)},
                           {"format", s.format}};
    // The device argument is added only for the message that names it.
    if (config.device) {
        args.push_back({"device", s.device});
        r.headline = i18n::tr("output-headline-device", args);
    } else {
        r.headline = i18n::tr("output-headline", args);
    }
    r.reasons = services::output_status_text(s, false, config.source_rate);
    // Dividing by 1000.0 keeps the fraction, so 44100 gives 44.1 and not 44.
    r.badge = mode + " " + i18n::format_decimal_unit(1, "kHz", s.rate / 1000.0) + " " + s.format;
    return r;
}

}  // namespace zyv::panels::output
