/*
 * Maps a query source to its names, labels and icon, and works out the query a panel's rows follow
 * from its inputs and the shared query, without changing either.
 */
#include "panel_api/query/query_source.h"

namespace zyv::panel_api::query {

std::string_view query_source_name(QuerySource source) {
    switch (source) {
        case QuerySource::local: return "local";
        case QuerySource::global: return "global";
        case QuerySource::selection: return "selection";
    }
    // Reached by a number outside the enum, which a cast from an integer can produce; it counts as
    // local, as in the label and icon lookups.
    return "local";
}

std::optional<QuerySource> query_source_by_name(std::string_view name) {
    // Searches through query_source_name, so both directions share one table; the match is exact,
    // and "Local" finds nothing.
    for (auto s : {QuerySource::local, QuerySource::global, QuerySource::selection})
        if (query_source_name(s) == name) return s;
    return std::nullopt;
}

const char* query_source_settings_label(QuerySource source) {
    switch (source) {
        case QuerySource::local: return "query-source-own";
        case QuerySource::global: return "query-source-shared";
        case QuerySource::selection: return "query-source-selection";
    }
    return "query-source-own";
}

const char* query_source_menu_label(QuerySource source) {
    switch (source) {
        case QuerySource::local: return "query-own-query";
        case QuerySource::global: return "query-shared-query";
        case QuerySource::selection: return "query-source-selection";
    }
    return "query-own-query";
}

const char* query_source_icon(QuerySource source) {
    switch (source) {
        case QuerySource::local: return "icons/search.svg";
        case QuerySource::global: return "icons/globe.svg";
        case QuerySource::selection: return "icons/pin.svg";
    }
    return "icons/search.svg";
}

EffectiveQuery effective_query(const QueryInputs& inputs, const SharedQuery* shared) {
    EffectiveQuery q;
    if (inputs.source == QuerySource::global) {
        if (shared) {
            q.text = shared->text();
            q.filter = shared->filter();
        }
        return q;
    }
    if (inputs.search_shown) q.text = inputs.own_text;
    if (inputs.source == QuerySource::selection) {
        library::FilterSet pinned;
        // Emplaced even when nothing is pinned: the ids are then present but empty, unlike the
        // null filter of the local source, which applies none.
        pinned.ids.emplace(inputs.pinned.begin(), inputs.pinned.end());
        q.filter = std::make_shared<const library::FilterSet>(std::move(pinned));
    }
    return q;
}

}  // namespace zyv::panel_api::query
