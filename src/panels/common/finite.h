#pragma once
// The float setters of panel configurations drop values that are not
// finite: a saved infinity or NaN would be written as null, which no reader
// takes, and the panel would lose its options.

#include <cmath>

namespace zyv::panels {

inline void set_finite(float& field, float value) {
    if (std::isfinite(value)) field = value;
}

}  // namespace zyv::panels
