#pragma once
// Which query a panel's rows follow: its own search text ("local"), the
// window's shared query ("global") or the tracks it pinned from the
// selection of other panels ("selection"). Pure.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panel_api/query/shared_query.h"
#include "services/player/player_types.h"

namespace zyv::panel_api::query {

enum class QuerySource : std::uint8_t { local = 0, global = 1, selection = 2 };

/// The stored name ("local", "global", "selection").
std::string_view query_source_name(QuerySource source);
std::optional<QuerySource> query_source_by_name(std::string_view name);
/// The settings page's label id ("query-source-own", ...).
const char* query_source_settings_label(QuerySource source);
/// The popup menu's label id ("query-own-query", ...) and icon.
const char* query_source_menu_label(QuerySource source);
const char* query_source_icon(QuerySource source);

/// The query a panel's rows are computed from. A null filter applies none.
struct EffectiveQuery {
    std::string text;
    FilterHandle filter;
};

/// What a panel knows when it works out its query.
struct QueryInputs {
    QuerySource source = QuerySource::local;
    bool search_shown = false;              // the panel shows its own search box
    std::string own_text;                   // the panel's own search text
    std::vector<services::TrackId> pinned;  // the ids kept for "selection"
};

/// "global": the shared query's text and filter (none without a shared
/// query); "local": the own text while the box is shown, no filter;
/// "selection": the text as for local and a filter of the pinned ids only.
EffectiveQuery effective_query(const QueryInputs& inputs, const SharedQuery* shared);

}  // namespace zyv::panel_api::query
