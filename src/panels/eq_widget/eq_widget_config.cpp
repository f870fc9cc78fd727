/*
 * Maps the widget's own settings to their JSON keys and decodes saved values through the shared
 * codec.
 */
#include "panels/eq_widget/eq_widget_config.h"

namespace zyv::panels::eq_widget {

const core::Fields<EqWidgetConfig>& EqWidgetConfig::fields() {
    using R = EqWidgetConfig;
    // Built on the first call and shared by later ones.
    static const core::Fields<R> f = {
        core::field("click", &R::click),
        core::field("readout", &R::readout),
        core::field("badge", &R::badge),
    };
    return f;
}

base::Result<EqWidgetConfig> eq_widget_config_from_json(const core::Json& value) {
    return core::config_from_json<EqWidgetConfig>(value);
}

}  // namespace zyv::panels::eq_widget
