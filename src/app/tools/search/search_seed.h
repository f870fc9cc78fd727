#pragma once
// What a tool window hands the search window: a query text to run, or a
// fixed list of tracks with the caption that names it. The search window
// installs its opener at start-up; a seed handed over before that is logged
// and dropped. UI thread.

#include <functional>
#include <string>
#include <vector>

#include "panel_api/panel/panel_context.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::tools::search {

struct SearchSeed {
    std::string query;                    // used when `tracks` is empty
    std::vector<services::TrackId> tracks;
    std::string caption;                  // names the list
    friend bool operator==(const SearchSeed&, const SearchSeed&) = default;
};

/// Opens the search window (or re-seeds the open one) with the seed.
using SearchOpener = std::function<void(const panel_api::PanelContext&, SearchSeed)>;
void set_search_window_opener(SearchOpener opener);
void open_search_window(const panel_api::PanelContext& context, SearchSeed seed);

}  // namespace zyv::tools::search
