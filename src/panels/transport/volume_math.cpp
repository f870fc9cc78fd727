/*
 * Converts wheel, pointer and volume values with stateless functions; `wheel_lines` feeds
 * `wheel_volume`.
 */
#include "panels/transport/volume_math.h"

#include <algorithm>
#include <cmath>

#include "i18n/format.h"

namespace zyv::panels::transport {

double wheel_lines(double angle_eighths, double pixels) {
    return pixels != 0 ? pixels / 20.0 : angle_eighths / 120.0 * 3.0;
}

// One notch, three lines, takes 0.5 to 0.55. Non-finite lines add no step, but a boosted volume
// still drops to 1.
float wheel_volume(float volume, double lines) {
    if (!std::isfinite(lines)) return std::clamp(volume, 0.0f, 1.0f);
    const double v = double(volume) + (lines / 3.0) * 0.05;
    return float(std::clamp(v, 0.0, 1.0));
}

int volume_percent(float volume) {
    if (!std::isfinite(volume) || volume <= 0) return 0;
    return int(std::lround(double(volume) * 100.0));
}

std::string volume_db_text(float volume) {
    // Written negated so that NaN takes this branch too.
    if (!(volume > 0)) return "-inf dB";
    return i18n::format_decimal(1, 20.0 * std::log10(double(volume))) + " dB";
}

float strip_fraction(double x, double left, double width) {
    if (!(width > 0)) return 0;
    return float(std::clamp((x - left) / width, 0.0, 1.0));
}

}  // namespace zyv::panels::transport
