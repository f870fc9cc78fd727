/*
 * Keeps one process-wide opener and hands each seed on to it; the static sits inside a function,
 * so it is built at first use, whatever the start-up order.
 */
#include "app/tools/search/search_seed.h"

#include "base/log.h"

namespace zyv::tools::search {

namespace {

SearchOpener& opener() {
    static SearchOpener installed;
    return installed;
}

}  // namespace

void set_search_window_opener(SearchOpener o) {
    opener() = std::move(o);
}

void open_search_window(const panel_api::PanelContext& context, SearchSeed seed) {
    if (!opener()) {
        base::log_warn("zyv::search_window", "the search window is not available yet");
        return;
    }
    opener()(context, std::move(seed));
}

}  // namespace zyv::tools::search
