#pragma once
// WCAG's contrast ratio of two opaque colours (1 to 21), for the tests that
// check a text colour reads on the surface it is drawn on.

#include <algorithm>
#include <cmath>

#include "design/color.h"

namespace zyv::design::testing {

inline double contrast(Color a, Color b) {
    auto luminance = [](Color c) {
        auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace zyv::design::testing
