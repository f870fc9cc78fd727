/*
 * Turns positions and durations in seconds into the labels of a seek display. The duration, not
 * the time shown, sets the minutes width, so a label does not widen as its time counts up. Elapsed
 * and remaining time both go through elapsed_secs, so they subtract the same origin and stay in
 * step.
 */
#include "panels/transport/seek/seek_texts.h"

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"
#include "i18n/time_texts.h"

namespace zyv::panels::transport::seek {

std::uint16_t minutes_width(std::optional<double> duration) {
    // Written as !(x >= 0) so that NaN is refused too; infinity must go before the integer cast
    // below, which is undefined for it.
    if (!duration || !(*duration >= 0) || !std::isfinite(*duration)) return 1;
    auto minutes = std::uint64_t(*duration / 60);
    std::uint16_t digits = 1;
    // 5999 s is 99 whole minutes and gives 2; 6000 s is 100 and gives 3.
    while (minutes >= 10) {
        minutes /= 10;
        ++digits;
    }
    return digits;
}

double elapsed_secs(double position, std::optional<double> origin) {
    return origin ? std::max(0.0, position - *origin) : position;
}

std::string elapsed_text(double position, std::optional<double> origin,
                         std::optional<double> duration) {
    return i18n::format_clock_width(minutes_width(duration), elapsed_secs(position, origin));
}

std::string ending_text(double position, std::optional<double> origin,
                        std::optional<double> duration, bool show_total) {
    if (!duration) return "-:--";
    const auto w = minutes_width(duration);
    if (show_total) return i18n::format_clock_width(w, *duration);
    return "-" +
           i18n::format_clock_width(w, std::max(0.0, *duration - elapsed_secs(position, origin)));
}

std::string duration_text(std::optional<double> duration) {
    if (!duration) return "-:--";
    return i18n::format_clock_width(minutes_width(duration), *duration);
}

std::string behind_text(double behind, std::optional<double> duration) {
    return "-" +
           i18n::format_clock_width(minutes_width(duration), std::floor(std::max(0.0, behind)));
}

std::string shift_hover_text(float fraction, double window, double filled) {
    const double f = std::clamp(double(std::isfinite(fraction) ? fraction : 1.0f), 0.0, 1.0);
    // A fraction of 1 is the live edge. With a 600 s window, 300 s filled and fraction 0.25, the
    // 450 s pointed at is cut to 300.
    const double behind = std::min(std::max(window, 0.0) * (1 - f), std::max(filled, 0.0));
    if (behind > 0) return "-" + i18n::format_clock(behind);
    return i18n::tr("transport-live");
}

}  // namespace zyv::panels::transport::seek
