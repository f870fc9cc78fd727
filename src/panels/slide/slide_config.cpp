/*
 * Binds the JSON key "active" to its struct member, so that the shared codec can decode a slide
 * configuration by field list.
 */
#include "panels/slide/slide_config.h"

namespace zyv::panels::slide {

const core::Fields<SlideConfig>& SlideConfig::fields() {
    using R = SlideConfig;
    static const core::Fields<R> f = {core::field("active", &R::active)};
    return f;
}

base::Result<SlideConfig> slide_config_from_json(const core::Json& value) {
    return core::config_from_json<SlideConfig>(value);
}

}  // namespace zyv::panels::slide
