/*
 * Pairs keys of the history configuration with the members they stand for, and makes a
 * configuration from its defaults or from JSON.
 */
#include "panels/history/history_config.h"

namespace zyv::panels::history {

const core::Fields<HistoryConfig>& HistoryConfig::fields() {
    using R = HistoryConfig;
    using core::field;
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const core::Fields<R> f = {
        field("view", &R::view),
        field("headers", &R::headers),
        field("never_sort", &R::never_sort),
        field("never_desc", &R::never_desc),
        field("columns", &R::columns),
        field("stripes", &R::stripes),
        field("search", &R::search),
        field("query_source", &R::query_source),
        field("query", &R::query),
    };
    return f;
}

HistoryConfig history_config_default() {
    return {};
}

base::Result<HistoryConfig> history_config_from_json(const core::Json& value) {
    return core::config_from_json<HistoryConfig>(value);
}

}  // namespace zyv::panels::history
