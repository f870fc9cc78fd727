/*
 * Lists the saved keys of the group's own settings in a table built on the first call and shared
 * by every later one.
 */
#include "panels/group/group_config.h"

namespace zyv::panels::group {

const core::Fields<GroupConfig>& GroupConfig::fields() {
    using R = GroupConfig;
    static const core::Fields<R> f = {
        core::field("stacked", &R::stacked),
        core::field("ratio", &R::ratio),
        core::field("dividers", &R::dividers),
    };
    return f;
}

base::Result<GroupConfig> group_config_from_json(const core::Json& value) {
    return core::config_from_json<GroupConfig>(value);
}

}  // namespace zyv::panels::group
