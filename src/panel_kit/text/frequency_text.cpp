#include "panel_kit/text/frequency_text.h"

#include <charconv>
#include <cmath>

namespace zyv::panel_kit {
namespace {

// Fixed notation in the C locale's form whatever the process locale is;
// to_chars rounds the exact value of the float, ties to even.
std::string fixed(float v, int decimals) {
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
}

}  // namespace

std::string format_frequency_short(float hz) {
    if (hz >= 1000.0f) return fixed(hz / 1000.0f, 0) + "k";
    return fixed(hz, 0);
}

std::string format_frequency_label(float hz) {
    if (hz >= 1000.0f) return fixed(hz / 1000.0f, 1) + " kHz";
    return fixed(std::round(hz), 0) + " Hz";
}

}  // namespace zyv::panel_kit
