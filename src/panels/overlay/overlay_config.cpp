/*
 * Names the overlay panel's two saved settings in one table and reads them through the generic
 * JSON codec.
 */
#include "panels/overlay/overlay_config.h"

namespace zyv::panels::overlay {

const core::Fields<OverlayConfig>& OverlayConfig::fields() {
    using R = OverlayConfig;
    // The strings are the saved keys, so they must stay stable.
    static const core::Fields<R> f = {
        core::field("revealed", &R::revealed),
        core::field("dim", &R::dim),
    };
    return f;
}

base::Result<OverlayConfig> overlay_config_from_json(const core::Json& value) {
    return core::config_from_json<OverlayConfig>(value);
}

}  // namespace zyv::panels::overlay
