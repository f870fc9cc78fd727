/*
 * Lists `align` as the record's field and decodes the menu panel's configuration from JSON through
 * the shared codec.
 */
#include "panels/menu/menu_config.h"

namespace zyv::panels::menu {

const core::Fields<MenuConfig>& MenuConfig::fields() {
    using R = MenuConfig;
    static const core::Fields<R> f = {core::field("align", &R::align)};
    return f;
}

base::Result<MenuConfig> menu_config_from_json(const core::Json& value) {
    return core::config_from_json<MenuConfig>(value);
}

}  // namespace zyv::panels::menu
