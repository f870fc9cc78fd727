/*
 * Gives the drawer's settings their JSON names and turns its stored fractions into ones fit for
 * drawing, leaving the stored values as they are.
 */
#include "panels/drawer/drawer_config.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::drawer {

const core::Fields<DrawerConfig>& DrawerConfig::fields() {
    using R = DrawerConfig;
    static const core::Fields<R> f = {
        core::field("edge", &R::edge),   core::field("reveal", &R::reveal),
        core::field("dim", &R::dim),     core::field("open_on", &R::open_on),
        core::field("scope", &R::scope), core::field("hide_handle", &R::hide_handle),
    };
    return f;
}

base::Result<DrawerConfig> drawer_config_from_json(const core::Json& value) {
    return core::config_from_json<DrawerConfig>(value);
}

float used_reveal(float reveal) {
    // The finite test comes first because a clamp lets NaN through; 0.05 becomes 0.15 and infinity
    // becomes 1.
    return std::isfinite(reveal) ? std::clamp(reveal, 0.15f, 1.0f) : 1.0f;
}

float used_fraction(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace zyv::panels::drawer
