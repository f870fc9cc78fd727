/*
 * Maps the search panel's chip placement to the JSON key "chips" in its saved record.
 */
#include "panels/search/search_config.h"

namespace zyv::panels::search {

const core::Fields<SearchConfig>& SearchConfig::fields() {
    using R = SearchConfig;
    static const core::Fields<R> f = {core::field("chips", &R::chips)};
    return f;
}

}  // namespace zyv::panels::search
