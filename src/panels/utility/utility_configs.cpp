/*
 * Gives the drag anchor and theme toggle records their field tables and turns JSON into typed
 * configurations through core::config_from_json. Each table names just the record's own key,
 * align. The readers return a Result, so a caller has to handle an error before using the value.
 */
#include "panels/utility/utility_configs.h"

namespace zyv::panels::utility {

const core::Fields<DragAnchorConfig>& DragAnchorConfig::fields() {
    using R = DragAnchorConfig;
    static const core::Fields<R> f = {core::field("align", &R::align)};
    return f;
}

const core::Fields<ThemeToggleConfig>& ThemeToggleConfig::fields() {
    using R = ThemeToggleConfig;
    static const core::Fields<R> f = {core::field("align", &R::align)};
    return f;
}

base::Result<core::SpacerConfig> spacer_config_from_json(const core::Json& value) {
    return core::config_from_json<core::SpacerConfig>(value);
}

base::Result<DragAnchorConfig> drag_anchor_config_from_json(const core::Json& value) {
    return core::config_from_json<DragAnchorConfig>(value);
}

base::Result<ThemeToggleConfig> theme_toggle_config_from_json(const core::Json& value) {
    return core::config_from_json<ThemeToggleConfig>(value);
}

}  // namespace zyv::panels::utility
