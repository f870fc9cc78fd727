/*
 * Ties the saved "columns" key to the panel's column list and supplies the default configuration.
 */
#include "panels/filter/filter_config.h"

namespace zyv::panels::filter {

const core::Fields<FilterConfig>& FilterConfig::fields() {
    using R = FilterConfig;
    static const core::Fields<R> f = {core::field("columns", &R::columns)};
    return f;
}

FilterConfig filter_config_default() {
    return FilterConfig{};
}

}  // namespace zyv::panels::filter
